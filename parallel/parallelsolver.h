// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"

#include <string_view>

// The three calculations of Tessel, two resistors in parallel: RX = 1 / (1/R1 + 1/R2).
// Each takes the texts of the other two boxes and gives the new text of its own box in
// the general number form, or a failure. Every text is read strictly.
namespace tessel::ParallelSolver {

// R1 = 1 / (1/RX - 1/R2).  RX "2", R2 "6" -> "3";  RX "100", R2 "50" -> "-100".
runtime::SolveOutcome solveR1(std::string_view rxText, std::string_view r2Text);

// R2 = 1 / (1/RX - 1/R1).
runtime::SolveOutcome solveR2(std::string_view rxText, std::string_view r1Text);

// RX = 1 / (1/R1 + 1/R2).  R1 "4.7", R2 "10" -> "3.19727891156463".
runtime::SolveOutcome solveRX(std::string_view r1Text, std::string_view r2Text);

} // namespace tessel::ParallelSolver
