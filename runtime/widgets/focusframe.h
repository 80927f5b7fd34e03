// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QPainter;
class QRect;

namespace runtime {

// The classic dotted frame of a control that has the focus, on the pixels at the edges of
// `area`. Its dots and its line are one device-independent pixel, so that it is as plain
// on a screen of ratio 2 as on one of ratio 1.
void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour);

} // namespace runtime
