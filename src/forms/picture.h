#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// A picture the program draws itself, so that no image file has to ship. It is drawn in its
// design size and stretched to whatever size it is shown at, always at the resolution of the
// device it is painted on: at every display scale it is as sharp as the text beside it.
struct Artwork {
    QSize design_size;
    void (*draw)(QPainter& painter) = nullptr;
    // The picture as drawn ahead for a screen of the given device pixel ratio, shown as it is
    // when shown in its design size; a null image where it has to be drawn.
    QImage (*as_built)(double ratio) = nullptr;
};

// Draws the picture stretched to the target rectangle.
void paint_artwork(QPainter& painter, const QRectF& target, const Artwork& artwork);
