#include "forms/picture.h"

#include <QPaintEngine>
#include <QPainter>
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

void paint_artwork(QPainter& painter, const QRectF& target, const Artwork& artwork) {
    if (!artwork.draw || artwork.design_size.isEmpty() || target.isEmpty()) {
        return;
    }
    if (artwork.as_built && target.size() == QSizeF(artwork.design_size) &&
        on_whole_pixels(painter, target)) {
        const QImage built = artwork.as_built(device_pixel_ratio(painter));
        if (!built.isNull()) {
            painter.drawImage(target.topLeft(), built);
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
