// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the tables' rows and values are shown when a check fails: by their texts and values,
// never as GoogleTest's dump of an object's bytes.
#include "runtime/core/solveoutcome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

// A text as a C string literal, escaped as GoogleTest escapes one; a text of megabytes by
// its start, its end and its length.
inline std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 48;
    if (text.size() <= 2 * kShown)
        return testing::PrintToString(std::string(text));
    return testing::PrintToString(std::string(text.substr(0, kShown))) + " ... "
        + testing::PrintToString(std::string(text.substr(text.size() - kShown))) + " (" + std::to_string(text.size())
        + " bytes)";
}

// A double with every digit it has, so that two that differ in the last place look apart.
inline std::string exact(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// What a reading gives: its value, or "fails".
inline std::string reading(std::optional<double> value)
{
    return value ? exact(*value) : "fails";
}

} // namespace testsupport

namespace runtime {

inline void PrintTo(const SolveOutcome& outcome, std::ostream* out)
{
    *out << "{warning: " << (outcome.warning ? "yes" : "no") << ", text: ";
    if (outcome.text)
        *out << testsupport::quoted(*outcome.text);
    else
        *out << "failure";
    *out << '}';
}

} // namespace runtime
