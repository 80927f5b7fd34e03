// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/iconpointer.h"

#include "runtime/platform/x11.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace runtime {
namespace {

constexpr int kSide = 16; // device-independent pixels

QCursor iconPointerForRatio(qreal ratio)
{
    const int side = static_cast<int>(std::lround(kSide * ratio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2.5, 2.5, 11, 11));
    painter.fillRect(QRectF(6, 6, 4, 4), Qt::black);
    painter.end();
    // QCursor takes the hot spot in device-independent pixels, and the Wayland plug-in reads
    // it so; the X11 plug-in hands the pixmap and the hot spot to the server as they are,
    // so there the hot spot must be in the pixmap's own pixels.
    const bool devicePixels = x11::isPlatform();
    const int hotSpot = devicePixels ? side / 2 : kSide / 2;
    return QCursor(pixmap, hotSpot, hotSpot);
}

class IconPointer : public QObject {
public:
    explicit IconPointer(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
        update();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            update();
        return false;
    }

private:
    void update()
    {
        const qreal ratio = m_window.devicePixelRatioF();
        if (ratio == m_ratio)
            return;
        m_ratio = ratio;
        m_window.setCursor(iconPointerForRatio(ratio));
    }

    QWidget& m_window;
    qreal m_ratio = 0;
};

} // namespace

void setIconPointer(QWidget& window)
{
    new IconPointer(window); // a child of the window, gone with it
}

} // namespace runtime
