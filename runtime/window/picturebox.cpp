#include "runtime/window/picturebox.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>
#include <QPainter>

namespace runtime {

QImage readDrawnImage(const QString& resource)
{
    // The images are embedded uncompressed, so their bytes are read where they lie.
    const QResource file(resource);
    constexpr std::size_t kHeader = 2 * sizeof(quint32);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || static_cast<std::size_t>(file.size()) < kHeader)
        return {};
    const uchar* bytes = file.data();
    const auto width = qFromUnaligned<quint32>(bytes);
    const auto height = qFromUnaligned<quint32>(bytes + sizeof width);
    const std::size_t rowBytes = std::size_t{width} * 4;
    if (static_cast<std::size_t>(file.size()) != kHeader + rowBytes * height)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    // Copied row by row: the resource need not be aligned as pixels must be.
    for (quint32 y = 0; y < height; ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), bytes + kHeader + rowBytes * y, rowBytes);
    return image;
}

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
}

} // namespace runtime
