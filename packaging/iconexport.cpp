// Build-time tool: turns a window icon (an XPM) into the launcher icons, a PNG of the same
// pixels and a scalable SVG drawn from them, one square per pixel, so that the launcher
// shows the very picture of the window at any size.
//   iconexport icon.xpm out.png out.svg
#include <QFile>
#include <QColor>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconexport icon.xpm out.png out.svg\n");
        return 2;
    }
    const QImage icon = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "iconexport: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }

    QFile svg(QString::fromLocal8Bit(argv[3]));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconexport: cannot write %s\n", argv[3]);
        return 1;
    }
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
    return 0;
}
