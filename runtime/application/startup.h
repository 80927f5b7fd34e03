// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"

#include <QApplication>

namespace runtime {

// What start-up sets up in the application before the window is made, which the window
// tests set up the same way: the program's title, for the message boxes that name none;
// Qt's own texts in Chinese, in a Chinese face; and the widgets' accessible faces.
void setUpApplication(QApplication& application, const CalculatorDescription& description);

// The whole life of a calculator: makes its application, builds its one window from
// `description`, shows it where the window system puts new windows, and dispatches events
// until the window is closed. `desktopId` names its launcher, so that a desktop shows the
// launcher's icon. The command line is not read. Returns the exit status.
int startUp(const char* argv0, const CalculatorDescription& description, const char* desktopId);

} // namespace runtime
