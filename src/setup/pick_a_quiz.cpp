/*
 * Runs the options screen, where a quiz and its test settings are chosen and a test is started.
 * The controls are built once in build. The settings travel as an OptionsState: state reads it
 * from the controls, and set_state writes it back and reapplies the timer rule. The presets and
 * the stored options both pass through these two. on_load reseeds the random source, applies the
 * settings store and shows the bank and class rows. start_test and start_topic_test both end in
 * begin_test, which builds the question order, marks the quiz's bank entries as in the test,
 * records the start and hands over to the question window.
 */
#include "setup/pick_a_quiz.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "base/numbers.h"
#include "forms/access.h"
#include "grading/topic_rules.h"
#include "program.h"

void PickAQuiz::build() {
    design(8100, 4980, Border::fixed_single, QStringLiteral("Start the QUIZ"));
    // frame and check are shorthands for add with a narrow-string name and caption; check takes
    // its container first, and missed_only passes nullptr there.
    auto frame = [this](const char* name, double l, double t, double w, double h,
                        const char* text) {
        return add(ControlKind::frame, QLatin1String(name), l, t, w, h, QLatin1String(text));
    };
    auto check = [this](Control* in, const char* name, double l, double t, double w, double h,
                        const char* text) {
        return add(ControlKind::check_box, QLatin1String(name), l, t, w, h, QLatin1String(text),
                   in);
    };

    Control* frame1 = frame("Frame1", 120, 120, 2295, 2655, "Which Quiz");
    // The option buttons sit 600 units apart, and the fourth is a little wider; which_quiz is used
    // only at indexes 1..4.
    for (int q = 1; q <= 4; ++q) {
        Control* option = add(ControlKind::option_button, QStringLiteral("which_quiz(%1)").arg(q),
                              120, 360 + (q - 1) * 600, q == 4 ? 1455 : 1335, 375,
                              QStringLiteral("Quiz #%1").arg(q), frame1);
        option->set_font(QStringLiteral("MS Sans Serif"), 12, true);
        c_.which_quiz[std::size_t(q)] = option;
    }
    // selected_quiz reads this list instead of the option buttons when the bank is not the
    // built-in one; the list starts hidden.
    c_.quiz_list =
        add(ControlKind::list_box, QStringLiteral("quiz_list"), 120, 300, 2055, 2235, {}, frame1);
    c_.quiz_list->set_accessible_name(QStringLiteral("Which Quiz"));
    c_.quiz_list->set_visible(false);
    Control* frame2 = frame("Frame2", 2520, 120, 2055, 1335, "Show correct answers");
    add(ControlKind::label, QStringLiteral("Label1"), 120, 240, 1575, 375,
        QStringLiteral("when I answer:"), frame2);
    c_.answer_when_wrong = check(frame2, "answer_when_wrong", 120, 480, 1095, 375, "Wrong");
    c_.answer_when_right = check(frame2, "answer_when_right", 120, 840, 1335, 375, "Right");
    Control* frame3 = frame("Frame3", 2520, 1560, 2055, 1095, "Randomize");
    c_.random_questions = check(frame3, "random_questions", 120, 240, 1095, 375, "Questions");
    c_.random_answers = check(frame3, "random_answers", 120, 600, 1095, 375, "Answers");
    Control* timed = frame("timed", 2520, 2760, 2055, 1095, "Timer Options");
    c_.timeron = check(timed, "timeron", 120, 240, 1335, 255, "Timed Test");
    c_.timeamount = add(ControlKind::text_box, QStringLiteral("timeamount"), 720, 600, 375, 240,
                        QStringLiteral("30"), timed);
    c_.timeamount->set_border(false);
    c_.timeamount->as<QLineEdit>()->setAlignment(Qt::AlignCenter);
    c_.timeamount->set_accessible_name(QStringLiteral("Minutes"));
    c_.timeamountlabel = add(ControlKind::label, QStringLiteral("timeamountlabel"), 1200, 600, 615,
                             255, QStringLiteral("min."), timed);
    c_.VScroll1 = add(ControlKind::scroll_bar, QStringLiteral("VScroll1"), 3000, 3360, 255, 255);
    auto* spinner = c_.VScroll1->as<QScrollBar>();
    // The box shows 200 minus the bar's position. The starting value 170 gives 30 minutes,
    // matching the box's first text; position 0 gives 200 and position 199 gives 1.
    spinner->setRange(0, 199);
    spinner->setSingleStep(1);
    spinner->setPageStep(1);
    spinner->setValue(170);
    c_.VScroll1->set_accessible_name(QStringLiteral("Minutes spinner"));
    // Its position counts down from the top; a screen reader hears the minutes in the box.
    auto* reported = c_.VScroll1->as<SpinnerBar>();
    reported->shown_value = [this] { return text_value(c_.timeamount->text()); };
    // The reported range 1..200 is 200 minus the bar's range of 199..0.
    reported->minimum_shown = 1;
    reported->maximum_shown = 200;
    Control* other = frame("Othe", 120, 2880, 2295, 975, "Other Options");
    c_.scoregraph = check(other, "scoregraph", 240, 240, 1575, 375, "Live Scoring");
    c_.backb = check(other, "backb", 240, 600, 1335, 255, "Back Button");
    c_.Command1 = add(ControlKind::button, QStringLiteral("Command1"), 5160, 720, 2655, 1095,
                      QStringLiteral("Start the Quiz"));
    c_.Command1->set_font(QStringLiteral("MS Sans Serif"), 13.5, true);
    Control* simulator = add(ControlKind::button, QStringLiteral("Command2"), 5280, 2520, 2055, 375,
                             QStringLiteral("Simulator Mode"));
    Control* learning = add(ControlKind::button, QStringLiteral("restore_defaults"), 5280, 3000,
                            2055, 375, QStringLiteral("Default (Learning) Mode"));
    Control* save = add(ControlKind::button, QStringLiteral("savesettings"), 5280, 3480, 2055, 375,
                        QStringLiteral("Save Settings"));
    // The learner's own history: under the start button the test of what was missed last
    // time, above it the window that shows the history.
    c_.missed_only = check(nullptr, "missed_only", 5160, 1920, 2895, 375, "Missed Questions Only");
    c_.my_progress = add(ControlKind::button, QStringLiteral("my_progress"), 5280, 240, 2055, 375,
                         QStringLiteral("My &Progress"));
    // Under it all, the bank the quizzes come from: the built-in one or a file of questions.
    c_.bank_label = add(ControlKind::label, QStringLiteral("bank_label"), 120, 4050, 4935, 255, {});
    c_.bank_label->set_font(QStringLiteral("MS Sans Serif"), 8.25, true);
    c_.open_bank = add(ControlKind::button, QStringLiteral("open_bank"), 5160, 3990, 1335, 375,
                       QStringLiteral("Open &Bank…"));
    c_.built_in_bank = add(ControlKind::button, QStringLiteral("built_in_bank"), 6600, 3990, 1380,
                           375, QStringLiteral("B&uilt-in Bank"));
    // Last, where the results go beyond this computer.
    build_class_row();
    // The spinner lies over the timer frame, as designed.
    c_.VScroll1->widget()->raise();
    // Column by column, as the frames are read.
    set_tab_chain(
        {c_.which_quiz[1],     c_.which_quiz[2],    c_.which_quiz[3],  c_.which_quiz[4],
         c_.quiz_list,         c_.scoregraph,       c_.backb,          c_.answer_when_wrong,
         c_.answer_when_right, c_.random_questions, c_.random_answers, c_.timeron,
         c_.timeamount,        c_.VScroll1,         c_.my_progress,    c_.Command1,
         c_.missed_only,       simulator,           learning,          save,
         c_.open_bank,         c_.built_in_bank,    c_.class_label,    c_.join_class,
         c_.leave_class});

    // Starts from the designed defaults, which on_load may later overwrite with stored options.
    // Because timeron is 0 there, set_state's timer rule hides the minutes controls at first.
    set_state(OptionsState{});

    // Whatever changes "Timed Test" (a click, a preset, the stored options) applies the rule.
    QObject::connect(c_.timeron->as<QCheckBox>(), &QCheckBox::toggled, c_.timeron,
                     [this] { apply_timer_rule(); });
    // For example, moving the bar to position 155 writes "45" into the box, with number_text's
    // leading blank removed.
    c_.VScroll1->on_change = [this] {
        c_.timeamount->set_text(plain_number(200 - c_.VScroll1->value()));
    };
    // Both presets start from the current state so the selected quiz is kept; set_state then shows
    // the result and reapplies the timer rule.
    simulator->on_click = [this] {
        OptionsState s = state();
        apply_simulator_preset(s);
        set_state(s);
    };
    learning->on_click = [this] {
        OptionsState s = state();
        apply_learning_preset(s);
        set_state(s);
    };
    save->on_click = [this] { save_settings(); };
    // Changing the quiz, by an option button or by the list below, recounts the missed questions
    // shown on missed_only.
    for (int q = 1; q <= 4; ++q) {
        c_.which_quiz[std::size_t(q)]->on_click = [this] { refresh_missed(); };
    }
    QObject::connect(c_.quiz_list->as<QListWidget>(), &QListWidget::currentRowChanged, c_.quiz_list,
                     [this] { refresh_missed(); });
    c_.open_bank->on_click = [this] { open_bank(); };
    c_.built_in_bank->on_click = [this] {
        program.use_bank(std::nullopt);
        focus_start();  // the button it was on is disabled now
    };
    c_.my_progress->on_click = [this] { program.progress.open(selected_quiz(), *this); };
    c_.Command1->on_click = [this] { start_test(); };
    // With nothing to practise the box stays clear (see refresh_missed): Space does nothing,
    // and a click is undone.
    c_.missed_only->on_key = [this](int key) { return key == Qt::Key_Space && missed_count_ == 0; };
    c_.missed_only->on_click = [this] {
        if (missed_count_ == 0) {
            c_.missed_only->set_value(0);
        }
    };
}

