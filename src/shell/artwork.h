#pragma once

#include <QIcon>

#include "forms/picture.h"

// The program's own pictures.

Artwork banner_picture();
Artwork side_picture();

// The program's icon, the same pictures the desktop shows in its menu.
QIcon program_icon();

class QWidget;

// Gives every window the program's icon once `first_window` has painted itself: decoding the
// icon at each size would otherwise hold up the first window, which does not need it to appear.
void set_program_icon_once_shown(QWidget& first_window);
