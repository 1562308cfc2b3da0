#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn at run time so that no image file has to ship.
QPixmap banner_picture();
QPixmap side_picture();
QIcon program_icon();
