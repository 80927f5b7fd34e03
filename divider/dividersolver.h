// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"

#include <string_view>

// The four calculations of Dravik, an unloaded voltage divider: Vin across R1 and R2 in
// series, Vout taken across R2, so Vout = Vin × R2 / (R1 + R2). Each takes the texts of the
// other three boxes and gives the new text of its own box with six decimals, or a failure.
//
// Some boxes are read strictly and some leniently (a text that does not start with a
// number counts as 0), and some both ways; which reading meets which box decides when a
// bad text fails a calculation and is part of each one's contract below.
namespace dravik::DividerSolver {

// Vin = Vout / R2 × R1 + Vout. R1 is read only leniently; Vout strictly for the quotient
// and leniently for the added term.
//   Vout "4", R2 "10", R1 "20" -> "12.000000";  Vout "5", R2 "100", R1 "abc" -> "5.000000".
runtime::SolveOutcome solveVin(std::string_view voutText, std::string_view r2Text, std::string_view r1Text);

// Vout = R2 × (Vin / (R1 + R2)). The sum comes from lenient readings, the factor R2 from a
// strict one, so an R1 that is not a number counts as 0 while R2 must be one.
//   Vin "9", R1 "100", R2 "47" -> "2.877551";  Vin "12", R1 "", R2 "100" -> "12.000000".
runtime::SolveOutcome solveVout(std::string_view vinText, std::string_view r1Text, std::string_view r2Text);

// R1 = Vin / (Vout / R2) - R2. Warns when Vout reads (leniently) above Vin, before any
// strict reading, so the warning stands even when the calculation then fails.
//   Vin "3", Vout "5", R2 "10" -> warning and "-4.000000".
runtime::SolveOutcome solveR1(std::string_view vinText, std::string_view voutText, std::string_view r2Text);

// R2 = Vout / ((Vin - Vout) / R1), with the same warning as solveR1.
//   Vin "12", Vout "4", R1 "20" -> "10.000000";  Vin "5", Vout "5", R1 "10" -> failure.
runtime::SolveOutcome solveR2(std::string_view vinText, std::string_view voutText, std::string_view r1Text);

} // namespace dravik::DividerSolver
