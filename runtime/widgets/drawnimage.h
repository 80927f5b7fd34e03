// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace runtime {

// The image at `resource`, as the artwork tool draws it at build time: its width and height
// as 32-bit numbers, then its pixels as premultiplied 32-bit ARGB, in the machine's byte
// order. Nothing is decoded, and no image plug-in is opened, which reading a PNG would do.
// A null image when the resource is missing or short.
QImage readDrawnImage(const QString& resource);

} // namespace runtime
