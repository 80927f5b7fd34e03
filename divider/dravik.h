// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"

// Dravik, as data: its form, its error message and voltage warning, and each button's
// calculation in DividerSolver with the boxes it reads and the box it writes; the warning
// comes first when the outcome carries it.
namespace dravik {

extern const runtime::CalculatorDescription Dravik;

} // namespace dravik
