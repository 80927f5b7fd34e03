// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every core test. It takes the C library's locale from the environment first,
// as the programs' QApplication does, so that a test run with LC_ALL=de_DE.UTF-8 really
// reads and writes numbers under a locale whose decimal point is a comma; GoogleTest's
// own main never calls setlocale, and every run would be in the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::setlocale(LC_ALL, "")) {
        const char* wanted = std::getenv("LC_ALL");
        std::fprintf(stderr, "the locale %s is not installed (see locale -a)\n", wanted ? wanted : "of LANG");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
