#pragma once

#include <array>

#include "forms/form.h"
#include "grading/rules.h"

class Program;

// The results screen: totals, the percentage bar, a verdict and the list of the test's
// questions, any of which can be reviewed in the answer window.
class FinalScore : public Form {
  public:
    explicit FinalScore(Program& program);

    // Refills the list from the selected filter.
    void calc_list();

  private:
    void build() override;
    void on_load() override;
    void on_unload() override;
    void review_selected();
    // Keyboard order and what screen readers hear.
    void set_up_keyboard(Control* view, Control* quit);
    void tell_results();

    struct Controls {
        Control* Label4;
        Control* total_score;
        Control* right_score;
        Control* rig;
        Control* tot;
        Control* per;
        std::array<Control*, 3> captions;  // "Total Right:", "Total Questions:", "Your Score:"
        std::array<Control*, 3> whichq;
        Control* List1;
        Control* progress_line;  // this score beside the learner's earlier ones
        Control* bank_line;      // the bank file and quiz of the test
        Control* my_progress;
        Control* by_topic;
    } c_{};
    Controls& ui() {
        load();
        return c_;
    }
    Program& program;
};
