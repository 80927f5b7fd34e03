// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether pressing leaks: the real Dravik window pressed over and over, in turn a success,
// a failure and a warning followed by a result, with the resident and proportional set
// size read after the first presses and after all of them. The messages go through the
// message seam, so that no box waits to be closed; with --real-boxes they open the real
// message boxes, each closed as soon as it shows (measured in a real X server, where each
// box is a real window).
//
//   QT_QPA_PLATFORM=offscreen press_memory [presses] [first]     (default 100000 and 1000)
//   QT_QPA_PLATFORM=xcb press_memory 15000 1500 --real-boxes     (under Xvfb)
#include "divider/dravik.h"

#include "bench/controls.h"
#include "runtime/form/calculatorwindow.h"

#include "bench/procmemory.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using bench::procKiB;

// Closes every message box once it is on the screen, from its own event loop, as a person
// pressing OK at once would.
class BoxCloser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++shown;
                QMetaObject::invokeMethod(
                    box,
                    [box] {
                        // Once it is on the screen, as a person sees it before pressing OK.
                        if (!QTest::qWaitForWindowExposed(box))
                            std::fprintf(stderr, "a message box was not exposed\n");
                        box->done(QMessageBox::Ok);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
    long shown = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const long presses = argc > 1 ? std::atol(argv[1]) : 100'000;
    const long first = argc > 2 ? std::atol(argv[2]) : 1'000;
    const bool realBoxes = argc > 3 && std::string(argv[3]) == "--real-boxes";
    QApplication::setApplicationName(QStringLiteral("Dravik"));
    BoxCloser closer;
    application.installEventFilter(&closer);
    long recorded = 0;
    const runtime::ShowMessage record = [&](QWidget*, const runtime::Message&) { ++recorded; };
    runtime::CalculatorWindow window(dravik::Dravik, realBoxes ? runtime::messageBoxes() : record);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto box = [&](const char* name) -> QLineEdit& { return control<QLineEdit>(window, name); };
    const auto button = [&](const char* name) -> QPushButton& { return control<QPushButton>(window, name); };

    struct Case {
        const char* vin;
        const char* vout;
        const char* r1;
        const char* r2;
        const char* key;
    };
    const Case cases[] = {
        {"12", "", "20", "10", "key2"}, // Vout 4.000000
        {"abc", "", "20", "10", "key1"}, // the error box
        {"3", "5", "", "10", "key3"}, // the warning, then R1 -4.000000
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
                std::printf(
                    "\ngrowth from %ld to %ld presses: %ld KiB RSS; %ld messages recorded, %ld real boxes "
                    "shown\n",
                    first, presses, rss - rssFirst, recorded, closer.shown);
        }
    }
    return 0;
}
