// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/focusframe.h"

#include <QPainter>

namespace runtime {

void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour)
{
    // Each dot is a square of one device-independent pixel, so that the painter scales it
    // to the screen: a dashed pen, scaled so, comes out as a solid line.
    const auto dot = [&](int x, int y) { painter.fillRect(QRect(x, y, 1, 1), colour); };
    for (int x = area.left(); x <= area.right(); x += 2) {
        dot(x, area.top());
        dot(x, area.bottom());
    }
    for (int y = area.top() + 2; y < area.bottom(); y += 2) {
        dot(area.left(), y);
        dot(area.right(), y);
    }
}

} // namespace runtime
