#pragma once

class QStyle;

// The style of the program's check boxes and option buttons: the application's own, but with
// a box (or circle) as tall as the capital letters of the caption's font, never smaller than
// the desktop's own, drawn for the device's pixels. When a window grows and its fonts with it,
// the boxes grow in proportion and stay sharp at every display scale.
QStyle* tick_box_style();
