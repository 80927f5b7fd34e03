// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace runtime {

// The one failure of a calculation: a text that is not a number where one is needed, or a
// division by zero, an invalid operation or an overflow anywhere in the formula. Its cause
// is deliberately not recorded: the user is shown the same message whatever went wrong.
struct CalcFailure {};

// What one button's calculation gives back to its window.
struct SolveOutcome {
    // Set when the calculation's warning is to be shown before the result or the error,
    // whether or not the calculation itself succeeds. Most calculations never set it.
    bool warning = false;
    // The new text of the button's own box, or nothing when the calculation failed.
    std::optional<std::string> text;

    friend bool operator==(const SolveOutcome&, const SolveOutcome&) = default;
};

// Runs one calculation under the error trap: a CalcFailure raised anywhere in `body`
// abandons the rest of it and is turned into "no text". No exception leaves this function
// through the trap, so none ever reaches a window.
template <typename Body>
std::optional<std::string> trapFailure(Body&& body)
{
    try {
        return body();
    } catch (const CalcFailure&) {
        return std::nullopt;
    }
}

} // namespace runtime
