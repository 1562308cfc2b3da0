/*
 * Runs the question screen of a running test. build places every control in twips and wires its
 * handlers. on_load records that layout so on_resize can rescale it. show_quest moves run.position
 * on by one and either ends the test or fills the screen with the next question's answers. NEXT,
 * BACK, the review screen's open_position and the timer all pass through grade_answer, show_quest
 * or the test's end, and scored_ decides whether the red wrong bar may appear at all.
 */
#include "question/quest.h"

#include <QPlainTextEdit>
#include <QTimer>

#include "base/numbers.h"
#include "grading/grading.h"
#include "program.h"
#include "question/quest_rules.h"
#include "question/review_rules.h"
#include "shell/artwork.h"

QString Quest::design_caption() {
    return QStringLiteral("Veltrix Tests - www.veltrixtests.example");
}

// With a bank file opened the caption names that bank; otherwise it is the fixed design caption,
// so timer_tick's countdown is built on whichever applies.
QString Quest::test_caption() const {
    return program.opened_bank ? program.bank_name() + QStringLiteral(" - Veltrix Tests")
                               : design_caption();
}

void Quest::build() {
    design(9435, 6495, Border::sizable, test_caption());
    // The window and everything on it but the typing hint take the colour the desktop gives
    // text-entry backgrounds; the hint keeps the button face, a band of its own.
    const QPalette desktop = window()->palette();
    QPalette page = desktop;
    page.setColor(QPalette::Window, desktop.color(QPalette::Base));
    window()->setPalette(page);
    const QString arial = QStringLiteral("Arial");
    auto add_with_font = [&](ControlKind kind, const QString& name, double l, double t, double w,
                             double h, const QString& text, double points) {
        Control* c = add(kind, name, l, t, w, h, text);
        c->set_font(arial, points, true);
        return c;
    };
    // Maps slot numbers 1..6 to letters, e.g. 3 gives 'C', for the check box captions and the
    // answer boxes' accessible names.
    auto letter = [](int i) { return QChar(u'A' + i - 1); };

    Control* image = add(ControlKind::picture, QStringLiteral("Image1"), 0, 0, 615, 6495);
    image->set_picture(side_picture());
    image->set_decoration();
    c_.Q1 = add_with_font(ControlKind::multi_line_text, QStringLiteral("Q1"), 720, 120, 7815, 1335,
                          {}, 12);
    c_.Q1->set_read_only(true);
    c_.Q1->set_scroll_bar(true);
    // The question is read, never selected: no click, double click or drag marks any of it.
    c_.Q1->as<QPlainTextEdit>()->setTextInteractionFlags(Qt::NoTextInteraction);
    c_.Q1->set_accessible_name(QStringLiteral("Question text"));
    // Slots start at 1 so control indexes match answer numbers; rows are 600 twips apart, so row 6
    // sits at 1560 + 5 * 600 = 4560.
    for (int i = 1; i <= 6; ++i) {
        c_.Qchoice[std::size_t(i)] =
            add_with_font(ControlKind::check_box, QStringLiteral("Qchoice(%1)").arg(i), 960,
                          1560 + (i - 1) * 600, 615, 300, QString(letter(i)) + u'.', 9.75);
    }
    for (int i = 1; i <= 6; ++i) {
        Control* box =
            add_with_font(ControlKind::multi_line_text, QStringLiteral("abox(%1)").arg(i), 1680,
                          1560 + (i - 1) * 600, 6900, 495, {}, 9.75);
        box->set_border(false);
        box->set_scroll_bar(true);
        // Only box 1 can ever take typing; show_quest sets its read-only state again for each
        // question, so this is just the starting state.
        box->set_read_only(i != 1);
        box->set_accessible_name(QStringLiteral("Answer %1").arg(letter(i)));
        // Enter in any answer box acts as NEXT and never reaches the box.
        box->on_key = [this](int key) {
            // Any other key returns false and reaches the box as usual.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) {
                return false;
            }
            next_clicked();
            return true;
        };
        c_.abox[std::size_t(i)] = box;
    }
    c_.typestuff = add_with_font(ControlKind::label, QStringLiteral("typestuff"), 2760, 2160, 4575,
                                 375, QStringLiteral("Please Type Answer in Box Above"), 12);
    c_.typestuff->set_colours(desktop.color(QPalette::Button));
    c_.typestuff->set_visible(false);
    c_.Directions = add_with_font(ControlKind::label, QStringLiteral("Directions"), 1920, 5640,
                                  4575, 375, {}, 9.75);
    c_.cluebutton = add_with_font(ControlKind::button, QStringLiteral("cluebutton"), 720, 5160, 615,
                                  375, QStringLiteral("CLUE"), 8.25);
    c_.quitquiz = add_with_font(ControlKind::button, QStringLiteral("quitquiz"), 720, 5640, 855,
                                495, QStringLiteral("Quit Test"), 8.25);
    for (int i = 1; i <= 3; ++i) {
        c_.diagrambutton[std::size_t(i)] = add_with_font(
            ControlKind::button, QStringLiteral("diagrambutton(%1)").arg(i), 1440 + (i - 1) * 1200,
            5160, 1095, 315, QStringLiteral("Diagram #%1").arg(i), 8.25);
        c_.diagrambutton[std::size_t(i)]->on_click = [this, i] { show_diagram(i); };
    }
    for (int i = 1; i <= 3; ++i) {
        c_.exhibitbutton[std::size_t(i)] = add_with_font(
            ControlKind::button, QStringLiteral("exhibitbutton(%1)").arg(i), 5040 + (i - 1) * 1200,
            5160, 1095, 315, QStringLiteral("Exhibit #%1").arg(i), 8.25);
        c_.exhibitbutton[std::size_t(i)]->on_click = [this, i] { show_exhibit(i); };
    }
    c_.backbutton = add_with_font(ControlKind::button, QStringLiteral("backbutton"), 6960, 5640,
                                  975, 375, QStringLiteral("<- BACK"), 8.25);
    c_.NextButton = add_with_font(ControlKind::button, QStringLiteral("NextButton"), 8040, 5640,
                                  1335, 375, QStringLiteral("&NEXT ->"), 8.25);
    add_with_font(ControlKind::label, QStringLiteral("Label3"), 8640, 120, 735, 255,
                  QStringLiteral("Question#"), 8.25);
    c_.question_number = add_with_font(ControlKind::label, QStringLiteral("question_number"), 8640,
                                       480, 615, 375, {}, 13.5);
    // Gauge1 is the frame and the_gauge the red bar at the same top; the bar's height is later set
    // from the frame's height by the tally.
    c_.Gauge1 = add(ControlKind::box, QStringLiteral("Gauge1"), 8760, 1080, 495, 1815);
    c_.Gauge1->set_colours(QColor(0, 0, 128));
    c_.Gauge1->set_decoration();
    c_.the_gauge = add(ControlKind::box, QStringLiteral("the_gauge"), 8760, 1080, 495, 15);
    c_.the_gauge->set_colours(QColor(255, 0, 0), QColor(255, 0, 0));
    c_.the_gauge->set_decoration();
    // Lines are part of the recorded layout too, through their x1, y1, x2 and y2 end points.
    add_line(QStringLiteral("Line3"), 8640, 1080, 8640, 5280);
    add_line(QStringLiteral("Line2"), 8760, 3360, 9360, 3360);
    add_line(QStringLiteral("Line1"), 8760, 4200, 9360, 4200);
    c_.Percent_Right = add_with_font(ControlKind::label, QStringLiteral("Percent_Right"), 8880,
                                     3000, 495, 255, {}, 8.25);
    c_.Label2 = add_with_font(ControlKind::label, QStringLiteral("Label2"), 8760, 3480, 735, 255,
                              QStringLiteral("Score:"), 8.25);
    c_.score =
        add_with_font(ControlKind::label, QStringLiteral("score"), 8760, 3840, 615, 255, {}, 8.25);
    add_with_font(ControlKind::label, QStringLiteral("Label4"), 8760, 4440, 1095, 255,
                  QStringLiteral("QID:"), 8.25);
    c_.qid =
        add_with_font(ControlKind::label, QStringLiteral("qid"), 9120, 4680, 375, 255, {}, 8.25);
    c_.Timer1 = add(ControlKind::timer, QStringLiteral("Timer1"), 0, 0, 0, 0);
    // Ticks every 2000 ms from load to unload; timer_tick does nothing unless the test is timed.
    c_.Timer1->timer()->setInterval(2000);
    c_.Timer1->on_change = [this] { timer_tick(); };
    // The exam's own aids sit in the strip under the bottom row, where nothing stood before.
    c_.mark_review = add_with_font(ControlKind::check_box, QStringLiteral("mark_review"), 1920,
                                   6090, 2535, 315, QStringLiteral("&Mark for Review"), 8.25);
    c_.review = add_with_font(ControlKind::button, QStringLiteral("review"), 8040, 6090, 1335, 330,
                              QStringLiteral("&Review"), 8.25);
    c_.mark_review->on_click = [this] { mark_clicked(); };
    c_.review->on_click = [this] { program.review.open(); };

    c_.Q1->on_focus = [this] { focus_next(); };
    c_.NextButton->on_click = [this] { next_clicked(); };
    c_.backbutton->on_click = [this] { back_clicked(); };
    c_.quitquiz->on_click = [this] { quit_clicked(); };
    c_.cluebutton->on_click = [this] {
        program.message_box(program.run.current_question.clue, QStringLiteral("Clue"));
    };
    set_up_keyboard();
    // Must follow the answer boxes' creation, since it hooks the mouse events of each box's
    // viewport.
    let_answer_texts_tick();
}