void PickAQuiz::on_load() {
    // Reseeded from the fine clock on each load; start_test and start_topic_test reseed again
    // before building an order.
    program.random.reseed_from_clock(program.platform.fine_clock());
    OptionsState s = state();
    // The store as it is now: another copy of the program may have saved since this one began.
    const StoredSettings stored = program.platform.read_settings();
    const SettingReader read = [&stored](const QString& key) { return stored.values.value(key); };
    // The two show-answer options go into program.options straight from the store, whether or not
    // the "saved" marker is present.
    program.options.show_answer_when_wrong =
        std::int16_t(stored_check_value(read(QStringLiteral("answerwhenwrong"))));
    program.options.show_answer_when_right =
        std::int16_t(stored_check_value(read(QStringLiteral("answerwhenright"))));
    if (apply_stored_options(s, read)) {
        set_state(s);
    }
    // Run even when no stored options were applied, so the minutes controls match the Timed Test
    // box either way.
    apply_timer_rule();
    // told_unreadable_ limits the warning to the first load that finds the file unreadable, rather
    // than every reload of the screen.
    if (stored.unreadable && !told_unreadable_) {
        told_unreadable_ = true;
        program.platform.message_box(
            QStringLiteral("The settings could not be read from %1 (%2). The options start "
                           "as designed; Save Settings keeps that file under another name and "
                           "writes a new one.")
                .arg(QDir::toNativeSeparators(program.platform.settings_file()), stored.problem),
            QStringLiteral("veltrixtest"));
    }
    show_bank();
    show_class();
}

