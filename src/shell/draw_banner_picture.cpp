// Draws the welcome window's banner once, at the build, for a screen without scaling, and
// writes its pixels as C++ data: the first window shows them at once, where drawing the banner
// would load three faces of its own and lay out their large letters. Other scales draw it.
//   draw_banner_picture banner_picture.cpp       (QT_QPA_PLATFORM=offscreen)
// Without the banner's fonts it writes no picture, and the program draws the banner itself.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

#include "forms/picture.h"
#include "shell/drawings.h"

namespace {

QByteArray pixels_source(const QImage& image) {
    QByteArray out = "alignas(16) const std::uint32_t pixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out += (x % 8 == 0 ? "\n    " : " ") + QByteArray::number(line[x], 16).prepend("0x") +
                   "u,";
        }
    }
    return out + "\n};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: draw_banner_picture OUTPUT.cpp\n", stderr);
        return 2;
    }
    const QStringList families = QFontDatabase::families();
    const bool fonts = families.contains(QLatin1String("Liberation Sans")) &&
                       families.contains(QLatin1String("Liberation Mono"));
    QByteArray source =
        "// Written by draw_banner_picture at the build: the banner as drawn at a scale of 1.\n"
        "#include <QImage>\n#include <cstdint>\n\n#include \"shell/drawings.h\"\n\n";
    if (fonts) {
        // As the welcome window paints it: on the window's white, drawn to its own size.
        QImage image(banner_size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint_artwork(painter, QRectF(QPointF(0, 0), banner_size), {banner_size, draw_banner});
        painter.end();
        source += "namespace {\n" + pixels_source(image) +
                  "}  // namespace\n\n"
                  "QImage banner_as_built(double ratio) {\n"
                  "    if (ratio != 1) {\n        return {};\n    }\n"
                  "    return QImage(reinterpret_cast<const uchar*>(pixels), banner_size.width(),\n"
                  "                  banner_size.height(), banner_size.width() * 4,\n"
                  "                  QImage::Format_RGB32);\n}\n";
    } else {
        std::fputs("draw_banner_picture: no Liberation fonts: the program draws the banner\n",
                   stderr);
        source += "QImage banner_as_built(double) {\n    return {};\n}\n";
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "draw_banner_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
