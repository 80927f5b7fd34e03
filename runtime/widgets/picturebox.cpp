// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/picturebox.h"

#include "runtime/widgets/drawnimage.h"
#include "runtime/widgets/focusframe.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QPainter>

namespace runtime {

QPixmap pictureForRatio(const QString& resource, qreal ratio)
{
    QPixmap picture;
    if (ratio == 1.0 || ratio == 2.0) {
        picture = QPixmap::fromImage(
            readDrawnImage(resource + (ratio == 2.0 ? QStringLiteral("@2x.image") : QStringLiteral(".image"))));
    } else {
        // The SVG image plug-in is loaded only here, on the screens that need it.
        QImageReader reader(resource + QStringLiteral(".svg"), "SVG");
        reader.setScaledSize(reader.size() * ratio);
        picture = QPixmap::fromImage(reader.read());
    }
    Q_ASSERT_X(!picture.isNull(), "pictureForRatio", qPrintable(resource));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QFrame(parent), m_resource(resource)
{
    // The classic two-pixel sunken border.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // What the picture does not cover shows the ordinary control colour, not the form's.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio)
        m_picture = pictureForRatio(m_resource, ratio);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), m_picture);
    // It is in the tab order, so it shows where the focus is, as a button does.
    if (hasFocus())
        drawFocusFrame(painter, rect().adjusted(4, 4, -5, -5), palette().color(QPalette::ButtonText));
}

QAccessibleInterface* pictureBoxInterface(PictureBox& box)
{
    return new QAccessibleWidget(&box, QAccessible::Graphic);
}

} // namespace runtime
