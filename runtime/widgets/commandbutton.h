// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace runtime {

// A push button drawn the classic way, flat in its palette's Button colour with a raised
// bevel at rest, a sunken one while pressed and a dotted frame while it has the focus:
// styles such as Fusion shade the face with a gradient, so its colour never shows as given.
// Like every desktop's buttons it is pressed by Space and, on the key press, by Return or
// Enter while it has the focus; it is never a default button.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace runtime
