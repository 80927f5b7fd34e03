// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/drawnimage.h"

#include <QResource>
#include <QtEndian>

#include <cstring>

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

} // namespace runtime
