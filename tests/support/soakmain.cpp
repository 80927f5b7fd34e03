// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every soak: plays the program its own source defines.
//   <name>_soak [--seed S] [--actions N]
#include "tests/support/soak.h"

#include "runtime/application/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace testsupport::soak;
    QApplication application(argc, argv);
    runtime::setUpApplication(application, kSoakProgram.calculator);
    return run(kSoakProgram, kSoakRegressions, argc, argv);
}
