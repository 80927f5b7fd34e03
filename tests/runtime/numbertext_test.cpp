// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/core/numbertext.h"

#include "runtime/core/solveoutcome.h"

#include "tests/support/attempt.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using runtime::CalcFailure;

using testsupport::attempt;

constexpr std::optional<double> fails = std::nullopt;

struct ReadingCase {
    const char* name;
    std::string text;
    std::optional<double> strict;
    std::optional<double> lenient;
};

class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, GiveTheValueOrFail)
{
    const ReadingCase& c = GetParam();
    const auto strict = attempt(runtime::readStrict, c.text);
    const auto lenient = attempt(runtime::readLenient, c.text);
    EXPECT_EQ(strict, c.strict) << "strict reading of \"" << c.text << "\"";
    EXPECT_EQ(lenient, c.lenient) << "lenient reading of \"" << c.text << "\"";
}

const double kLeastSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(NumberTexts, Readings, testing::Values(
    ReadingCase{"Integer", "12", 12, 12},
    ReadingCase{"Fraction", "4.7", 4.7, 4.7},
    ReadingCase{"LeadingPoint", ".5", 0.5, 0.5},
    ReadingCase{"TrailingPoint", "5.", 5, 5},
    ReadingCase{"SignsAndExponent", "-4.7e3", -4700, -4700},
    ReadingCase{"SignsAndExponentInBlanks", " -4.7e3 ", -4700, -4700},
    ReadingCase{"PlusSignAndCapitalExponent", "+2E-2", 0.02, 0.02},
    ReadingCase{"BlanksAround", " \t7 \t", 7, 7},
    ReadingCase{"IdeographicSpaces", "\u3000" "7" "\u3000", 7, 7},
    ReadingCase{"FullWidthDigitsAndPoint", "\uFF13\uFF0E\uFF15", 3.5, 3.5},
    ReadingCase{"FullWidthSignsAndExponent", "\uFF0D\uFF11\uFF45\uFF0B\uFF12", -100, -100},
    ReadingCase{"FullWidthCapitalExponent", "\uFF12\uFF25\uFF13", 2000, 2000},
    ReadingCase{"MixedWidths", "1\uFF12.\uFF15", 12.5, 12.5},
    ReadingCase{"Zero", "0", 0, 0},
    ReadingCase{"LeadingZeros", "007.50", 7.5, 7.5},
    ReadingCase{"Empty", "", fails, 0},
    ReadingCase{"BlanksOnly", "   ", fails, 0},
    ReadingCase{"UnitSuffix", "10k", fails, 10},
    ReadingCase{"LettersAfterANumber", "12abc", fails, 12},
    ReadingCase{"DigitGrouping", "1,000", fails, 1},
    ReadingCase{"LocaleComma", "3,5", fails, 3},
    ReadingCase{"Hexadecimal", "0x10", fails, 0},
    ReadingCase{"ExponentWithoutDigits", "1e", fails, 1},
    ReadingCase{"ExponentSignWithoutDigits", "1e+", fails, 1},
    ReadingCase{"ExponentOnly", "e5", fails, 0},
    ReadingCase{"SignOnly", "-", fails, 0},
    ReadingCase{"PointOnly", ".", fails, 0},
    ReadingCase{"Word", "abc", fails, 0},
    ReadingCase{"Inf", "inf", fails, 0},
    ReadingCase{"Infinity", "Infinity", fails, 0},
    ReadingCase{"NaN", "NaN", fails, 0},
    ReadingCase{"InnerBlank", "1 2", fails, 1},
    ReadingCase{"TwoPoints", "1.2.3", fails, 1.2},
    ReadingCase{"Overflow", "1e400", fails, fails},
    ReadingCase{"OverflowBeforeText", "1e400abc", fails, fails},
    ReadingCase{"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308,
        1.7976931348623157e308},
    ReadingCase{"JustPastLargestDouble", "1.7976931348623159e308", fails, fails},
    ReadingCase{"Underflow", "1e-400", 0, 0},
    ReadingCase{"Subnormal", "5e-324", kLeastSubnormal, kLeastSubnormal},
    ReadingCase{"HugeExponentOfZero", "0e999999", 0, 0},
    ReadingCase{"InvalidUtf8", "1\xff", fails, 1},
    ReadingCase{"TruncatedFullWidthDigit", "1\xef\xbc", fails, 1},
    ReadingCase{"EmbeddedNul", std::string("1\0" "2", 3), fails, 1}),
    testsupport::CaseName{});

TEST(Texts, ReadBackStrictlyAtTheEndsOfTheRange)
{
    for (double x : {1.7976931348623157e308, -1.7976931348623157e308, 5e-324, 2.2250738585072014e-308}) {
        EXPECT_NO_THROW(runtime::readStrict(runtime::generalText(x))) << x;
        EXPECT_NO_THROW(runtime::readStrict(runtime::fixedText6(x))) << x;
    }
}

