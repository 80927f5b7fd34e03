// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "divider/dividersolver.h"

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
namespace DividerSolver = dravik::DividerSolver;

using testsupport::failure;
using testsupport::gives;
using testsupport::warns;

// In the order of the operation's parameters: solveVin(vout, r2, r1), solveVout(vin, r1, r2),
// solveR1(vin, vout, r2), solveR2(vin, vout, r1).
using DividerCase = testsupport::SolverCase<SolveOutcome (*)(std::string_view, std::string_view, std::string_view), 3>;

// One fixture serves all four operations because they share a signature: a case carries the
// function to call, its three texts and the outcome expected. It keeps no state of its own.
class DividerCases : public testing::TestWithParam<DividerCase> {};

// The whole outcome is compared, so a case fails on a missing or needless warning as well as on a
// wrong text.
TEST_P(DividerCases, GiveTheBoxTextWarningOrFailure)
{
    const DividerCase& c = GetParam();
    EXPECT_EQ(c.outcome(), c.expected);
}

// The texts go in by position, and solveVin takes R2 before R1: {"4", "10", "20"} is 4 * (20 + 10)
// / 10 = 12. With Vout above Vin the result is still given beside the warning: R1 = 10 * (3 - 5) /
// 5 = -4. Some boxes are read leniently, so "abc" for R1 counts as 0 and Vin = 5 * (0 + 100) / 100
// = 5, while "4V" for Vout fails. The warning test reads both voltages leniently even where the
// calculation then refuses them, hence "3V" and "5V" warn and fail.
INSTANTIATE_TEST_SUITE_P(DividerSolver, DividerCases,
    testing::Values(DividerCase{"Vout", DividerSolver::solveVout, {"12", "20", "10"}, gives("4.000000")},
        DividerCase{"Vin", DividerSolver::solveVin, {"4", "10", "20"}, gives("12.000000")},
        DividerCase{"R1", DividerSolver::solveR1, {"12", "4", "10"}, gives("20.000000")},
        DividerCase{"R2", DividerSolver::solveR2, {"12", "4", "20"}, gives("10.000000")},
        DividerCase{"VoutRounded", DividerSolver::solveVout, {"9", "100", "47"}, gives("2.877551")},
        DividerCase{"R1WithVoutAboveVin", DividerSolver::solveR1, {"3", "5", "10"}, gives("-4.000000", warns)},
        DividerCase{"R2WithVoutAboveVin", DividerSolver::solveR2, {"3", "5", "10"}, gives("-25.000000", warns)},
        DividerCase{"EqualVoltagesWarnNotButDivideByZero", DividerSolver::solveR2, {"5", "5", "10"}, failure()},
        DividerCase{"VinWithR1NotANumber", DividerSolver::solveVin, {"5", "100", "abc"}, gives("5.000000")},
        DividerCase{"VinWithR1StartingWithANumber", DividerSolver::solveVin, {"4", "10", "20 ohm"}, gives("12.000000")},
        DividerCase{"VinWithVoutNotANumber", DividerSolver::solveVin, {"4V", "10", "20"}, failure()},
        DividerCase{"VinWithR2Zero", DividerSolver::solveVin, {"4", "0", "20"}, failure()},
        DividerCase{"VoutWithR1Empty", DividerSolver::solveVout, {"12", "", "100"}, gives("12.000000")},
        DividerCase{"VoutWithR2Empty", DividerSolver::solveVout, {"12", "100", ""}, failure()},
        DividerCase{"VoutWithResistorsSummingToZero", DividerSolver::solveVout, {"12", "-10", "10"}, failure()},
        DividerCase{"VoutWithVinEmpty", DividerSolver::solveVout, {"", "20", "10"}, failure()},
        DividerCase{"R1WithBothVoltagesEmpty", DividerSolver::solveR1, {"", "", "10"}, failure()},
        DividerCase{"R1WarnsThenFailsOnEmptyR2", DividerSolver::solveR1, {"3", "5", ""}, failure(warns)},
        DividerCase{"R1WarnsOnLenientReadings", DividerSolver::solveR1, {"3V", "5V", "10"}, failure(warns)},
        DividerCase{"R1WithVoutZero", DividerSolver::solveR1, {"12", "0", "10"}, failure()},
        DividerCase{"R1WithR2Zero", DividerSolver::solveR1, {"12", "4", "0"}, failure()},
        DividerCase{"R2WithR1Zero", DividerSolver::solveR2, {"12", "4", "0"}, failure()},
        DividerCase{"R2WithVinEmptyWarnsAndFails", DividerSolver::solveR2, {"", "4", "20"}, failure(warns)},
        DividerCase{"R2WarnsThenFailsOnEmptyR1", DividerSolver::solveR2, {"3", "5", ""}, failure(warns)},
        DividerCase{
            "OverflowInTheWarningTestFailsWithoutWarning", DividerSolver::solveR1, {"3", "1e400", "10"}, failure()},
        DividerCase{"ProductOverflows", DividerSolver::solveVin, {"1e300", "1e-300", "1e300"}, failure()},
        DividerCase{"FullWidthVoltages", DividerSolver::solveVout, {"\uFF11\uFF12", "\uFF12\uFF10", "\uFF11\uFF10"},
            gives("4.000000")}),
    testsupport::CaseName{});

// A pathological text in any box of any calculation gives what its short equivalent gives.
class PathologicalTexts : public testing::TestWithParam<testsupport::PathologicalCase> {};

// Gives twelve outcomes, three for each operation, with the text tried once in each position.
std::vector<SolveOutcome> everyCalculationWith(std::string_view text)
{
    std::vector<SolveOutcome> outcomes;
    // The braced list compiles only while all four operations have exactly the same function type.
    for (auto solve :
        {DividerSolver::solveVin, DividerSolver::solveVout, DividerSolver::solveR1, DividerSolver::solveR2}) {
        // The fixed texts belong to positions, not to quantities: "12" is Vin for three of the
        // operations but Vout for solveVin. They are ordinary non-zero numbers, so that the
        // outcome hangs on the text under test.
        outcomes.push_back(solve(text, "4", "20"));
        outcomes.push_back(solve("12", text, "20"));
        outcomes.push_back(solve("12", "4", text));
    }
    return outcomes;
}

// No expected value is written here: both sides run the same operations, and outcomes are matched
// in order. A fault that hits a text and its equivalent alike passes unnoticed; the fixed results
// in DividerCases cover that side.
TEST_P(PathologicalTexts, CalculateLikeTheirShortEquivalents)
{
    const testsupport::PathologicalCase& c = GetParam();
    EXPECT_EQ(everyCalculationWith(c.text), everyCalculationWith(c.equivalent));
}

// Each entry costs 24 calculations, twelve for the text and twelve for its equivalent.
INSTANTIATE_TEST_SUITE_P(
    DividerSolver, PathologicalTexts, testing::ValuesIn(testsupport::kPathologicalTexts), testsupport::CaseName{});

} // namespace
