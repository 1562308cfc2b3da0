#include "forms/picture.h"

#include <QPainter>

void paint_artwork(QPainter& painter, const QRectF& target, const Artwork& artwork) {
    if (!artwork.draw || artwork.design_size.isEmpty() || target.isEmpty()) {
        return;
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