TEST(Readings, NegativeUnderflowKeepsItsSign)
{
    EXPECT_TRUE(std::signbit(runtime::readStrict("-1e-400")));
}

TEST(Readings, LongTextsRoundCorrectly)
{
    // 0.1 followed by 1000 zeros and a one lies just above 0.1, which is itself below the
    // decimal 0.1: the double nearest to all of them is the same.
    const std::string longFraction = "0.1" + std::string(1000, '0') + "1";
    EXPECT_EQ(runtime::readStrict(longFraction), 0.1);
    // A thousand-digit integer part is 10^999: an overflow.
    EXPECT_THROW(runtime::readStrict("1" + std::string(999, '0')), CalcFailure);
    // The midpoint between 1 and the next double, then a nonzero digit far past the kept
    // digits: the tie is broken upwards only by that digit.
    const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(runtime::readStrict(midpoint), 1.0); // tie to even
    EXPECT_EQ(runtime::readStrict(midpoint + std::string(2000, '0') + "1"),
        std::nextafter(1.0, 2.0));
    // A million-digit exponent saturates instead of wrapping around.
    EXPECT_THROW(runtime::readStrict("1e" + std::string(1'000'000, '9')), CalcFailure);
    EXPECT_EQ(runtime::readStrict("1e-" + std::string(1'000'000, '9')), 0.0);
}

struct TextCase {
    const char* name;
    double value;
    std::string general;
    std::string fixed6;
};

class Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Texts, WriteTheValue)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(runtime::generalText(c.value), c.general);
    EXPECT_EQ(runtime::fixedText6(c.value), c.fixed6);
}

INSTANTIATE_TEST_SUITE_P(NumberTexts, Texts, testing::Values(
    TextCase{"Whole", 50, "50", "50.000000"},
    TextCase{"SmallWhole", 4, "4", "4.000000"},
    TextCase{"NegativeWhole", -25, "-25", "-25.000000"},
    TextCase{"TinyNegativeIsZero", -1e-9, "-1E-09", "0.000000"},
    TextCase{"Fraction", 6.875, "6.875", "6.875000"},
    TextCase{"FifteenDigits", 1 / (1 / 4.7 + 1 / 10.0), "3.19727891156463", "3.197279"},
    TextCase{"BinaryNoiseBelowThree", 2.9999999999999996, "3", "3.000000"},
    TextCase{"Negative", -100, "-100", "-100.000000"},
    TextCase{"Zero", 0.0, "0", "0.000000"},
    TextCase{"NegativeZero", -0.0, "0", "0.000000"},
    TextCase{"LargestPositional", 999999999999999, "999999999999999",
        "999999999999999.000000"},
    TextCase{"RoundsUpToExponentForm", 999999999999999.6, "1E+15", "1000000000000000.000000"},
    TextCase{"ExponentFormFrom1E15", 1e15, "1E+15", "1000000000000000.000000"},
    TextCase{"NegativeLargeExponent", -2.5e20, "-2.5E+20", "-250000000000000000000.000000"},
    TextCase{"HugeWithoutNoise", 1e23, "1E+23", "100000000000000000000000.000000"},
    TextCase{"SmallestPositional", 0.0001, "0.0001", "0.000100"},
    TextCase{"SmallExponentForm", 1.5e-5, "1.5E-05", "0.000015"},
    TextCase{"ThreeDigitExponent", 1e-300, "1E-300", "0.000000"},
    TextCase{"TieAwayFromZero", 0.0000005, "5E-07", "0.000001"},
    TextCase{"NegativeTieAwayFromZero", -0.0000005, "-5E-07", "-0.000001"},
    TextCase{"TieHiddenByBinaryNoise", 2.0000005, "2.0000005", "2.000001"},
    TextCase{"CarryIntoIntegerPart", 9.9999996, "9.9999996", "10.000000"},
    TextCase{"NegativeRoundsToZero", -1e-9, "-1E-09", "0.000000"},
    TextCase{"Ratio", 2.877551020408163, "2.87755102040816", "2.877551"},
    // Rounded to 15 digits the largest double would be 1.79769313486232E+308, which no
    // longer reads as a double; the texts stay readable instead.
    TextCase{"Largest", 1.7976931348623157e308, "1.79769313486231E+308",
        "179769313486231" + std::string(294, '0') + ".000000"},
    TextCase{"NegativeLargest", -1.7976931348623157e308, "-1.79769313486231E+308",
        "-179769313486231" + std::string(294, '0') + ".000000"},
    TextCase{"LargestThatRoundsUp", 1.797693134862315e308, "1.79769313486231E+308",
        "179769313486231" + std::string(294, '0') + ".000000"},
    TextCase{"BelowTheCut", 1.79769313486231e308, "1.79769313486231E+308",
        "179769313486231" + std::string(294, '0') + ".000000"}),
    testsupport::CaseName{});

} // namespace
