// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts nobody types on purpose: megabytes, numbers of a hundred thousand digits,
// exponents of a million, NUL, control characters, invisible marks and broken UTF-8, each
// with how it reads and a short text that reads the same way both ways. The readings' test checks the
// readings; each solver's test checks that every calculation takes the text in any box
// exactly as it takes the short one.
#include "tests/support/printers.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr std::optional<double> fails = std::nullopt;
inline constexpr std::size_t kMegabyte = 1 << 20;

struct PathologicalCase {
    const char* name;
    std::string text;
    std::optional<double> strict;
    std::optional<double> lenient;
    const char* equivalent; // a short text that reads the same both ways

    friend void PrintTo(const PathologicalCase& row, std::ostream* out)
    {
        *out << row.name << ": " << quoted(row.text) << ", strict " << reading(row.strict) << ", lenient "
             << reading(row.lenient) << ", like " << quoted(row.equivalent);
    }
};

inline std::string repeat(std::size_t count, char c)
{
    return std::string(count, c);
}

inline std::string repeatText(std::size_t count, const std::string& piece)
{
    std::string text;
    text.reserve(count * piece.size());
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// clang-format off
inline const std::vector<PathologicalCase> kPathologicalTexts{
    {"MegabyteOfDigits", repeat(kMegabyte, '1'), fails, fails, "1e400"},
    {"MegabyteOfLetters", repeat(kMegabyte, 'a'), fails, 0, "a"},
    {"MegabyteOfBlanksBeforeANumber", repeat(kMegabyte, ' ') + "5", 5, 5, "5"},
    {"NumberBeforeAMegabyteOfBlanks", "5" + repeat(kMegabyte, ' '), 5, 5, "5"},
    {"NumberBeforeAMegabyteOfText", "5" + repeat(kMegabyte, 'x'), fails, 5, "5x"},
    {"HundredThousandDigitsBeforeThePoint", "1" + repeat(99'999, '0'), fails, fails, "1e400"},
    {"HundredThousandDigitsAfterThePoint", "0." + repeat(100'000, '3'), 1.0 / 3, 1.0 / 3, "0.33333333333333333"},
    {"HundredThousandZerosAfterThePoint", "0." + repeat(99'999, '0') + "1", 0, 0, "0"},
    {"DigitsCancelledByTheExponent", "1" + repeat(1'000'000, '0') + "e-1000000", 1, 1, "1"},
    {"MillionDigitExponent", "1e" + repeat(1'000'000, '9'), fails, fails, "1e400"},
    {"MillionDigitNegativeExponent", "1e-" + repeat(1'000'000, '9'), 0, 0, "0"},
    {"HugeNegativeExponent", "1e-999999999", 0, 0, "0"},
    {"ZeroWithHugeExponent", "0e999999999", 0, 0, "0"},
    // Control characters are blanks, as the box shows them.
    {"NulAfterANumber", std::string("5\0", 2), 5, 5, "5"},
    {"NulBeforeANumber", std::string("\0" "5", 2), 5, 5, "5"},
    {"ControlCharacters", "\x01\x02\x1b[2J", fails, 0, "x"},
    {"CarriageReturnAndNewline", "\r5\n", 5, 5, "5"},
    {"MegabyteOfNoBreakSpacesBeforeANumber", repeatText(kMegabyte / 2, "\u00A0") + "5", 5, 5, "5"},
    {"MegabyteOfZeroWidthSpacesInANumber", "1" + repeatText(kMegabyte / 3, "\u200B") + "5", 15, 15, "15"},
    {"MegabyteOfZeroWidthSpacesAlone", repeatText(kMegabyte / 3, "\u200B"), fails, 0, "x"},
    {"InvalidUtf8", "\xc3\x28", fails, 0, "x"},
    {"EncodedSurrogate", "\xed\xa0\x80" "5", fails, 0, "x"},
    {"ReplacementCharacter", "5\xef\xbf\xbd", fails, 5, "5x"},
    {"OverlongZero", "\xc0\xb0", fails, 0, "x"},
    {"TruncatedFullWidthDigit", "5\xef\xbc", fails, 5, "5x"},
    {"MixedWidths", "1\uFF123\uFF0E5e\uFF11", 1235, 1235, "1235"},
    {"SignsAndPointsOnly", "+-.+-.", fails, 0, "x"},
    {"PointBeforeExponent", "+.e5", fails, 0, "x"},
    {"SignThenBlank", "- 5", fails, 0, "x"},
    {"MegabyteOfSignsAndPoints", [] {
         std::string text;
         while (text.size() < kMegabyte)
             text += "+-.";
         return text;
     }(),
        fails, 0, "x"},
};

} // namespace testsupport
