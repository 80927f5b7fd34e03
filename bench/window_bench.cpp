// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a person meets with a very long text in a box of the real Dravik window, on Qt's
// offscreen platform: pasting it, one key press in the box that holds it, and a press of a
// button whose calculation reads it, each beside the same with a ten-character text.
//
//   QT_QPA_PLATFORM=offscreen window_bench [rounds]     (default 15; the median is shown)
#include "divider/dravik.h"

#include "bench/controls.h"
#include "runtime/form/calculatorwindow.h"
#include "runtime/widgets/quantitybox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The median wall time of `action` in milliseconds over `rounds` (at least one), `prepare`
// run untimed before each.
double medianMs(int rounds, const std::function<void()>& prepare, const std::function<void()>& action)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(std::max(rounds, 1)));
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        action();
        QApplication::processEvents(); // the repaint the action asked for
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: window_bench [ROUNDS]: ROUNDS is a whole number from 1 on\n");
        return 2;
    }
    QApplication application(argc, argv);
    runtime::CalculatorWindow window(dravik::Dravik);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto& vin = control<QLineEdit>(window, "vin");
    auto& r1 = control<QLineEdit>(window, "r1");
    auto& r2 = control<QLineEdit>(window, "r2");
    auto& key2 = control<QPushButton>(window, "key2");
    r1.setText(QStringLiteral("20"));
    r2.setText(QStringLiteral("10"));

    std::printf("| action | 10 characters, ms | 100 Ki, ms | 256 Ki (a full box), ms |\n|---|---|---|---|\n");
    const auto text = [](qsizetype size) { return QString(size - 2, u'0') + QStringLiteral("12"); };
    const qsizetype sizes[] = {10, 100 * 1024, runtime::QuantityBox::kMaxLength};

    std::printf("| paste into Vin |");
    for (const qsizetype size : sizes) {
        const QString pasted = text(size);
        std::printf(" %.2f |",
            medianMs(
                rounds,
                [&] {
                    vin.clear();
                    vin.setFocus();
                    QGuiApplication::clipboard()->setText(pasted);
                },
                [&] { QTest::keyClick(&vin, Qt::Key_V, Qt::ControlModifier); }));
    }
    std::printf("\n| one key press in Vin |");
    for (const qsizetype size : sizes) {
        vin.setText(text(size));
        vin.setFocus();
        vin.home(false);
        std::printf(" %.2f |",
            medianMs(
                rounds, [] {},
                [&] {
                    QTest::keyClick(&vin, Qt::Key_Delete); // first, so that a full box takes the key
                    QTest::keyClick(&vin, Qt::Key_0);
                })
                / 2);
    }
    std::printf("\n| press Vout, reading Vin |");
    for (const qsizetype size : sizes) {
        vin.setText(text(size));
        std::printf(" %.2f |",
            medianMs(
                rounds, [] {}, [&] { QTest::mouseClick(&key2, Qt::LeftButton); }));
    }
    // The result replaces the long text as one edit that Ctrl+Z takes back.
    auto& vout = control<QLineEdit>(window, "vout");
    auto& key1 = control<QPushButton>(window, "key1");
    vout.setText(QStringLiteral("4"));
    std::printf("\n| press Vin, replacing Vin |");
    for (const qsizetype size : sizes) {
        const QString replaced = text(size);
        std::printf(" %.2f |",
            medianMs(
                rounds, [&] { vin.setText(replaced); }, [&] { QTest::mouseClick(&key1, Qt::LeftButton); }));
    }
    std::printf("\n");
    return 0;
}
