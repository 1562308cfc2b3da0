#pragma once

#include <vector>

#include "forms/form.h"
#include "grading/topic_rules.h"

class Program;

// Results by topic: a chart of the test's topics, weakest first, the same rows as a list for
// keyboard and screen-reader users, and a test of the chosen topic's questions.
class TopicResults : public Form {
  public:
    explicit TopicResults(Program& program);

    // Shown over the results screen; a chosen topic's test starts once it is closed.
    void open(Form& opener);

    const std::vector<TopicRow>& rows() const { return rows_; }

  private:
    void build() override;
    void on_load() override;
    void draw_chart();
    void practise_selected();

    struct Controls {
        Control* chart;
        Control* topics;
        Control* practise;
        Control* Closeb;
    } c_{};
    std::vector<TopicRow> rows_;
    QString chosen_;
    Program& program;
};