void Quest::on_load() {
    // Recorded here, after build, so scale_layout multiplies the design geometry: a window grown
    // to twice the design width doubles every left and width, and fonts follow the smaller of the
    // two factors.
    layout_ = record_layout(*this);
    expiring_ = false;
    // Before the first grading the score panel is empty: blank texts and no red bar.
    scored_ = false;
    c_.the_gauge->set_height(0);
    c_.the_gauge->set_visible(false);
    c_.Timer1->timer()->start();
}

void Quest::on_resize() {
    scale_layout(*this, layout_);
    // Scaling gives the red bar its design height back; the bar shows the score, not that.
    if (scored_) {
        // The bar's height comes from the rescaled frame height, so the tally is worked out again
        // rather than the old height kept.
        show_tally(tally_test(program.bank, program.run));
    } else {
        c_.the_gauge->set_visible(false);
    }
}

void Quest::on_unload() {
    c_.Timer1->timer()->stop();
    program.pick_a_quiz.unload();
}

void Quest::show_quest() {
    TestRun& run = program.run;
    const TestOptions& options = program.options;
    Controls& c = ui();

    // Reseeding before every question lets answer_order shuffle differently each time random
    // answers are on.
    program.random.reseed_from_clock(program.platform.fine_clock());
    focus_next();
    // Every caller relies on this increment: BACK steps back two and open_position sets one less
    // than the target so this line lands on the wanted question.
    ++run.position;
    for (Control* panel : {c.Gauge1, c.Percent_Right, c.score, c.Label2}) {
        panel->set_visible(options.live_score_on != 0);
    }
    show_wrong_bar();
    c.backbutton->set_visible(options.back_button_on != 0);
    // Past the last question the index lookup below is never reached; the test ends as finished.
    if (run.position > run.test_length) {
        run.ending = TestEnding::finished;
        end_the_test(program);
        return;
    }
    run.current_index = run.index_at(run.position);
    QuestionRecord& record = program.bank[run.current_index];
    c.qid->set_text(number_text(record.question_id));
    c.question_number->set_text(number_text(run.position));
    // The bank record keeps its own order, marks and saved state; current_question is the copy
    // rearranged for display, and that copy is what grading reads.
    const std::array<int, 7> order =
        answer_order(record, options.random_answers_on == 1, program.random);
    run.current_question = record;
    arrange_answers(record, run.current_question, order);
    const QuestionRecord& q = run.current_question;

    c.Q1->set_text(q.question_text);
    c.cluebutton->set_visible(!is_blank(q.clue));
    c.abox[1]->set_border(false);
    // The first box takes typing only on a fill-in question; otherwise it shows answer A.
    c.abox[1]->set_read_only(!is_fill_in(q));
    c.typestuff->set_visible(false);
    c.mark_review->set_value(record.marked != 0 ? 1 : 0);
    if (!is_fill_in(q)) {
        c.Directions->set_text(QStringLiteral(" Please Select the correct answer(s)"));
        focus_next();
        for (std::size_t i = 1; i <= 6; ++i) {
            c.Qchoice[i]->set_value(record.choice_state[i] == 1 ? 1 : 0);
            c.abox[i]->set_text(q.answer_text[i]);
            // A blank answer text hides both its box and its check box, so a question with four
            // answers shows only rows A to D.
            const bool shown = !is_blank(q.answer_text[i]);
            c.abox[i]->set_visible(shown);
            c.Qchoice[i]->set_visible(shown);
        }
    } else {
        // A fill-in question hides every row, then shows box 1 alone with the answer typed there
        // before.
        for (std::size_t i = 1; i <= 6; ++i) {
            c.abox[i]->set_visible(false);
            c.Qchoice[i]->set_visible(false);
        }
        c.abox[1]->set_border(true);
        c.typestuff->set_visible(true);
        c.abox[1]->set_visible(true);
        c.abox[1]->set_text(record.typed_answer);
        c.Directions->set_text(QStringLiteral(" Please Type in the Correct Answer"));
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        c.diagrambutton[i]->set_visible(!is_blank(q.diagram_file[i]));
        c.exhibitbutton[i]->set_visible(!is_blank(q.exhibit_file[i]));
    }
    if (is_fill_in(q)) {
        focus_typing();
    } else {
        focus_next();
    }
    // Last, so the announcement reads the Directions text and choice names already set for this
    // question.
    tell_question();
}

