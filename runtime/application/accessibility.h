// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told about the calculators, beyond what Qt tells it by itself.
namespace runtime {

// Installs, once per process, the factory of the accessible faces that the calculators'
// widgets give themselves, each told apart by its type: a calculator's window is a window
// (not a filler), a picture box an image, a quantity box the editable text of
// quantityboxaccessible.h, an announcer a notification, and a message box's label is not
// read (messagebox.h). Qt keeps the interface it first makes for a widget, so this runs
// before any window is made: setUpApplication() calls it.
void installAccessibleInterfaces();

} // namespace runtime
