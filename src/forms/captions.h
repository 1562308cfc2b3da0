#pragma once

class QWidget;

// A caption (label, button, check box, option button) that would be cut, by its own box or
// by the edge of the window or frame it sits in, is drawn just narrow enough to be read whole:
// the same face and size, condensed. A caption with room to spare is drawn as designed. The
// control's place and size stay those of the design.
void fit_caption(QWidget* caption);
