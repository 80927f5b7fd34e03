// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/window/calculatordescription.h"

#include <QCoreApplication>

namespace runtime {

// Shows Qt's own texts, such as the boxes' context menu, in simplified Chinese like the
// programs' own, whatever the locale. The translations are embedded: no file is read.
void installQtTranslations(QCoreApplication& application);

// Draws Qt's own texts in a sans face made for simplified Chinese, where one is installed.
void useChineseInterfaceFace();

// The whole life of a calculator: makes its application, builds its one window from
// `description`, shows it where the window system puts new windows, and dispatches events
// until the window is closed. `desktopId` names its launcher, so that a desktop shows the
// launcher's icon. The command line is not read. Returns the exit status.
int startUp(const char* argv0, const CalculatorDescription& description, const char* desktopId);

} // namespace runtime