// For a file bank the result is the list's current row plus one, and row -1 (nothing selected)
// counts as quiz 1. For the built-in bank it is the first ticked option button, or 1 when none is
// ticked.
int PickAQuiz::selected_quiz() {
    if (!program.bank.is_built_in()) {
        return std::max(ui().quiz_list->as<QListWidget>()->currentRow(), 0) + 1;
    }
    for (int q = 1; q <= 4; ++q) {
        if (ui().which_quiz[std::size_t(q)]->value() == 1) {
            return q;
        }
    }
    return 1;
}

void PickAQuiz::refresh_missed() {
    Controls& c = ui();
    // missed_count_ is kept for the missed_only key and click handlers, which block or undo a tick
    // while it is 0.
    missed_count_ = int(program.history.missed_records(selected_quiz()).size());
    const bool some = missed_count_ > 0;
    if (!some) {
        c.missed_only->set_value(0);
    }
    // With nothing to practise the box cannot be ticked, but it stays in the Tab chain, so that
    // a learner who looks for it hears why.
    auto* box = c.missed_only->as<QCheckBox>();
    // The palette is reset first, so a greyed look left from an earlier quiz goes away once that
    // quiz has misses.
    box->setPalette(QPalette());
    if (!some) {
        QPalette greyed = box->palette();
        // Only the Active and Inactive text colours take the Disabled colour; the box stays
        // enabled and reachable by Tab.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            greyed.setColor(group, QPalette::WindowText,
                            greyed.color(QPalette::Disabled, QPalette::WindowText));
        }
        box->setPalette(greyed);
    }
    c.missed_only->set_text(some ? QStringLiteral("Missed Questions Only (%1)").arg(missed_count_)
                                 : QStringLiteral("Missed Questions Only (none)"));
    // The description tells a screen reader why the box cannot be ticked, and it is cleared again
    // once misses exist.
    c.missed_only->set_description(
        some ? QString()
             : QStringLiteral("Unavailable: no question of this quiz has been missed yet."));
}

