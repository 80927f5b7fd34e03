// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/boxtext.h"

#include <QLineEdit>

namespace runtime {

BoxText::BoxText(const QLineEdit& box) : m_utf8(box.text().toUtf8()) {}

} // namespace runtime
