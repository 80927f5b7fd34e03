// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/core/checkedarithmetic.h"

#include "runtime/core/numbertext.h"
#include "runtime/core/solveoutcome.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

namespace {

using runtime::CalcFailure;
using runtime::CheckedArithmetic;

struct ArithmeticCase {
    const char* name;
    // A formula over texts, as the calculations write them: read, compute, test.
    std::function<void(CheckedArithmetic&)> formula;
    bool fails;

    // The formula is code, shown by the row's name.
    friend void PrintTo(const ArithmeticCase& row, std::ostream* out)
    {
        *out << row.name << (row.fails ? ": fails" : ": passes");
    }
};

class CheckedFormulas : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(CheckedFormulas, FailOnlyOnFaults)
{
    const ArithmeticCase& c = GetParam();
    CheckedArithmetic fp;
    c.formula(fp);
    if (c.fails)
        EXPECT_THROW(fp.test(), CalcFailure);
    else
        EXPECT_NO_THROW(fp.test());
}

// The texts are read at run time so that the compiler cannot fold the formulas away.
double read(const char* text)
{
    return runtime::readStrict(text);
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckedFormulas,
    testing::Values(ArithmeticCase{"OrdinaryQuotient", [](auto& fp) { fp.divide(read("1"), read("3")); }, false},
        ArithmeticCase{"DivisionByZero", [](auto& fp) { fp.divide(read("1"), read("0")); }, true},
        ArithmeticCase{"DivisionByNegativeZero", [](auto& fp) { fp.divide(read("1"), read("-0")); }, true},
        ArithmeticCase{"ZeroByZeroIsInvalid", [](auto& fp) { fp.divide(read("0"), read("0")); }, true},
        ArithmeticCase{"ProductOverflows", [](auto& fp) { fp.multiply(read("1e200"), read("1e200")); }, true},
        ArithmeticCase{"SumOverflows", [](auto& fp) { fp.add(read("1.7e308"), read("1.7e308")); }, true},
        ArithmeticCase{"DifferenceOverflows", [](auto& fp) { fp.subtract(read("-1.7e308"), read("1.7e308")); }, true},
        ArithmeticCase{"QuotientOverflows", [](auto& fp) { fp.divide(read("1"), read("1e-310")); }, true},
        ArithmeticCase{"UnderflowPasses", [](auto& fp) { fp.multiply(read("1e-200"), read("1e-200")); }, false},
        ArithmeticCase{"SubnormalResultPasses", [](auto& fp) { fp.divide(read("1e-300"), read("1e10")); }, false},
        ArithmeticCase{"FaultIsStickyThroughLaterSteps",
            [](auto& fp) {
                // 1 / (1/1e-310 + 0.2) is 0 and finite, but its first step overflowed.
                const double big = fp.divide(1, read("1e-310"));
                const double sum = fp.add(big, read("0.2"));
                fp.divide(1, sum);
            },
            true}),
    testsupport::CaseName{});

TEST(CheckedArithmetic, TestPassesBeforeAnyStep)
{
    EXPECT_NO_THROW(CheckedArithmetic{}.test());
}

} // namespace
