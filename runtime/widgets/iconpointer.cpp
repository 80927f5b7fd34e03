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

// Whether the window's device pixel ratio may have changed with `event`: shown, or moved to
// another screen; and, from Qt 6.6 on, changed in place. On a fractional Wayland scale
// (sway on Debian 13, Qt 6.8) Qt attaches the pointer at 2 from the first frame, and the
// exact scale arrives some 13 ms later, telling the window only by
// QEvent::DevicePixelRatioChange (a window test changes a screen's ratio in place and
// checks that the pointer follows). Qt 6.4 has neither the event nor a fractional scale
// to follow.
bool mayChangeTheRatio(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal: return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange: return true;
#endif
    default: return false;
    }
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
        if (mayChangeTheRatio(*event))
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
