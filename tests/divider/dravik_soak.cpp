// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Dravik's window played by the soak (see tests/support/soak.h), its solver the oracle for
// the results; the warning the soak works out for itself.
#include "divider/dividersolver.h"
#include "divider/dravik.h"

#include "runtime/core/numbertext.h"
#include "tests/support/attempt.h"
#include "tests/support/soak.h"

namespace testsupport::soak {

namespace {

namespace DividerSolver = dravik::DividerSolver;

// R1 and R2 warn first exactly when Vout, read leniently, is above Vin; a voltage too large
// to read fails the calculation before any warning.
bool voltagesWarn(const Boxes& boxes)
{
    const auto vin = testsupport::attempt(runtime::readLenient, boxes["vin"]);
    const auto vout = testsupport::attempt(runtime::readLenient, boxes["vout"]);
    return vin && vout && *vout > *vin;
}

bool never(const Boxes&)
{
    return false;
}

} // namespace

const Program kSoakProgram{
    .name = "Dravik",
    .title = "Dravik",
    .calculator = dravik::Dravik,
    .boxes = {"vin", "vout", "r1", "r2"},
    .calculations =
        {
            {"key1", "vin", [](const auto& b) { return DividerSolver::solveVin(b["vout"], b["r2"], b["r1"]); }, never},
            {"key2", "vout", [](const auto& b) { return DividerSolver::solveVout(b["vin"], b["r1"], b["r2"]); }, never},
            {"key3", "r1", [](const auto& b) { return DividerSolver::solveR1(b["vin"], b["vout"], b["r2"]); },
                voltagesWarn},
            {"key4", "r2", [](const auto& b) { return DividerSolver::solveR2(b["vin"], b["vout"], b["r1"]); },
                voltagesWarn},
        },
    .error = {QStringLiteral("输入不正确！"), runtime::MessageStyle::Stop, QStringLiteral("错误")},
    .warning = runtime::Message{QStringLiteral("输出电压不能超过输入电压！"), runtime::MessageStyle::Stop,
        QStringLiteral("错误")},
};

const std::vector<std::vector<Action>> kSoakRegressions{
    // Equal voltages (both empty, so both 0) warned.
    {
        {Kind::PressByReturn, 3, "", 850, false, Close::BySpace},
    },
};

} // namespace testsupport::soak
