#pragma once

#include <QIcon>

#include "forms/picture.h"

// The program's own pictures.

Artwork banner_picture();
Artwork side_picture();

// The program's icon, the same pictures the desktop shows in its menu.
QIcon program_icon();