ChoiceBoxes Quest::choice_boxes() {
    ChoiceBoxes boxes;
    for (std::size_t i = 1; i <= 6; ++i) {
        // Both arrays are filled for slots 1..6 only; slot 0 keeps its default.
        boxes.visible[i] = ui().Qchoice[i]->visible();
        boxes.ticked[i] = std::int16_t(ui().Qchoice[i]->value());
    }
    return boxes;
}

QString Quest::typed_text() {
    return ui().abox[1]->text();
}

void Quest::focus_typing() {
    ui().abox[1]->focus();
}

void Quest::focus_next() {
    ui().NextButton->focus();
}

double Quest::gauge_frame_height() {
    // A control without a readable height counts as 0, which gives a zero-height bar.
    return ui().Gauge1->height().value_or(0);
}

void Quest::show_score(const QString& score, const QString& percent, float wrong_height) {
    Controls& c = ui();
    c.score->set_text(score);
    c.Percent_Right->set_text(percent);
    c.the_gauge->set_height(wrong_height);
    // Set before show_wrong_bar, which hides the bar until a grading has been shown.
    scored_ = true;
    show_wrong_bar();
}

void Quest::show_tally(const Tally& tally) {
    show_score(score_caption(tally), percent_caption(tally),
               wrong_bar_height(gauge_frame_height(), tally));
}

