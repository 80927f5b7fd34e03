// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/core/numbertext.h"

#include "runtime/core/solveoutcome.h"

#include "tests/support/attempt.h"
#include "tests/support/casename.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using runtime::CalcFailure;

using testsupport::attempt;

// An empty optional marks a reading that must give no number. It is not the same as 0, which
// lenient reading returns for a text such as "abc" with no number at its start.
constexpr std::optional<double> fails = std::nullopt;

// One text with the outcome expected of each reading. Where strict reading gives a number, the
// rows expect lenient reading to give the same one. Where only strict fails, lenient gives the
// number the text begins with, or 0. Both fail only when that number is too large for a double, as
// with "1e400abc".
struct ReadingCase {
    const char* name;
    // A std::string rather than a C string, because the EmbeddedNul row holds three characters
    // with a NUL in the middle, and a plain pointer would end the text at the "1".
    std::string text;
    // The whole text has to be one number, apart from blanks at the ends and ignored code points:
    // "10k" fails here.
    std::optional<double> strict;
    // What follows the number is left unread, so "1.2.3" gives 1.2 and "1e+" gives 1, its
    // unfinished exponent being dropped.
    std::optional<double> lenient;

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
    // failing row would be shown as the raw bytes of the struct.
    friend void PrintTo(const ReadingCase& row, std::ostream* out)
    {
        *out << row.name << ": " << testsupport::quoted(row.text) << ", strict " << testsupport::reading(row.strict)
             << ", lenient " << testsupport::reading(row.lenient);
    }
};

// Runs once for each row of the NumberTexts instantiation, as NumberTexts/Readings. The plain
// TESTs named Readings further down take no parameter and do not use this class.
class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, GiveTheValueOrFail)
{
    const ReadingCase& c = GetParam();
    // A failed reading has to come back as an empty optional, so that it can be compared with
    // `fails` instead of ending the test by an exception.
    const auto strict = attempt(runtime::readStrict, c.text);
    const auto lenient = attempt(runtime::readLenient, c.text);
    // The optionals are compared with ==, so a number must match to the last bit: there is no
    // tolerance. The one thing this cannot see is the sign of a zero, which
    // NegativeUnderflowKeepsItsSign checks.
    EXPECT_EQ(strict, c.strict) << "strict reading of " << testsupport::quoted(c.text);
    EXPECT_EQ(lenient, c.lenient) << "lenient reading of " << testsupport::quoted(c.text);
}

// About 4.94e-324, the smallest double above zero. The text "5e-324" is nearer to it than to zero
// or to its double, so it must round here and not underflow.
const double kLeastSubnormal = std::numeric_limits<double>::denorm_min();

// clang-format off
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
    // The minus sign of typeset text and web pages, wherever a sign may stand.
    ReadingCase{"MinusSign", "\u2212" "300", -300, -300},
    ReadingCase{"MinusSignInTheExponent", "1e\u2212" "3", 0.001, 0.001},
    ReadingCase{"MinusSignBeforeFullWidthDigits", "\u2212\uFF11\uFF12", -12, -12},
    ReadingCase{"MinusSignBetweenNumbers", "1\u2212" "2", fails, 1},
    // The ideographic full stop and its half-width form, which pinyin input methods type
    // for the point.
    ReadingCase{"IdeographicPoint", "4\u30027", 4.7, 4.7},
    ReadingCase{"IdeographicPointFirst", "\u30025", 0.5, 0.5},
    ReadingCase{"IdeographicPointLast", "12\u3002", 12, 12},
    ReadingCase{"IdeographicPointInFullWidth", "\uFF14\u3002\uFF17", 4.7, 4.7},
    ReadingCase{"HalfWidthIdeographicPoint", "4\uFF617", 4.7, 4.7},
    ReadingCase{"TwoIdeographicPoints", "1\u30022\u30023", fails, 1.2},
    ReadingCase{"IdeographicPointOnly", "\u3002", fails, 0},
    ReadingCase{"IdeographicCommaIsNoPoint", "4\u30017", fails, 4},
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
    ReadingCase{"EmbeddedNul", std::string("1\0" "2", 3), fails, 1},
    // What text copied from a terminal, a spreadsheet or a web page brings with it.
    ReadingCase{"PastedLineBreak", "100\r\n", 100, 100},
    ReadingCase{"NoBreakSpaceBefore", "\u00A0" "20", 20, 20},
    ReadingCase{"DirectionMarkBefore", "\u200E" "20", 20, 20},
    ReadingCase{"ZeroWidthSpaceInside", "2\u200B" "0", 20, 20},
    ReadingCase{"NoBreakSpaceAsGrouping", "1\u00A0" "000", fails, 1},
    ReadingCase{"IgnoredInEveryPlace", "\uFEFF-\u00AD" "1.\u200D" "5e\u2060" "1\uFE0F", -15, -15},
    ReadingCase{"OnlyIgnored", "\u200B\uFEFF", fails, 0},
    // The neighbours of the blanks and of the ignored ranges are neither: they end a number.
    ReadingCase{"HyphenAfterTheSpaces", "2\u2010", fails, 2},
    ReadingCase{"NotSignBeforeSoftHyphen", "2\u00AC", fails, 2},
    ReadingCase{"IdeographicComma", "2\u3001", fails, 2},
    ReadingCase{"PastTheVariationSelectors", "2\uFE10", fails, 2},
    ReadingCase{"PastTheTagRange", "2\U000E1000", fails, 2},
    ReadingCase{"EncodedSurrogate", "2\xed\xa0\x80", fails, 2},
    ReadingCase{"OverlongSpace", "2\xc0\xa0", fails, 2}),
    testsupport::CaseName{});
