#include "runtime/window/picturebox.h"

#include <QPainter>

namespace runtime {

PictureBox::PictureBox(const QString& resource, QWidget* parent)
    : QFrame(parent), m_picture(resource)
{
    Q_ASSERT_X(m_picture.isValid(), "PictureBox", qPrintable(resource));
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
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    m_picture.render(&painter, QRectF(inside.topLeft(), m_picture.defaultSize()));
}

} // namespace runtime
