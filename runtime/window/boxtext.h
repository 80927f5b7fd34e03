// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstddef>
#include <string_view>

class QLineEdit;

namespace runtime {

// The text of a box as the calculations take it: UTF-8, valid for the full expression in
// which it is made (solveRX(BoxText(r1), BoxText(r2))).
class BoxText {
public:
    explicit BoxText(const QLineEdit& box);
    operator std::string_view() const { return {m_utf8.constData(), static_cast<std::size_t>(m_utf8.size())}; }

private:
    QByteArray m_utf8;
};

} // namespace runtime
