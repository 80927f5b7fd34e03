// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/form/calculatordescription.h"

// Tessel, as data: its form Calvorn, its error message, and each button's calculation in
// ParallelSolver with the boxes it reads and the box it writes.
namespace tessel {

extern const runtime::CalculatorDescription Calvorn;

} // namespace tessel
