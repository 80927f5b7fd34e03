// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "divider/dividersolver.h"

#include "runtime/core/checkedarithmetic.h"
#include "runtime/core/numbertext.h"

namespace dravik::DividerSolver {
namespace {

using runtime::CheckedArithmetic;
using runtime::fixedText6;
using runtime::readLenient;
using runtime::readStrict;
using runtime::SolveOutcome;

// Each calculation tests the status where its steps do. The faults are sticky, so a test in
// the middle changes no outcome, only how much is read before a failure.
//
// R1 and R2 first test the voltages, inside the trap, so that the warning stands whether or
// not the calculation after it succeeds. Both are read leniently: empty boxes compare equal
// and warn of nothing, while an overflowing one fails before any warning.
template <typename Body>
SolveOutcome warnThenSolve(std::string_view vinText, std::string_view voutText, Body&& body)
{
    SolveOutcome outcome;
    outcome.text = runtime::trapFailure([&] {
        outcome.warning = readLenient(voutText) > readLenient(vinText);
        return body();
    });
    return outcome;
}

} // namespace

SolveOutcome solveVin(std::string_view voutText, std::string_view r2Text, std::string_view r1Text)
{
    return {.text = runtime::trapFailure([&] {
        CheckedArithmetic fp;
        const double a = readLenient(r1Text);
        const double b = readLenient(voutText);
        double v = fp.divide(readStrict(voutText), readStrict(r2Text));
        v = fp.multiply(v, a);
        v = fp.add(v, b);
        fp.test();
        return fixedText6(v);
    })};
}

SolveOutcome solveVout(std::string_view vinText, std::string_view r1Text, std::string_view r2Text)
{
    return {.text = runtime::trapFailure([&] {
        CheckedArithmetic fp;
        const double a = readLenient(r1Text);
        const double b = readLenient(r2Text);
        const double s = fp.add(b, a);
        const double q = fp.divide(readStrict(vinText), s);
        fp.test();
        const double v = fp.multiply(readStrict(r2Text), q);
        fp.test();
        return fixedText6(v);
    })};
}

SolveOutcome solveR1(std::string_view vinText, std::string_view voutText, std::string_view r2Text)
{
    return warnThenSolve(vinText, voutText, [&] {
        CheckedArithmetic fp;
        const double c = readStrict(vinText);
        const double d = readStrict(voutText);
        double q = fp.divide(d, readStrict(r2Text));
        q = fp.divide(c, q);
        fp.test();
        const double v = fp.subtract(q, readStrict(r2Text));
        fp.test();
        return fixedText6(v);
    });
}

SolveOutcome solveR2(std::string_view vinText, std::string_view voutText, std::string_view r1Text)
{
    return warnThenSolve(vinText, voutText, [&] {
        CheckedArithmetic fp;
        const double c = readStrict(voutText);
        const double d = fp.subtract(readStrict(vinText), readStrict(voutText));
        fp.test();
        const double q = fp.divide(d, readStrict(r1Text));
        const double v = fp.divide(c, q);
        fp.test();
        return fixedText6(v);
    });
}

} // namespace dravik::DividerSolver
