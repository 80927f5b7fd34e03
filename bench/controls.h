// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A control of a calculator's window, found by its object name as any outside program
// would find it; a benchmark that names a control the window does not have stops at once.
template <typename Control>
Control& control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("the window has no control %s", name);
    return *found;
}
