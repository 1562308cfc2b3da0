#pragma once

#include <QFont>
#include <QString>

// A font the designs name ("MS Sans Serif", "Arial", "Courier New"), as the desktop draws it.
QFont design_font(const QString& family, double points, bool bold);

// Makes the designs' dialog face the program's default font, once, before its first window is
// built; message boxes, file dialogs, menus and tool tips keep the desktop's own font.
void use_dialog_font();

// The desktop's own font, in which the program draws its charts.
QFont desktop_font();
