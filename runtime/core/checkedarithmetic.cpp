// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/core/checkedarithmetic.h"

#include "runtime/core/solveoutcome.h"

#include <cmath>

namespace runtime {

double CheckedArithmetic::checked(double result)
{
    if (!std::isfinite(result))
        m_faulted = true;
    return result;
}

void CheckedArithmetic::test() const
{
    if (m_faulted)
        throw CalcFailure{};
}

} // namespace runtime
