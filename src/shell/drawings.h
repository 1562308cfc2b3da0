#pragma once

#include <QSize>

class QPainter;
struct StoredPicture;

// The program's own pictures as drawn in their design size. They need nothing but the painter
// and the fonts, so that the build can draw them too.

inline constexpr QSize banner_size(611, 201);
void draw_banner(QPainter& painter);

inline constexpr QSize side_band_size(41, 433);
void draw_side_band(QPainter& painter);

// The banner as the build drew it for a screen of this device pixel ratio, on white; none for
// a ratio the build did not draw it for, or when the build lacked its fonts.
const StoredPicture* banner_as_built(double ratio);
