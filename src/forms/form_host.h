#pragma once

#include <QMarginsF>

class Form;

// What a window asks of the program it belongs to. The program decides where its windows go
// and when it is over; the form runtime only tells it when to look again.
class FormHost {
  public:
    // Places the window in the middle of the screen; positive offsets move it left and up.
    virtual void center_form(Form& form, double left_offset, double top_offset) = 0;
    // The frame and caption the desktop puts around the window, in twips.
    virtual QMarginsF frame_margins(Form& form) = 0;
    // A window was unloaded or hidden: the program checks, once the current event has been
    // handled, whether anything is left for the user.
    virtual void schedule_liveness_check() = 0;
    // Shows the form modal, transient for the window it was opened from, and returns once
    // it has been closed.
    virtual void run_modal(Form& form, Form& opener) = 0;

  protected:
    ~FormHost() = default;
};
