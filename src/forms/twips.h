#pragma once

// Converts the program's layout unit, the twip (1/1440 inch), to device pixels with the
// screen's logical resolution, and back.
double twips_per_pixel();
int to_pixels(double twips);