void PickAQuiz::on_unload() {
    watched_sender_ = nullptr;  // its connection went with the window's line
    program.welcome.unload();
}

void PickAQuiz::focus_start() {
    ui().Command1->focus();
}

// Every field is read back from the controls. The quiz is the last ticked option button and stays
// 1 when none is; the minutes text is taken as typed.
OptionsState PickAQuiz::state() {
    Controls& c = ui();
    OptionsState s;
    for (int q = 1; q <= 4; ++q) {
        if (c.which_quiz[std::size_t(q)]->value() == 1) {
            s.quiz = q;
        }
    }
    s.answer_when_wrong = c.answer_when_wrong->value();
    s.answer_when_right = c.answer_when_right->value();
    s.random_questions = c.random_questions->value();
    s.random_answers = c.random_answers->value();
    s.timeron = c.timeron->value();
    s.scoregraph = c.scoregraph->value();
    s.backb = c.backb->value();
    s.timeamount = c.timeamount->text();
    return s;
}

void PickAQuiz::set_state(const OptionsState& s) {
    Controls& c = ui();
    // A quiz outside 1..4 is clamped, so 7 ticks Quiz #4 and 0 ticks Quiz #1.
    c.which_quiz[std::size_t(std::clamp(s.quiz, 1, 4))]->set_value(1);
    c.timeamount->set_text(s.timeamount);
    c.timeron->set_value(s.timeron);
    c.answer_when_wrong->set_value(s.answer_when_wrong);
    c.answer_when_right->set_value(s.answer_when_right);
    c.random_questions->set_value(s.random_questions);
    c.random_answers->set_value(s.random_answers);
    c.backb->set_value(s.backb);
    c.scoregraph->set_value(s.scoregraph);
    // Called directly as well as through the toggled connection, so the minutes controls follow
    // timeron even when its value did not change.
    apply_timer_rule();
}

void PickAQuiz::apply_timer_rule() {
    // Only the value 1 shows the minutes box, its label and the spinner; any other value hides all
    // three.
    const bool timed = c_.timeron->value() == 1;
    for (Control* c : {c_.timeamount, c_.timeamountlabel, c_.VScroll1}) {
        c->set_visible(timed);
    }
}

void PickAQuiz::save_settings() {
    Platform& platform = program.platform;
    // All nine keys in one replacement of the store. A read-only or full folder must not
    // leave the user believing the options were kept.
    if (!platform.write_settings(options_to_store(state()))) {
        platform.message_box(QStringLiteral("The settings could not be saved to %1.")
                                 .arg(QDir::toNativeSeparators(platform.settings_file())),
                             QStringLiteral("veltrixtest"));
    }
}

