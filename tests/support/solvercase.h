// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"
#include "tests/support/printers.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <tuple>

namespace testsupport {

// A row of a solver's table: one operation, the texts it is given in the order of its
// parameters, and the whole outcome it must give, the warning included, so that a row
// states everything the window will show.
template <typename Operation, std::size_t Arity>
struct SolverCase {
    const char* name;
    Operation operation;
    std::array<const char*, Arity> texts;
    runtime::SolveOutcome expected;

    runtime::SolveOutcome outcome() const
    {
        return std::apply([this](auto... text) { return operation(text...); }, texts);
    }

    friend void PrintTo(const SolverCase& row, std::ostream* out)
    {
        *out << row.name << ": texts";
        for (const char* text : row.texts)
            *out << ' ' << quoted(text);
        *out << ", expected ";
        runtime::PrintTo(row.expected, out);
    }
};

constexpr bool warns = true;

inline runtime::SolveOutcome gives(const char* text, bool warning = false)
{
    return {.warning = warning, .text = text};
}

inline runtime::SolveOutcome failure(bool warning = false)
{
    return {.warning = warning, .text = std::nullopt};
}

} // namespace testsupport
