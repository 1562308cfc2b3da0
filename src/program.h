#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <optional>

#include "bank/bank_file.h"
#include "bank/question_bank.h"
#include "base/random.h"
#include "class/recorder.h"
#include "class/sender.h"
#include "forms/platform.h"
#include "grading/finalscore.h"
#include "grading/theanswer.h"
#include "grading/topics.h"
#include "history/learner.h"
#include "progress/progress.h"
#include "question/quest.h"
#include "question/review.h"
#include "setup/bank_report.h"
#include "setup/diagram.h"
#include "setup/exhibit.h"
#include "setup/join_class.h"
#include "setup/pick_a_quiz.h"
#include "shell/about.h"
#include "shell/test_state.h"
#include "shell/welcome.h"

// The whole program: the bank, the shared values, the one random generator, the platform and
// one instance of every window. Windows reach each other and the shared values through it.
class Program : public FormHost {
  public:
    explicit Program(Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Brings up the welcome screen; from then on everything happens in window events.
    void start();

    // Places a window in the middle of the screen; positive offsets move it left and up.
    void center_form(Form& form, double left_offset = 0, double top_offset = 0) override;
    QMarginsF frame_margins(Form& form) override;

    // Unloads every window, ignoring whatever goes wrong on the way.
    void shutdown_windows();

    // The program ends when no window is loaded, and also when none is visible and no modal
    // window is open: nothing would be left for the user to work with. Checked once the
    // current event has been handled, so a handler may hide one window and show another.
    void schedule_liveness_check() override;
    bool modal_open() const { return modal_depth_ > 0; }
    // Ends the program at once.
    void end();
    // Shows the form modal, transient for the window it was opened from, and returns once
    // it has been closed.
    void run_modal(Form& form, Form& opener) override;
    // A message box of the program; like a modal window, it holds the test's time-out.
    void message_box(const QString& text, const QString& title);

    // Runs the program on a bank file's questions, or again on the built-in ones (nothing):
    // the bank, its name in the windows and its history follow.
    void use_bank(std::optional<OpenedBank> opened);
    // The product's texts and the name of the bank in use: what the welcome window shows.
    void fill_product_texts();
    // Fills the bank with the built-in questions, or those of the bank file in use, each with
    // its choices in its file's order again: on agreeing, before each test is chosen.
    void fill_bank();
    // The bank's name for windows: the test's title, or the bank file's name.
    const QString& bank_name() const { return info.test_title; }
    // A quiz as the windows name it: "Quiz #2", or a bank file's "NAME: QUIZ".
    QString quiz_title(int quiz) const;
    // With a class joined, every test from now on is reported to the class's record store, and
    // what waits is sent in the background; none: the class is left.
    void use_class(std::optional<JoinedClass> joined);

    Platform& platform;
    QuestionBank bank;
    std::optional<OpenedBank> opened_bank;  // the bank file in use; none: the built-in bank
    ProductInfo info;
    TestOptions options;
    TestRun run;
    RandomGenerator random;
    // The learner's history; its faults are told once, after the event that met them.
    LearnerHistory history;
    // The class joined, its statements and their sender; empty without a class.
    std::optional<JoinedClass> joined_class;
    std::unique_ptr<ClassRecorder> class_recorder;
    std::unique_ptr<OutboxSender> class_sender;

    Welcome welcome{*this};
    PickAQuiz pick_a_quiz{*this};
    Quest quest{*this};
    TheAnswer theanswer{*this};
    Exhibit exhibit{*this};
    Diagram diagram{*this};
    FinalScore finalscore{*this};
    About about1{*this};
    Progress progress{*this};
    BankReport bank_report{*this};
    Review review{*this};
    TopicResults topic_results{*this};
    JoinClass join_class{*this};

    // Every window, in the order the shutdown unloads them.
    std::array<Form*, 12> forms();

  private:
    void check_liveness();

    QObject events_;      // context of the queued checks: they die with the program
    QTimer class_timer_;  // looks for statements to send now and then
    int modal_depth_ = 0;
    bool check_pending_ = false;
    bool ended_ = false;
};
