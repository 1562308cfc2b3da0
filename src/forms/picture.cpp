#include "forms/picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The pixels per design pixel of what the painter paints on: a widget's painter paints on the
// window's back buffer, or on whatever the widget is rendered into.
double device_pixel_ratio(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return (engine && engine->paintDevice() ? engine->paintDevice() : painter.device())
        ->devicePixelRatio();
}

// Whether the painter puts the target's corner on a whole pixel of its device, unturned and
// unstretched: a picture of the device's pixels then lands on them one for one.
bool on_whole_pixels(const QPainter& painter, const QRectF& target) {
    if (painter.worldTransform().type() > QTransform::TxTranslate) {
        return false;
    }
    const QPointF corner =
        painter.worldTransform().map(target.topLeft()) * device_pixel_ratio(painter);
    return corner.x() == std::round(corner.x()) && corner.y() == std::round(corner.y());
}

}  // namespace

StoredRows stored_rows_of(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Q_ASSERT(rgb.width() <= 0xffff);
    StoredRows rows;
    // Above the first row is a row of zeros, which no pixel of an opaque image equals.
    const std::vector<QRgb> nothing(std::size_t(rgb.width()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const QRgb* above =
            y == 0 ? nothing.data() : reinterpret_cast<const QRgb*>(rgb.constScanLine(y - 1));
        for (int x = 0; x < rgb.width();) {
            const int from = x;
            while (x < rgb.width() && line[x] == above[x]) {
                ++x;
            }
            const int own = x;
            while (x < rgb.width() && line[x] != above[x]) {
                rows.pixels.push_back(line[x++]);
            }
            rows.runs.push_back(std::uint16_t(own - from));
            rows.runs.push_back(std::uint16_t(x - own));
        }
    }
    return rows;
}

void paint_stored_picture(QPainter& painter, QPoint at, const StoredPicture& picture) {
    // Line 0 holds the row above the strip's first row.
    constexpr int strip_rows = 16;
    const int width = picture.size.width();
    QImage strip(width, strip_rows + 1, QImage::Format_RGB32);
    strip.fill(0);
    const std::uint16_t* run = picture.runs;
    const QRgb* own = picture.pixels;
    for (int top = 0; top < picture.size.height(); top += strip_rows) {
        const int rows = std::min(strip_rows, picture.size.height() - top);
        for (int k = 1; k <= rows; ++k) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(k));
            const auto* above = reinterpret_cast<const QRgb*>(strip.constScanLine(k - 1));
            for (int x = 0; x < width;) {
                const int same = *run++;
                const int mine = *run++;
                std::copy_n(above + x, same, line + x);
                x += same;
                std::copy_n(own, mine, line + x);
                own += mine;
                x += mine;
            }
        }
        painter.drawImage(at + QPoint(0, top), strip, QRect(0, 1, width, rows));
        std::copy_n(strip.constScanLine(rows), strip.bytesPerLine(), strip.scanLine(0));
    }
}

void paint_artwork(QPainter& painter, const QRectF& target, const Artwork& artwork) {
    if (!artwork.draw || artwork.design_size.isEmpty() || target.isEmpty()) {
        return;
    }
    if (artwork.as_built && target.size() == QSizeF(artwork.design_size) &&
        on_whole_pixels(painter, target)) {
        if (const StoredPicture* built = artwork.as_built(device_pixel_ratio(painter))) {
            paint_stored_picture(painter, target.topLeft().toPoint(), *built);
            return;
        }
    }
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / artwork.design_size.width(),
                  target.height() / artwork.design_size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    artwork.draw(painter);
    painter.restore();
}
