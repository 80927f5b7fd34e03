// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any finite double: generalText and fixedText6 have their forms and read back to the
// value they were made from.
#include "fuzz/fuzzsupport.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != sizeof(double))
        return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x))
        return 0;
    fuzzsupport::checkGeneralText(x, runtime::generalText(x));
    fuzzsupport::checkFixedText6(x, runtime::fixedText6(x));
    return 0;
}
