// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/numbertext.h"
#include "runtime/core/solveoutcome.h"
#include "tests/support/attempt.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

// What the fuzz targets share: cutting an input into box texts, and the checks they make.
namespace fuzzsupport {

// Inputs longer than this are skipped: past a few kilobytes a longer text only repeats
// the same paths more slowly (the pathological-text test covers megabyte texts).
constexpr std::size_t kMaxInput = 4096;

// The input cut at newlines into `count` box texts (a one-line box holds no newline);
// missing ones are empty.
template <std::size_t count>
std::array<std::string_view, count> boxTexts(const std::uint8_t* data, std::size_t size)
{
    std::array<std::string_view, count> texts{};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = i + 1 < count ? rest.find('\n') : std::string_view::npos;
        texts[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return texts;
}

[[noreturn]] inline void fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "property broken: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool holds, const char* what, std::string_view detail = {})
{
    if (!holds)
        fail(what, detail);
}

inline std::optional<double> tryStrict(std::string_view text)
{
    return testsupport::attempt(runtime::readStrict, text);
}

inline std::optional<double> tryLenient(std::string_view text)
{
    return testsupport::attempt(runtime::readLenient, text);
}

// x rounded to 15 significant digits, computed apart from generalText; where that lies
// beyond the largest double, the largest 15-digit decimal below it.
inline double roundedTo15(double x)
{
    char buffer[40];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", x);
    double rounded = 0;
    if (std::from_chars(buffer, buffer + length, rounded).ec == std::errc::result_out_of_range)
        rounded = std::copysign(1.79769313486231e308, x);
    return rounded;
}

// The form of generalText: an optional "-", then at most 15 significant digits in
// positional form or as "d.ddE+XX"; and it reads back strictly as x rounded to 15 digits.
inline void checkGeneralText(double x, std::string_view text)
{
    std::size_t digits = 0;
    bool significant = false;
    const std::size_t exponentAt = text.find('E');
    for (char c : text.substr(0, exponentAt)) {
        if (c >= '1' && c <= '9')
            significant = true;
        if (c >= '0' && c <= '9' && significant)
            ++digits;
    }
    check(digits <= 15, "generalText has at most 15 significant digits", text);
    check(text != "-0", "generalText never writes -0", text);
    const auto back = tryStrict(text);
    check(back.has_value(), "generalText reads back strictly", text);
    check(*back == roundedTo15(x) || (x == 0 && *back == 0), "generalText reads back as x rounded to 15 digits", text);
}

// The form of fixedText6: an optional "-", digits, ".", exactly six digits; never
// "-0.000000"; and within half a unit of the sixth decimal of x rounded to 15 digits.
inline void checkFixedText6(double x, std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view unsigned_ = text.substr(negative ? 1 : 0);
    const std::size_t point = unsigned_.find('.');
    check(point != std::string_view::npos && point > 0 && unsigned_.size() - point == 7,
        "fixedText6 has digits, a point and six decimals", text);
    for (std::size_t i = 0; i < unsigned_.size(); ++i)
        check(i == point || (unsigned_[i] >= '0' && unsigned_[i] <= '9'), "fixedText6 is only digits", text);
    check(text != "-0.000000", "fixedText6 never writes -0.000000", text);
    const auto back = tryStrict(text);
    check(back.has_value(), "fixedText6 reads back strictly", text);
    const double rounded = roundedTo15(x);
    const double tolerance = 5.0000001e-7 + 4e-16 * std::abs(rounded);
    check(std::abs(*back - rounded) <= tolerance, "fixedText6 is x to six decimals", text);
}

} // namespace fuzzsupport
