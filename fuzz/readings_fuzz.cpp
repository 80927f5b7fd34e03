// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text: the strict reading either fails or gives a finite double that the lenient
// reading of the same text agrees with; the lenient reading fails only on overflow, and
// then so does the strict one or it had already failed.
#include "fuzz/fuzzsupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > fuzzsupport::kMaxInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto strict = fuzzsupport::tryStrict(text);
    const auto lenient = fuzzsupport::tryLenient(text);
    if (strict) {
        fuzzsupport::check(std::isfinite(*strict), "a strict reading is finite", text);
        fuzzsupport::check(lenient.has_value() && *lenient == *strict, "the lenient reading agrees with a strict one", text);
    }
    if (lenient)
        fuzzsupport::check(std::isfinite(*lenient), "a lenient reading is finite", text);
    return 0;
}
