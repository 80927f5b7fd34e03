// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace runtime {

// Double-precision arithmetic that remembers whether any step since it was made divided
// by zero, was invalid (0/0) or overflowed; test() then raises CalcFailure. Underflow and
// inexact results pass. The faults are sticky, so a test at the end of a formula covers
// every step before it, even where a later step brings the value back to a finite one
// (1 / (1/1e-310 + 0.2) is 0, but 1/1e-310 overflowed and the formula fails).
//
// The faults are detected from the operands and results rather than read from the FPU's
// status flags: GCC does not honour FENV_ACCESS and may fold or move floating-point work
// across <cfenv> calls, while these comparisons mean the same at every optimisation level.
// The operands are always finite here (the readings never give inf or NaN) until a fault,
// and from then on the outcome is settled, so "the result is not finite" is exactly
// "the step raised overflow, division by zero or invalid": x/0 is an infinity, 0/0 a NaN.
class CheckedArithmetic {
public:
    double add(double a, double b) { return checked(a + b); }
    double subtract(double a, double b) { return checked(a - b); }
    double multiply(double a, double b) { return checked(a * b); }
    double divide(double a, double b) { return checked(a / b); }

    // Raises CalcFailure when any step so far has faulted.
    void test() const;

private:
    double checked(double result);

    bool m_faulted = false;
};

} // namespace runtime
