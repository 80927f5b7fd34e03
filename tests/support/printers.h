// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"

#include <ostream>

namespace runtime {

// Lets GoogleTest show an outcome as {warning, "text"} instead of its bytes.
inline void PrintTo(const SolveOutcome& outcome, std::ostream* out)
{
    *out << "{warning: " << (outcome.warning ? "yes" : "no") << ", text: ";
    if (outcome.text)
        *out << '"' << *outcome.text << '"';
    else
        *out << "failure";
    *out << '}';
}

} // namespace runtime