void PickAQuiz::start_test() {
    TestOptions& o = program.options;
    TestRun& run = program.run;
    const OptionsState s = state();

    // The clock reseed comes just before begin_test builds the order, so each start draws from a
    // freshly seeded source.
    program.random.reseed_from_clock(program.platform.fine_clock());
    o.timed_on = std::int16_t(s.timeron);
    // The busy state lasts until begin_test hides this window.
    set_busy(true);
    // A minutes text of "0" or less still gives a limit of 1.
    o.time_limit_minutes = time_limit_from_text(s.timeamount);
    run.start_time = program.platform.now();
    // These four options become 0 or 1 by comparing with 1, while the back button and live score
    // copy the raw check values.
    o.show_answer_when_right = std::int16_t(s.answer_when_right == 1);
    o.show_answer_when_wrong = std::int16_t(s.answer_when_wrong == 1);
    o.random_questions_on = std::int16_t(s.random_questions == 1);
    o.random_answers_on = std::int16_t(s.random_answers == 1);
    run.right_count = 0;
    o.back_button_on = std::int16_t(s.backb);
    o.live_score_on = std::int16_t(s.scoregraph);

    // The question window is shown and painted before the order is built and the bank is marked.
    program.quest.show();
    program.center_form(program.quest);
    program.quest.repaint();
    const int quiz = selected_quiz();
    // The questions missed last time, in quiz order (shuffled when asked); should none be
    // left by now, the whole quiz.
    std::vector<int> missed;
    // With the box ticked, missed holds the sorted quiz numbers of the missed records. If that
    // list comes back empty, begin_test falls back to the whole quiz as TestKind::quiz.
    if (c_.missed_only->value() == 1) {
        missed =
            quiz_numbers_of(program.history.missed_records(quiz), program.bank.quiz_place(quiz));
    }
    begin_test(quiz, missed, TestKind::missed);
}

void PickAQuiz::start_topic_test(const QString& topic) {
    TestRun& run = program.run;
    QuestionBank& bank = program.bank;
    // A topic test reuses the quiz of the last test that was begun, which begin_test stored in
    // run.quiz_number.
    const int quiz = run.quiz_number;
    const QuizPlace place = bank.quiz_place(quiz);
    const std::vector<int> numbers =
        topic_quiz_numbers(bank, place, quiz_question_count(bank, place), topic);
    // A topic with no questions in this quiz starts nothing, and the results window stays up.
    if (numbers.empty()) {
        return;
    }
    program.finalscore.hide();
    reset_test_state(bank);
    program.random.reseed_from_clock(program.platform.fine_clock());
    run.start_time = program.platform.now();
    run.right_count = 0;
    program.quest.show();
    program.center_form(program.quest);
    program.quest.repaint();
    // Unlike start_test, nothing is read from the screen: a topic test keeps program.options from
    // the previous test, including its shuffle setting.
    begin_test(quiz, numbers, TestKind::topic);
}

void PickAQuiz::begin_test(int quiz, const std::vector<int>& only, TestKind kind) {
    TestOptions& o = program.options;
    TestRun& run = program.run;
    QuestionBank& bank = program.bank;
    // run.quiz is set first, because quiz_question_count takes the quiz's place from it.
    run.quiz = bank.quiz_place(quiz);
    const int count = quiz_question_count(bank, run.quiz);
    run.questions_per_quiz = count;
    // A non-empty list gives the test its kind and a length equal to the list's size; an empty
    // list gives the whole quiz, numbered 1..count.
    if (!only.empty()) {
        run.kind = kind;
        run.test_length =
            build_test_order(run.question_order, only, o.random_questions_on == 1, program.random);
    } else {
        run.kind = TestKind::quiz;
        run.test_length = count;
        build_question_order(run.question_order, count, o.random_questions_on == 1, program.random);
    }
    // For the built-in bank, every slot from 1 to count * 4, capped at last_slot, is marked
    // in_test; for example, a count of 25 marks slots 1..100. A file bank marks only the quiz's
    // own slots, through run.quiz.slot.
    if (bank.is_built_in()) {
        for (int i = 1; i <= std::min(count * 4, int(QuestionBank::last_slot)); ++i) {
            bank[i].result = result_code::in_test;
        }
    } else {
        for (int n = 1; n <= count; ++n) {
            bank[run.quiz.slot(n)].result = result_code::in_test;
        }
    }
    program.center_form(program.quest);
    // The position and counters are reset after the order is built and before
    // history.test_started, which is given the options, the run and the bank.
    o.selected_quiz = std::int16_t(quiz);
    run.quiz_number = quiz;
    run.position = 0;
    run.current_index = 0;
    run.right_count = 0;
    run.ending = TestEnding::not_finished;
    program.history.test_started(o, run, bank);
    program.quest.show_quest();
    // A topic's test starts from the results, with the options screen long unloaded.
    if (is_loaded()) {
        set_busy(false);
        hide();
    }
}
