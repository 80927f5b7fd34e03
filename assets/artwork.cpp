// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: turns the artwork sources into what the programs and their launchers
// load, so that no program parses an SVG, an XPM or a PNG while it starts.
//
//   artwork picture circuit.svg out.image out@2x.image
//       the picture at its own size and at twice it, for screens of pixel ratio 1 and 2
//   artwork icon icon.xpm out.image out.png out.svg
//       the window icon as it is, and for the launcher as a PNG of the same pixels and as
//       a scalable SVG drawn from them, one square per pixel, so that a launcher shows the
//       window's very icon at any size
//
// An .image file is the form runtime::readDrawnImage() takes: the width and the height as
// 32-bit numbers, then the pixels as premultiplied 32-bit ARGB, all in the byte order of
// the machine that builds (and so runs) the programs.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeImage(const QImage& image, const QString& path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const quint32 size[2] = {static_cast<quint32>(pixels.width()), static_cast<quint32>(pixels.height())};
    file.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y)
        file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return file.error() == QFile::NoError;
}

bool renderPicture(const QString& source, const QString& single, const QString& doubled)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return false;
    for (const auto& [path, ratio] : {std::pair{single, 1}, std::pair{doubled, 2}}) {
        QImage image(renderer.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!writeImage(image, path))
            return false;
    }
    return true;
}

bool exportIcon(const QString& source, const QString& drawn, const QString& png, const QString& svgPath)
{
    const QImage icon = QImage(source).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull() || !writeImage(icon, drawn) || !icon.save(png, "PNG"))
        return false;
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\"" << icon.height()
        << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height() << "\" shape-rendering=\"crispEdges\">\n";
    // One rectangle per run of equal pixels in a row keeps the file small.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb pixel = icon.pixel(x, y);
            int run = 1;
            while (x + run < icon.width() && icon.pixel(x + run, y) == pixel)
                ++run;
            if (qAlpha(pixel) > 0)
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run << "\" height=\"1\" fill=\""
                    << QColor(pixel).name() << "\"/>\n";
            x += run;
        }
    }
    out << "</svg>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The SVG's text needs fonts, and fonts need an application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool ok =
        (arguments.size() == 5 && arguments[1] == "picture" && renderPicture(arguments[2], arguments[3], arguments[4]))
        || (arguments.size() == 6 && arguments[1] == "icon"
            && exportIcon(arguments[2], arguments[3], arguments[4], arguments[5]));
    if (!ok) {
        std::fprintf(stderr, "usage: artwork picture circuit.svg out.image out@2x.image\n"
                             "       artwork icon icon.xpm out.image out.png out.svg\n");
        return 1;
    }
    return 0;
}
