// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether pressing leaks: the real Dravik window on Qt's offscreen platform pressed over
// and over, in turn a success, a failure and a warning followed by a result (through the
// message seam, so that no box waits to be closed), with the resident and proportional set
// size read after the first presses and after all of them.
//
//   QT_QPA_PLATFORM=offscreen press_memory [presses] [first]     (default 100000 and 1000)
#include "divider/dravik.h"

#include "runtime/window/formbuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status or /proc/self/smaps_rollup, in KiB.
long procKiB(const char* file, const std::string& field)
{
    std::ifstream in(file);
    const std::string key = field + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const long presses = argc > 1 ? std::atol(argv[1]) : 100'000;
    const long first = argc > 2 ? std::atol(argv[2]) : 1'000;
    long messages = 0;
    dravik::Dravik window([&](QWidget*, const runtime::Message&) { ++messages; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto box = [&](const char* name) -> QLineEdit& { return runtime::formControl<QLineEdit>(window, name); };
    const auto button = [&](const char* name) -> QPushButton& { return runtime::formControl<QPushButton>(window, name); };

    struct Case {
        const char* vin;
        const char* vout;
        const char* r1;
        const char* r2;
        const char* key;
    };
    const Case cases[] = {
        {"12", "", "20", "10", "key2"},   // Vout 4.000000
        {"abc", "", "20", "10", "key1"},  // the error box
        {"3", "5", "", "10", "key3"},     // the warning, then R1 -4.000000
    };
    std::printf("| presses | RSS, KiB | Pss, KiB |\n|---|---|---|\n");
    long rssFirst = 0;
    for (long i = 1; i <= presses; ++i) {
        const Case& c = cases[i % 3];
        box("vin").setText(QString::fromLatin1(c.vin));
        box("vout").setText(QString::fromLatin1(c.vout));
        box("r1").setText(QString::fromLatin1(c.r1));
        box("r2").setText(QString::fromLatin1(c.r2));
        QTest::mouseClick(&button(c.key), Qt::LeftButton);
        if (i % 64 == 0)
            QApplication::processEvents();
        if (i == first || i == presses) {
            QApplication::processEvents();
            const long rss = procKiB("/proc/self/status", "VmRSS");
            std::printf("| %ld | %ld | %ld |\n", i, rss, procKiB("/proc/self/smaps_rollup", "Pss"));
            if (i == first)
                rssFirst = rss;
            else
                std::printf("\ngrowth from %ld to %ld presses: %ld KiB RSS; %ld messages shown\n", first, presses,
                    rss - rssFirst, messages);
        }
    }
    return 0;
}
