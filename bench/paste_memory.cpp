// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What pasting costs in memory: into the real Dravik window's Vin box, a megabyte of text
// pasted with Ctrl+V over the whole text, again and again, then a result written over it,
// with the resident set size read after the first paste and after all of them. A box that
// kept a command for each character pasted would grow by some 33 MB a paste.
//
//   QT_QPA_PLATFORM=offscreen paste_memory [pastes]     (default 10)
#include "divider/dravik.h"

#include "bench/controls.h"
#include "runtime/form/calculatorwindow.h"
#include "runtime/widgets/quantitybox.h"

#include "bench/procmemory.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

long residentKiB()
{
    return bench::procKiB("/proc/self/status", "VmRSS");
}

} // namespace

int main(int argc, char** argv)
{
    const int pastes = argc > 1 ? std::atoi(argv[1]) : 10;
    if (pastes < 1) {
        std::fprintf(stderr, "usage: paste_memory [PASTES]: PASTES is a whole number from 1 on\n");
        return 2;
    }
    QApplication application(argc, argv);
    runtime::CalculatorWindow window(dravik::Dravik, [](QWidget*, const runtime::Message&) {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto& vin = control<QLineEdit>(window, "vin");
    vin.setFocus();
    long afterFirst = 0;
    for (int i = 0; i < pastes; ++i) {
        // A box full of digits, each paste another, so that nothing is shared between them.
        QGuiApplication::clipboard()->setText(
            QString(runtime::QuantityBox::kMaxLength - 1, QChar(u'0' + i % 10)) + QStringLiteral("1"));
        QTest::keyClick(&vin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&vin, Qt::Key_V, Qt::ControlModifier);
        if (i == 0)
            afterFirst = residentKiB();
    }
    QGuiApplication::clipboard()->clear();
    auto& r1 = control<QLineEdit>(window, "r1");
    auto& r2 = control<QLineEdit>(window, "r2");
    auto& vout = control<QLineEdit>(window, "vout");
    r1.setText(QStringLiteral("20"));
    r2.setText(QStringLiteral("10"));
    vout.setText(QStringLiteral("4"));
    control<QPushButton>(window, "key1").click(); // a result over the megabyte
    QApplication::processEvents();
    const long afterAll = residentKiB();
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    std::printf("| %d pastes that fill the box | %.1f | %.1f | %+.1f |\n", pastes, mib(afterFirst), mib(afterAll),
        mib(afterAll - afterFirst));
    return vin.text() == QStringLiteral("12.000000") ? 0 : 1;
}