// clang-format on

// UTF-8 of one code point.
std::string utf8(char32_t c)
{
    std::string text;
    // The value picks the length: one byte below 0x80, two below 0x800, three below 0x10000,
    // otherwise four. U+0000 gives a string of length one, not an empty one. Surrogates are not
    // turned away, so the lists of code points must hold none.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte carries the top bits and each following byte six more. U+00A0 gives 0xC0 |
        // 2 = 0xC2, then 0x80 | 0x20 = 0xA0.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+200B gives 0xE0 | 2 = 0xE2, then 0x80 with no middle bits set, then 0x80 | 0x0B =
        // 0x8B.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // U+E0000 gives 0xF0 | 3 = 0xF3, then 0x80 | 0x20 = 0xA0, then 0x80 twice.
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// Both ends of a range are included, so {0x2028, 0x2029} adds two code points and a single one is
// written with itself as its end.
std::vector<char32_t> codePoints(std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    std::vector<char32_t> all;
    for (auto [first, last] : ranges)
        for (char32_t c = first; c <= last; ++c)
            all.push_back(c);
    return all;
}

// Each expected reading of a text made around `mark`.
struct Around {
    // Already contains the mark as UTF-8. The length is kept with the string, so a mark of U+0000
    // does not cut the text short.
    std::string text;
    std::optional<double> strict;
    std::optional<double> lenient;
};

// `mark` serves only the failure message, since most marks would be invisible in a printed text.
// The checks do not stop at a failure, so one run shows every code point that is read wrongly.
void expectReadings(char32_t mark, const std::vector<Around>& texts)
{
    for (const Around& t : texts) {
        // The cast makes the stream write the code point as a hexadecimal number; a char32_t is
        // not printed as one in every C++ standard.
        EXPECT_EQ(attempt(runtime::readStrict, t.text), t.strict) << "strict, U+" << std::hex << unsigned(mark);
        EXPECT_EQ(attempt(runtime::readLenient, t.text), t.lenient) << "lenient, U+" << std::hex << unsigned(mark);
    }
}

TEST(Readings, EveryBlankCountsAsASpace)
{
    // This list and the ignored one below must not overlap: "2", mark, "0" is expected to end at
    // the 2 here but to read as 20 there. They do touch, as U+200A is a blank and U+200B is
    // ignored.
    const auto blanks = codePoints({{0x00, 0x20}, {0x7F, 0xA0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029},
        {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}});
    for (char32_t blank : blanks) {
        const std::string b = utf8(blank);
        // Blanks are skipped at the ends only. Inside a number a blank ends it, and after a lone
        // sign it leaves no digits, so lenient reading of "-", blank, "2" gives 0 and not -2.
        expectReadings(blank,
            {
                {b + "20", 20, 20},
                {"20" + b, 20, 20},
                {b + "-2.5" + b, -2.5, -2.5},
                {"2" + b + "0", fails, 2},
                {"-" + b + "2", fails, 0},
                {b + b, fails, 0},
            });
    }
}

TEST(Readings, IgnoredCodePointsAreNotThere)
{
    const auto ignored = codePoints(
        {{0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
            {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
            {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}});
    for (char32_t mark : ignored) {
        const std::string m = utf8(mark);
        // The fourth text puts the mark into every gap of " 1e-2 ", which must still give 0.01. In
        // the fifth a real blank follows the mark and ends the number at 2, so an ignored mark
        // does not hide its neighbour.
        expectReadings(mark,
            {
                {m + "20", 20, 20},
                {"2" + m + "0", 20, 20},
                {"20" + m, 20, 20},
                {" " + m + " 1" + m + "e" + m + "-" + m + "2 " + m, 0.01, 0.01},
                {"2" + m + " 0", fails, 2},
                {m, fails, 0},
            });
    }
}

TEST(Texts, ReadBackStrictlyAtTheEndsOfTheRange)
{
    // The largest double of either sign, the smallest subnormal and the smallest normal double:
    // where rounding a text could push it out of the range.
    for (double x : {1.7976931348623157e308, -1.7976931348623157e308, 5e-324, 2.2250738585072014e-308}) {
        // Only readability is checked, not equality, because the texts drop digits: 5e-324 is
        // written with six decimals as "0.000000" and reads back as 0.
        EXPECT_NO_THROW(runtime::readStrict(runtime::generalText(x))) << x;
        EXPECT_NO_THROW(runtime::readStrict(runtime::fixedText6(x))) << x;
    }
}

TEST(Readings, NegativeUnderflowKeepsItsSign)
{
    // Looks at the sign bit because -0.0 == 0.0 holds, so a comparison with zero would pass even
    // if the minus were lost.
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
    // The text is exactly 1 + 2^-53, halfway between 1 and 1 + 2^-52. Of the two, 1.0 has the even
    // last bit.
    EXPECT_EQ(runtime::readStrict(midpoint), 1.0); // tie to even
    // A reader that cut the digits off without noting that a nonzero one was dropped would see the
    // same tie again and give 1.0.
    EXPECT_EQ(runtime::readStrict(midpoint + std::string(2000, '0') + "1"), std::nextafter(1.0, 2.0));
    // A million-digit exponent saturates instead of wrapping around.
    EXPECT_THROW(runtime::readStrict("1e" + std::string(1'000'000, '9')), CalcFailure);
    // With a minus the saturated exponent underflows, which counts as a reading of zero, while the
    // same digits without it are a failure.
    EXPECT_EQ(runtime::readStrict("1e-" + std::string(1'000'000, '9')), 0.0);
}

// One value with the two texts it must give. The rows expect both to start from 15 significant
// digits, which is why 2.9999999999999996 gives "3" and "3.000000".
struct TextCase {
    const char* name;
    double value;
    // Positional from 0.0001 up to 999999999999999, and with an exponent of at least two digits
    // outside that: 1.5e-5 gives "1.5E-05". Trailing zeros are dropped.
    std::string general;
    // Six decimals and no exponent, whatever the size. A tie at the seventh decimal goes away from
    // zero, so 0.0078125 gives "0.007813", and a value that rounds to zero loses its minus: -4e-7
    // gives "0.000000".
    std::string fixed6;

    friend void PrintTo(const TextCase& row, std::ostream* out)
    {
        *out << row.name << ": " << testsupport::exact(row.value) << " gives " << testsupport::quoted(row.general)
             << " and " << testsupport::quoted(row.fixed6);
    }
};

// Runs over the TextCase rows as NumberTexts/Texts, apart from the plain Texts test above, which
// reads such texts back.
class Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Texts, WriteTheValue)
{
    const TextCase& c = GetParam();
    // Compared as strings, so a wrong exponent width, a trailing zero or a stray minus fails even
    // where the number would be equal.
    EXPECT_EQ(runtime::generalText(c.value), c.general);
    EXPECT_EQ(runtime::fixedText6(c.value), c.fixed6);
}

// clang-format off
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
    TextCase{"TieAtTheSixteenthDigitToEven", 328903206.4140625, "328903206.414062", "328903206.414062"},
    TextCase{"TieAtTheSeventhDecimalAwayFromZero", 0.0078125, "0.0078125", "0.007813"},
    TextCase{"CarryIntoIntegerPart", 9.9999996, "9.9999996", "10.000000"},
    TextCase{"NegativeRoundsToZero", -4e-7, "-4E-07", "0.000000"},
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
// clang-format on

} // namespace
