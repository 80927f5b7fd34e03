// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

class QAccessibleInterface;

namespace runtime {

// The picture under `resource` (see ControlDescription::picture) for a screen of pixel
// ratio `ratio`: drawn at build time for ratios 1 and 2, and from its SVG for any other, so
// that it is crisp everywhere while the common screens parse no SVG at start-up.
QPixmap pictureForRatio(const QString& resource, qreal ratio);

// A picture drawn at its own size from the top-left corner of a sunken frame and cut off
// by the frame's edges, at the pixel ratio of the screen it is on.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    PictureBox(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    QPixmap m_picture; // for the ratio it was made for, remade when the screen changes
};

// What a screen reader is told a picture box is: an image, named by what it shows.
QAccessibleInterface* pictureBoxInterface(PictureBox& box);

} // namespace runtime
