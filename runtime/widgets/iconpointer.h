// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace runtime {

// Gives `window` the icon pointer, which Qt has no shape for: a small black square within a
// larger outlined white one, 16 device-independent pixels across with the hot spot in the
// middle. It is drawn at the pixel ratio of the screen the window is on, and again when the
// window moves to a screen of another ratio.
void setIconPointer(QWidget& window);

} // namespace runtime
