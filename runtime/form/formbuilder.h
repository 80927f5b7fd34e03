// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/formdescription.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace runtime {

// Gives `window` the caption, size, colours and icon of `form` and creates its controls as
// children named after their descriptions, at fixed positions and in the form's tab order;
// gives them in the order of the form's control table. The focus is put in the first
// control that takes it. The controls keep their places when the window is resized: there
// is no layout.
std::vector<QWidget*> buildForm(QWidget& window, const FormDescription& form);

// The font of a description: the named family first, then installed faces of the same
// style (a Song face for 宋体, a Kai face for 楷体_GB2312 and, as the nearest brush style,
// for 华文新魏), so that every Chinese character is drawn in a face of that style.
QFont formFont(const FontDescription& font);

} // namespace runtime
