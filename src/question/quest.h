#pragma once

#include <array>

#include "forms/form.h"
#include "grading/rules.h"
#include "question/layout.h"

class Program;

// The question screen: one question of the running test at a time, its choices or a box to
// type in, the clue, exhibit and diagram buttons, and the live score panel.
class Quest : public Form {
  public:
    explicit Quest(Program& program);

    // Moves the test on by one position and shows that question, or ends the test past the
    // last one.
    void show_quest();

    // What grading and scoring read from and write to the screen.
    ChoiceBoxes choice_boxes();
    QString typed_text();
    void focus_typing();
    void focus_next();
    double gauge_frame_height();
    void show_score(const QString& score, const QString& percent, float wrong_height);
    // The score panel for the tally: captions and the red bar.
    void show_tally(const Tally& tally);

    static QString design_caption();
    // The caption of the built-in bank's tests, or one that names the bank file.
    QString test_caption() const;

    // Timer1's tick: the minutes left of a timed test in the caption, and its end on time.
    void timer_tick();

    // For the review screen: whether the question on screen holds an answer yet, a move to
    // another position of the test, and the end of the test as Quit Test ends it.
    bool answered_on_screen();
    void open_position(int position);
    void quit_test();

  private:
    void build() override;
    void on_load() override;
    void on_unload() override;
    void on_resize() override;

    void next_clicked();
    void back_clicked();
    void quit_clicked();
    void mark_clicked();
    // Hands the answer on the screen to grading and shows the new score.
    void grade_answer();
    void show_diagram(int slot);
    void show_exhibit(int slot);
    void close_side_windows();
    // Keyboard order and what screen readers hear (quest_access.cpp).
    void set_up_keyboard();
    void let_answer_texts_tick();
    void tell_question();
    void show_wrong_bar();

    struct Controls {
        Control* Q1;
        std::array<Control*, 7> Qchoice;  // 1..6
        std::array<Control*, 7> abox;     // 1..6
        Control* typestuff;
        Control* Directions;
        Control* cluebutton;
        Control* quitquiz;
        std::array<Control*, 4> diagrambutton;  // 1..3
        std::array<Control*, 4> exhibitbutton;  // 1..3
        Control* backbutton;
        Control* NextButton;
        Control* question_number;
        Control* Gauge1;
        Control* the_gauge;
        Control* Percent_Right;
        Control* Label2;
        Control* score;
        Control* qid;
        Control* Timer1;
        Control* mark_review;
        Control* review;
    } c_{};
    Controls& ui() {
        load();
        return c_;
    }
    LayoutTable layout_;
    bool expiring_ = false;
    bool scored_ = false;  // the score panel has shown a grading
    Program& program;
};
