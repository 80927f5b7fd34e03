// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/parallelsolver.h"

#include "tests/support/casename.h"
#include "tests/support/pathologicaltexts.h"
#include "tests/support/printers.h"
#include "tests/support/solvercase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using runtime::SolveOutcome;
namespace ParallelSolver = tessel::ParallelSolver;

using testsupport::failure;
using testsupport::gives;

// In the order of the operation's parameters: solveR1(rx, r2), solveR2(rx, r1),
// solveRX(r1, r2).
using ParallelCase = testsupport::SolverCase<SolveOutcome (*)(std::string_view, std::string_view), 2>;

// Holds no state of its own: all that a test needs comes from its parameter, so the cases can run
// in any order.
class ParallelCases : public testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelCases, GiveTheBoxTextOrFail)
{
    const ParallelCase& c = GetParam();
    // Compares whole outcomes, so a failure is an expected value like any text, and one body
    // serves both kinds of row.
    EXPECT_EQ(c.outcome(), c.expected);
}

// R1RoundsToThree needs the rounding: in doubles 1 / (1/2 - 1/6) is 2.9999999999999996, which
// fifteen digits turn into 3. Two rows overflow at different steps. With 1e-310 the first
// reciprocal is already infinite, and the final 1 / infinity would be a harmless-looking 0; with
// 1e-308 twice, each reciprocal is finite at about 1e308 but their sum is not. Case names must be
// unique, and gtest takes only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(ParallelSolver, ParallelCases,
    testing::Values(ParallelCase{"EqualResistors", ParallelSolver::solveRX, {"100", "100"}, gives("50")},
        ParallelCase{"ThreeAndSix", ParallelSolver::solveRX, {"3", "6"}, gives("2")},
        ParallelCase{"TenAndTwentyTwo", ParallelSolver::solveRX, {"10", "22"}, gives("6.875")},
        ParallelCase{"FifteenSignificantDigits", ParallelSolver::solveRX, {"4.7", "10"}, gives("3.19727891156463")},
        ParallelCase{"R1RoundsToThree", ParallelSolver::solveR1, {"2", "6"}, gives("3")},
        ParallelCase{"R2RoundsToThree", ParallelSolver::solveR2, {"2", "6"}, gives("3")},
        ParallelCase{"NegativeR1", ParallelSolver::solveR1, {"100", "50"}, gives("-100")},
        ParallelCase{"R1BackFromRX", ParallelSolver::solveR1, {"50", "100"}, gives("100")},
        ParallelCase{"NegativeInputsAccepted", ParallelSolver::solveRX, {"-3", "-6"}, gives("-2")},
        ParallelCase{"FullWidthInput", ParallelSolver::solveRX, {"\uFF11\uFF10\uFF10", "100"}, gives("50")},
        ParallelCase{"ExponentResult", ParallelSolver::solveRX, {"2e15", "2e15"}, gives("1E+15")},
        ParallelCase{"RXEqualsR2", ParallelSolver::solveR1, {"50", "50"}, failure()},
        ParallelCase{"RXEqualsR1", ParallelSolver::solveR2, {"50", "50"}, failure()},
        ParallelCase{"OppositeResistors", ParallelSolver::solveRX, {"5", "-5"}, failure()},
        ParallelCase{"ZeroR1", ParallelSolver::solveRX, {"0", "10"}, failure()},
        ParallelCase{"ZeroR2", ParallelSolver::solveRX, {"10", "0"}, failure()},
        ParallelCase{"ZeroRX", ParallelSolver::solveR2, {"0", "10"}, failure()},
        ParallelCase{"EmptyBoxes", ParallelSolver::solveRX, {"", ""}, failure()},
        ParallelCase{"OneEmptyBox", ParallelSolver::solveR1, {"10", ""}, failure()},
        ParallelCase{"UnitSuffix", ParallelSolver::solveRX, {"10k", "10"}, failure()},
        ParallelCase{"OverflowThatComesBackToZero", ParallelSolver::solveRX, {"1e-310", "5"}, failure()},
        ParallelCase{"SumOfReciprocalsOverflows", ParallelSolver::solveRX, {"1e-308", "1e-308"}, failure()},
        ParallelCase{"TinyResistors", ParallelSolver::solveRX, {"1e-300", "1e-300"}, gives("5E-301")},
        ParallelCase{"ReadingOverflows", ParallelSolver::solveRX, {"1e400", "5"}, failure()}),
    testsupport::CaseName{});

// A pathological text in either box of any calculation gives what its short equivalent gives.
class PathologicalTexts : public testing::TestWithParam<testsupport::PathologicalCase> {};

// Gives six outcomes in a fixed order, two for each calculation: the text as first argument beside
// "6", then as second beside "3". In a mismatch, indexes 0 and 1 are solveR1, 2 and 3 solveR2, 4
// and 5 solveRX.
std::vector<SolveOutcome> everyCalculationWith(std::string_view text)
{
    std::vector<SolveOutcome> outcomes;
    // The braced list deduces a single element type, so the three functions must share one
    // signature.
    for (auto solve : {ParallelSolver::solveR1, ParallelSolver::solveR2, ParallelSolver::solveRX}) {
        outcomes.push_back(solve(text, "6"));
        outcomes.push_back(solve("3", text));
    }
    return outcomes;
}

TEST_P(PathologicalTexts, CalculateLikeTheirShortEquivalents)
{
    const testsupport::PathologicalCase& c = GetParam();
    // No result is written down here: both sides are calculated, and a text that makes a
    // calculation fail matches only if its equivalent fails there too.
    EXPECT_EQ(everyCalculationWith(c.text), everyCalculationWith(c.equivalent));
}

INSTANTIATE_TEST_SUITE_P(
    ParallelSolver, PathologicalTexts, testing::ValuesIn(testsupport::kPathologicalTexts), testsupport::CaseName{});

} // namespace
