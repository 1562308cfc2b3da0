#pragma once

#include <array>
#include <vector>

#include "forms/form.h"
#include "history/store.h"

class PlotView;
class Program;

// "My Progress": for the quiz chosen in it, the scores of every test (those cut short too) as
// a plot and as a list, its weakest topics, the questions missed most often (each can be opened in
// the answer window), the totals, the export of the whole history and forgetting it. Modal, over
// the window it was opened from.
class Progress : public Form {
  public:
    explicit Progress(Program& program);

    // Shows the history of `quiz` over `opener` and returns once it is closed.
    void open(int quiz, Form& opener);
    // Fills the window for the quiz chosen in it.
    void show_quiz(int quiz);
    PlotView* plot() const { return plot_; }

  private:
    void build() override;
    void review_missed();
    void export_history();
    void forget();

    struct Controls {
        std::array<Control*, 5> which_quiz;  // 1..4
        Control* quiz_name;                  // in their place for a bank file
        Control* plot_box;
        Control* attempts;
        Control* totals;
        Control* weakest;  // the quiz's three weakest topics
        Control* missed;
        Control* view;
        Control* export_button;
        Control* forget;
        Control* close;
    } c_{};
    PlotView* plot_ = nullptr;
    int quiz_ = 1;
    std::vector<QuestionHistory> missed_;
    Program& program;
};
