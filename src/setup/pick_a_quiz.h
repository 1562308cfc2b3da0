#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "bank/bank_file.h"
#include "forms/form.h"
#include "setup/options_rules.h"
#include "shell/test_state.h"

class OutboxSender;
class Program;

// The options screen: which quiz, how the test behaves, two presets, saving the options and
// starting the test.
class PickAQuiz : public Form {
  public:
    explicit PickAQuiz(Program& program);

    void focus_start();
    // Enables "Missed Questions Only" when the chosen quiz has missed questions to practise.
    void refresh_missed();
    // Offers the quizzes of the bank in use: the built-in four, or a bank file's by name.
    void show_bank();
    // The class's line: the class joined and how far its results got.
    void show_class();

    // A test of the last test's quiz, asking only its questions on `topic`, with the options
    // of the last test: "Practise This Topic" on the results by topic.
    void start_topic_test(const QString& topic);

    // What the controls show, and setting them all at once.
    OptionsState state();
    void set_state(const OptionsState& state);

  private:
    void build() override;
    void on_load() override;
    void on_unload() override;
    void apply_timer_rule();
    void save_settings();
    void start_test();
    // Puts the test of `quiz` in place and shows its first question: the quiz numbers in
    // `only` (a test of that kind), or the whole quiz when there are none.
    void begin_test(int quiz, const std::vector<int>& only, TestKind kind);
    void open_bank();
    // Reads a bank file off the window's thread with a busy pointer, the window answering
    // and Open Bank turned into Cancel; nothing when cancelled.
    std::optional<BankReading> read_in_background(const QString& file, const QString& cache_folder);
    int selected_quiz();
    void build_class_row();
    void join_class();
    void leave_the_class();

    struct Controls {
        std::array<Control*, 5> which_quiz;  // 1..4
        Control* answer_when_wrong;
        Control* answer_when_right;
        Control* random_questions;
        Control* random_answers;
        Control* timeron;
        Control* timeamount;
        Control* timeamountlabel;
        Control* VScroll1;
        Control* scoregraph;
        Control* backb;
        Control* Command1;
        Control* missed_only;
        Control* my_progress;
        Control* quiz_list;  // a bank file's quizzes, in place of the four option buttons
        Control* bank_label;
        Control* open_bank;
        Control* built_in_bank;
        Control* class_label;
        Control* join_class;
        Control* leave_class;
    } c_{};
    QPointer<OutboxSender> watched_sender_;  // whose changes the class's line follows
    bool store_silent_ = false;              // the class's store did not answer when joined
    bool told_class_problem_ = false;
    std::function<void()> cancel_reading_;  // while a bank file is read
    bool told_unreadable_ = false;          // the user hears once that the store could not be read
    int missed_count_ = 0;
    Controls& ui() {
        load();
        return c_;
    }
    Program& program;
};