// The screen itself is passed to check_answer, which reads answers and writes the score through
// this class's public calls.
void Quest::grade_answer() {
    GivenAnswer answer;
    if (is_fill_in(program.run.current_question)) {
        answer.typed_text = typed_text();
        focus_typing();
    } else {
        answer.boxes = choice_boxes();
    }
    show_tally(check_answer(program, answer, *this));
}

void Quest::show_wrong_bar() {
    Controls& c = ui();
    // No bar before the first grading, and none for a sliver under 20 twips, which would only
    // look like a drawing fault.
    c.the_gauge->set_visible(program.options.live_score_on != 0 && scored_ &&
                             c.the_gauge->height().value_or(0) >= 20);
}

void Quest::next_clicked() {
    close_side_windows();
    focus_next();
    // Grading must come before show_quest, which overwrites the boxes with the next question.
    grade_answer();
    show_quest();
}

void Quest::back_clicked() {
    // Two back because show_quest adds one; clamping at 0 makes BACK on question 1 show question 1
    // again (1 goes to 0, then back to 1). Nothing is graded on BACK.
    program.run.position = std::max(program.run.position - 2, 0);
    close_side_windows();
    focus_next();
    show_quest();
}

void Quest::mark_clicked() {
    TestRun& run = program.run;
    QuestionRecord& record = program.bank[run.current_index];
    // Stored as strictly 0 or 1 whatever the check box reports, then handed to the history store.
    record.marked = std::int16_t(ui().mark_review->value() != 0 ? 1 : 0);
    program.history.question_marked(run, record);
    // Alt+M leaves the focus where it was, so the box's new state is not read with it.
    if (!c_.mark_review->has_focus()) {
        announce(record.marked != 0
                     ? QStringLiteral("Question %1 marked for review.").arg(run.position)
                     : QStringLiteral("Question %1 no longer marked.").arg(run.position));
    }
}

