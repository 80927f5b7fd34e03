// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;

namespace runtime {

class QuantityBox;

// A quantity box as a screen reader meets it: an editable text, answered from the box
// alone, whose edits are the box's own steps.
QAccessibleInterface* quantityBoxInterface(QuantityBox& box);

} // namespace runtime
