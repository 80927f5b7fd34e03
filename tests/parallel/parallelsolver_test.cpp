// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/parallelsolver.h"

#include "tests/support/casename.h"
#include "tests/support/pathologicaltexts.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using runtime::SolveOutcome;
namespace ParallelSolver = tessel::ParallelSolver;

const std::optional<std::string> fails = std::nullopt;

struct SolverCase {
    const char* name;
    SolveOutcome (*operation)(std::string_view, std::string_view);
    const char* first;
    const char* second;
    std::optional<std::string> text;
};

class ParallelCases : public testing::TestWithParam<SolverCase> {};

TEST_P(ParallelCases, GiveTheBoxTextOrFail)
{
    const SolverCase& c = GetParam();
    EXPECT_EQ(c.operation(c.first, c.second), (SolveOutcome{.warning = false, .text = c.text}));
}

// The operations take their texts in the order of their parameters: solveR1(rx, r2),
// solveR2(rx, r1), solveRX(r1, r2).
INSTANTIATE_TEST_SUITE_P(ParallelSolver, ParallelCases, testing::Values(
    SolverCase{"EqualResistors", ParallelSolver::solveRX, "100", "100", "50"},
    SolverCase{"ThreeAndSix", ParallelSolver::solveRX, "3", "6", "2"},
    SolverCase{"TenAndTwentyTwo", ParallelSolver::solveRX, "10", "22", "6.875"},
    SolverCase{"FifteenSignificantDigits", ParallelSolver::solveRX, "4.7", "10",
        "3.19727891156463"},
    SolverCase{"R1RoundsToThree", ParallelSolver::solveR1, "2", "6", "3"},
    SolverCase{"R2RoundsToThree", ParallelSolver::solveR2, "2", "6", "3"},
    SolverCase{"NegativeR1", ParallelSolver::solveR1, "100", "50", "-100"},
    SolverCase{"R1BackFromRX", ParallelSolver::solveR1, "50", "100", "100"},
    SolverCase{"NegativeInputsAccepted", ParallelSolver::solveRX, "-3", "-6", "-2"},
    SolverCase{"FullWidthInput", ParallelSolver::solveRX, "\uFF11\uFF10\uFF10", "100", "50"},
    SolverCase{"ExponentResult", ParallelSolver::solveRX, "2e15", "2e15", "1E+15"},
    SolverCase{"RXEqualsR2", ParallelSolver::solveR1, "50", "50", fails},
    SolverCase{"RXEqualsR1", ParallelSolver::solveR2, "50", "50", fails},
    SolverCase{"OppositeResistors", ParallelSolver::solveRX, "5", "-5", fails},
    SolverCase{"ZeroR1", ParallelSolver::solveRX, "0", "10", fails},
    SolverCase{"ZeroR2", ParallelSolver::solveRX, "10", "0", fails},
    SolverCase{"ZeroRX", ParallelSolver::solveR2, "0", "10", fails},
    SolverCase{"EmptyBoxes", ParallelSolver::solveRX, "", "", fails},
    SolverCase{"OneEmptyBox", ParallelSolver::solveR1, "10", "", fails},
    SolverCase{"UnitSuffix", ParallelSolver::solveRX, "10k", "10", fails},
    SolverCase{"OverflowThatComesBackToZero", ParallelSolver::solveRX, "1e-310", "5", fails},
    SolverCase{"SumOfReciprocalsOverflows", ParallelSolver::solveRX, "1e-308", "1e-308", fails},
    SolverCase{"TinyResistors", ParallelSolver::solveRX, "1e-300", "1e-300", "5E-301"},
    SolverCase{"ReadingOverflows", ParallelSolver::solveRX, "1e400", "5", fails}),
    testsupport::CaseName{});

// A pathological text in either box of any calculation gives what its short equivalent gives.
class PathologicalTexts : public testing::TestWithParam<testsupport::PathologicalCase> {};

std::vector<SolveOutcome> everyCalculationWith(std::string_view text)
{
    std::vector<SolveOutcome> outcomes;
    for (auto solve : {ParallelSolver::solveR1, ParallelSolver::solveR2, ParallelSolver::solveRX}) {
        outcomes.push_back(solve(text, "6"));
        outcomes.push_back(solve("3", text));
    }
    return outcomes;
}

TEST_P(PathologicalTexts, CalculateLikeTheirShortEquivalents)
{
    const testsupport::PathologicalCase& c = GetParam();
    EXPECT_EQ(everyCalculationWith(c.text), everyCalculationWith(c.equivalent));
}

INSTANTIATE_TEST_SUITE_P(ParallelSolver, PathologicalTexts, testing::ValuesIn(testsupport::kPathologicalTexts),
    testsupport::CaseName{});

} // namespace
