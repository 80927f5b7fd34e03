// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/core/solveoutcome.h"

#include <optional>
#include <string_view>

namespace testsupport {

// A reading as a value or nothing, so that success and failure sit in one table.
inline std::optional<double> attempt(double (*read)(std::string_view), std::string_view text)
{
    try {
        return read(text);
    } catch (const runtime::CalcFailure&) {
        return std::nullopt;
    }
}

} // namespace testsupport
