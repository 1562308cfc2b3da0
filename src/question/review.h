#pragma once

#include <array>
#include <vector>

#include "forms/form.h"
#include "question/review_rules.h"

class Program;

// The review screen of a running test: every question in order, answered or not, marked or
// not, filtered by what is left to do. It opens a question on the question screen or ends
// the test; the time limit keeps running while it is open.
class Review : public Form {
  public:
    explicit Review(Program& program);

    // Shows the review over the question screen and, once it is closed, does what was chosen.
    void open();

    // The entries shown, in the list's order, for what the list shows.
    const std::vector<ReviewEntry>& shown() const { return shown_; }

  private:
    void build() override;
    void on_load() override;
    void fill_list();
    void open_current();
    void end_test();

    struct Controls {
        std::array<Control*, 3> filter;  // all, unanswered, marked
        Control* entries;
        Control* open_question;
        Control* end_test;
        Control* Closeb;
    } c_{};
    Controls& ui() {
        load();
        return c_;
    }
    std::vector<ReviewEntry> all_;
    std::vector<ReviewEntry> shown_;
    int chosen_ = 0;  // the position to open once the window is closed
    bool ending_ = false;
    Program& program;
};
