// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status or /proc/self/smaps_rollup, in KiB; -1 when there is none.
inline long procKiB(const char* file, const std::string& field)
{
    std::ifstream in(file);
    const std::string key = field + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

} // namespace bench
