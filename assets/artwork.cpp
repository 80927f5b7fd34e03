// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: turns the artwork sources into what the programs and their launchers
// load, so that no program parses an SVG, an XPM or a PNG while it starts.
//
//   artwork picture circuit.svg out.image out@2x.image
//       the picture at its own size and at twice it, for screens of pixel ratio 1 and 2
//   artwork icon icon.xpm out.image out@2x.image out.png
//       the window icon as it is, and with each pixel doubled for screens of pixel ratio 2
//       (the same picture, crisp, with no new detail); and for the launcher at 32 pixels,
//       as a PNG of the very same pixels
//   artwork launcher launcher.svg out-48.png out-64.png out-128.png out-256.png
//       the launcher's drawing at the sizes a desktop's menus, grids and software centres
//       show, each named by its size
//
// An .image file is the form runtime::readDrawnImage() takes: the width and the height as
// 32-bit numbers, then the pixels as premultiplied 32-bit ARGB, all in the byte order of
// the machine that builds (and so runs) the programs.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>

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

bool exportIcon(const QString& source, const QString& drawn, const QString& doubled, const QString& png)
{
    const QImage icon = QImage(source).convertToFormat(QImage::Format_ARGB32);
    return !icon.isNull() && writeImage(icon, drawn)
        && writeImage(icon.scaled(icon.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation), doubled)
        && icon.save(png, "PNG");
}

// `paths` end in "-<size>.png".
bool renderLauncher(const QString& source, const QStringList& paths)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return false;
    for (const QString& path : paths) {
        bool isNumber = false;
        const int size = path.section(u'-', -1).section(u'.', 0, 0).toInt(&isNumber);
        if (!isNumber || size <= 0)
            return false;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(path, "PNG"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The SVG's text needs fonts, and fonts need an application; no window is shown. Its
    // own runtime folder, so that Qt does not warn that a build machine has none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeDir; // made private to its owner, as the folder must be
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool ok =
        (arguments.size() == 5 && arguments[1] == "picture" && renderPicture(arguments[2], arguments[3], arguments[4]))
        || (arguments.size() == 6 && arguments[1] == "icon"
            && exportIcon(arguments[2], arguments[3], arguments[4], arguments[5]))
        || (arguments.size() > 3 && arguments[1] == "launcher" && renderLauncher(arguments[2], arguments.mid(3)));
    if (!ok) {
        std::fprintf(stderr,
            "usage: artwork picture circuit.svg out.image out@2x.image\n"
            "       artwork icon icon.xpm out.image out@2x.image out.png\n"
            "       artwork launcher launcher.svg out-<size>.png...\n");
        return 1;
    }
    return 0;
}