bool Quest::answered_on_screen() {
    // Works on a copy so the test's current question is left as it was; a hidden check box counts
    // as unticked even if it holds a stale tick.
    QuestionRecord shown = program.run.current_question;
    if (is_fill_in(shown)) {
        shown.typed_answer = typed_text();
    } else {
        const ChoiceBoxes boxes = choice_boxes();
        for (std::size_t i = 1; i <= 6; ++i) {
            shown.choice_state[i] = boxes.visible[i] ? boxes.ticked[i] : std::int16_t(0);
        }
    }
    return has_answer(shown);
}

void Quest::open_position(int position) {
    TestRun& run = program.run;
    if (position == run.position) {
        // Choosing the question already shown does nothing: no grading and no redraw.
        return;
    }
    close_side_windows();
    focus_next();
    // An answer given on screen is kept as NEXT keeps it; a question left empty stays
    // unanswered, as BACK leaves it.
    if (answered_on_screen()) {
        grade_answer();
    }
    if (!is_loaded()) {
        return;  // the time ran out under the answer window
    }
    // One less than the target, as show_quest adds one: target 0 becomes position 0 and shows
    // question 1, a target past the end shows the last question.
    run.position = std::clamp(position, 1, run.test_length) - 1;
    show_quest();
}

void Quest::quit_test() {
    quit_clicked();
}

void Quest::quit_clicked() {
    // Putting the position past the test length marks every later step as beyond the end; the
    // ending is recorded as quit before the test is closed.
    program.run.position = program.run.test_length + 1;
    program.run.ending = TestEnding::quit;
    end_the_test(program);
}

void Quest::timer_tick() {
    const TestOptions& options = program.options;
    if (options.timed_on != 1) {
        return;
    }
    // Whole seconds since the test began, against the time limit in minutes.
    const qint64 elapsed = program.run.start_time.secsTo(program.platform.now());
    if (!time_expired(options.time_limit_minutes, elapsed)) {
        set_caption(
            timed_caption(test_caption(), minutes_left(options.time_limit_minutes, elapsed)));
        return;
    }
    // Expiry runs once, and never under the answer window: the first tick after it closes.
    if (expiring_ || program.modal_open()) {
        return;
    }
    // Set before the message box, so any tick that comes while the box waits returns at once
    // instead of expiring the test a second time.
    expiring_ = true;
    program.message_box(QStringLiteral("Time has expired"), QStringLiteral("veltrixtest"));
    // The window may have been unloaded while the message box was up; results are only opened if
    // it is still loaded.
    if (is_loaded()) {
        program.run.ending = TestEnding::time;
        open_results(program);
    }
}
