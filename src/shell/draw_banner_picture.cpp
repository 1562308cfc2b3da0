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

template <typename Number>
QByteArray array_source(const char* declaration, const std::vector<Number>& numbers) {
    QByteArray out = declaration;
    out += " = {";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out +=
            (i % 8 == 0 ? "\n    " : " ") + QByteArray::number(numbers[i], 16).prepend("0x") + "u,";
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
        "#include <cstdint>\n\n#include \"forms/picture.h\"\n#include \"shell/drawings.h\"\n\n";
    if (fonts) {
        // As the welcome window paints it: on the window's white, drawn to its own size.
        QImage image(banner_size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint_artwork(painter, QRectF(QPointF(0, 0), banner_size), {banner_size, draw_banner});
        painter.end();
        const StoredRows rows = stored_rows_of(image);
        source += "namespace {\n" + array_source("const std::uint16_t runs[]", rows.runs) +
                  array_source("const QRgb pixels[]", rows.pixels) +
                  "const StoredPicture picture{banner_size, runs, pixels};\n"
                  "}  // namespace\n\n"
                  "const StoredPicture* banner_as_built(double ratio) {\n"
                  "    return ratio == 1 ? &picture : nullptr;\n}\n";
    } else {
        std::fputs("draw_banner_picture: no Liberation fonts: the program draws the banner\n",
                   stderr);
        source += "const StoredPicture* banner_as_built(double) {\n    return nullptr;\n}\n";
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "draw_banner_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
