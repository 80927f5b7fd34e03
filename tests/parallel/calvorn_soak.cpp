// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tessel's window played by the soak (see tests/support/soak.h), its solver the oracle.
#include "parallel/calvorn.h"
#include "parallel/parallelsolver.h"

#include "tests/support/soak.h"

namespace testsupport::soak {

namespace ParallelSolver = tessel::ParallelSolver;

bool never(const Boxes&)
{
    return false;
}

// Tessel never warns.
const Program kSoakProgram{
    .name = "Tessel",
    .title = "Tessel",
    .calculator = tessel::Calvorn,
    .boxes = {"r1", "r2", "rx"},
    .calculations =
        {
            {"Command1", "r1", [](const auto& b) { return ParallelSolver::solveR1(b["rx"], b["r2"]); }, never},
            {"Command2", "r2", [](const auto& b) { return ParallelSolver::solveR2(b["rx"], b["r1"]); }, never},
            {"Command3", "rx", [](const auto& b) { return ParallelSolver::solveRX(b["r1"], b["r2"]); }, never},
        },
    .error = {QStringLiteral("输入错误!请重新输入"), runtime::MessageStyle::Plain, {}},
    .warning = std::nullopt,
};

const std::vector<std::vector<Action>> kSoakRegressions{
    // RX also cleared R1 when R2 and the result held a point.
    {
        {Kind::Type, 1, QString("025.4"), 156, false, Close::ByReturn},
        {Kind::Type, 0, QString("4"), 146, false, Close::ByReturn},
        {Kind::PressByMouse, 2, "", 716, false, Close::BySpace},
    },
};

} // namespace testsupport::soak
