// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"
#include "runtime/form/calculatordescription.h"

#include <string_view>

// A third calculator, for the tests only: two boxes, each worked out from the other (B is
// twice A), declared as the shipped calculators are, by a solver and a description and no
// window code, so that the shared suite checks that a new calculator needs none. Its icon
// and picture are its own (tests/support/doubler-*).
namespace doubler {

namespace DoublerSolver {

runtime::SolveOutcome solveB(std::string_view aText);
runtime::SolveOutcome solveA(std::string_view bText);

} // namespace DoublerSolver

extern const runtime::CalculatorDescription Doubler;

} // namespace doubler
