#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <vector>

class QPainter;

// A picture drawn ahead and kept in the program's data, at most 65,535 pixels wide. Each row is
// a list of pairs of runs: so many pixels as in the row above (a row of zeros above the first),
// then so many pixels of its own, taken in turn from `pixels`, until the row is full. It is
// painted a few rows at a time, so that its pixels are never all in memory at once.
struct StoredPicture {
    QSize size;
    const std::uint16_t* runs = nullptr;
    const QRgb* pixels = nullptr;
};

// The runs and pixels of an image's rows, as a StoredPicture keeps them.
struct StoredRows {
    std::vector<std::uint16_t> runs;
    std::vector<QRgb> pixels;
};
StoredRows stored_rows_of(const QImage& image);

// Paints the stored picture with its top left corner at the given point, unscaled.
void paint_stored_picture(QPainter& painter, QPoint at, const StoredPicture& picture);

// A picture the program draws itself, so that no image file has to ship. It is drawn in its
// design size and stretched to whatever size it is shown at, always at the resolution of the
// device it is painted on: at every display scale it is as sharp as the text beside it.
struct Artwork {
    QSize design_size;
    void (*draw)(QPainter& painter) = nullptr;
    // The picture as drawn ahead for a screen of the given device pixel ratio, shown as it is
    // when shown in its design size; none where it has to be drawn.
    const StoredPicture* (*as_built)(double ratio) = nullptr;
};

// Draws the picture stretched to the target rectangle.
void paint_artwork(QPainter& painter, const QRectF& target, const Artwork& artwork);
