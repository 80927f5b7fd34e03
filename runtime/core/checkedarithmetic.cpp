#include "runtime/core/checkedarithmetic.h"

#include "runtime/core/solveoutcome.h"

#include <cmath>

namespace runtime {

double CheckedArithmetic::divide(double a, double b)
{
    // x/0 gives an infinity or NaN, which checked() catches; the explicit test keeps
    // 0/0 and x/0 faults independent of how the quotient happens to be represented.
    if (b == 0.0)
        m_faulted = true;
    return checked(a / b);
}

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
