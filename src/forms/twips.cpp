/*
 * Converts twips to whole pixels by the primary screen's logical horizontal resolution, at 1440
 * twips per inch.
 */
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double twips_per_pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // At 96 dpi this gives 15 twips per pixel; 15 is also used when there is no screen or no
    // usable resolution. Example: 1500 twips gives 100 pixels.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int to_pixels(double twips) {
    return int(std::lround(twips / twips_per_pixel()));
}
