// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/parallelsolver.h"

#include "runtime/core/checkedarithmetic.h"
#include "runtime/core/numbertext.h"

namespace tessel::ParallelSolver {
namespace {

using runtime::CheckedArithmetic;
using runtime::generalText;
using runtime::readStrict;
using runtime::SolveOutcome;

// R1 and R2 are the same formula with the other resistor's box.
SolveOutcome solveBranch(std::string_view rxText, std::string_view otherText)
{
    return {.text = runtime::trapFailure([&] {
        CheckedArithmetic fp;
        const double a = fp.divide(1, readStrict(rxText));
        // Tested where the calculation's steps test it. The faults are sticky, so a test in
        // the middle changes no outcome, only how much is read before a failure.
        fp.test();
        const double b = fp.divide(1, readStrict(otherText));
        const double d = fp.subtract(a, b);
        const double r = fp.divide(1, d);
        fp.test();
        return generalText(r);
    })};
}

} // namespace

SolveOutcome solveR1(std::string_view rxText, std::string_view r2Text)
{
    return solveBranch(rxText, r2Text);
}

SolveOutcome solveR2(std::string_view rxText, std::string_view r1Text)
{
    return solveBranch(rxText, r1Text);
}

SolveOutcome solveRX(std::string_view r1Text, std::string_view r2Text)
{
    return {.text = runtime::trapFailure([&] {
        CheckedArithmetic fp;
        const double a = fp.divide(1, readStrict(r2Text));
        fp.test();
        const double b = fp.divide(1, readStrict(r1Text));
        const double s = fp.add(b, a);
        const double r = fp.divide(1, s);
        fp.test();
        return generalText(r);
    })};
}

} // namespace tessel::ParallelSolver
