// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where a calculator's controls are, as its description places them, for the
// end-to-end tests, which click them and read their pixels: one JSON object of
// name: [left, top, width, height], in twips. Built for each calculator, with its
// description's header and name (add_control_places in tests/CMakeLists.txt).
#include CONTROL_PLACES_HEADER

#include <cstdio>

int main()
{
    const runtime::FormDescription& form = CONTROL_PLACES_DESCRIPTION.form;
    std::printf("{");
    const char* separator = "";
    for (const runtime::ControlDescription& control : form.controls) {
        std::printf("%s\"%s\": [%d, %d, %d, %d]", separator, control.name, control.left, control.top, control.width,
            control.height);
        separator = ", ";
    }
    std::printf("}\n");
    return 0;
}
