/*
 * Builds and fills the results screen. build lays out the controls in the form's layout units and
 * wires their handlers. on_load refills totals, bar, verdict, progress and bank lines from the
 * current test run each time the screen loads, records the ended test, then rebuilds the list and
 * announces the results. calc_list picks a filter from the three option buttons, and
 * review_selected turns the chosen list entry back into a bank question and opens the answer
 * window over this screen. ui() loads the form before handing out its controls, so those two can
 * be called on an unloaded screen.
 */
#include "grading/finalscore.h"

#include <QLabel>
#include <QListWidget>
#include <utility>

#include "base/numbers.h"
#include "base/spoken.h"
#include "grading/grading.h"
#include "program.h"

void FinalScore::build() {
    design(9165, 6480, Border::fixed_single, QStringLiteral("Test Results"));
    const QString sans = QStringLiteral("MS Sans Serif");
    // All labels made through this helper get the bold sans font, at the size given.
    auto label = [&](const char* name, double l, double t, double w, double h, const char* text,
                     double points) {
        Control* c = add(ControlKind::label, QLatin1String(name), l, t, w, h, QLatin1String(text));
        c->set_font(sans, points, true);
        return c;
    };
    // The placeholder texts here and in rig, tot and per are replaced in on_load.
    c_.Label4 = label("Label4", 480, 0, 7815, 375, "Label4", 13.5);
    c_.total_score = add(ControlKind::box, QStringLiteral("total_score"), 120, 480, 9015, 495);
    c_.total_score->set_colours(QColor(255, 0, 0));
    c_.total_score->set_decoration();  // the percentage below says what it shows
    // The blue share starts at the red bar's own left edge, so that 100% covers it exactly.
    c_.right_score =
        add(ControlKind::box, QStringLiteral("right_score"), 0, 0, 7095, 495, {}, c_.total_score);
    c_.right_score->set_colours(QColor(0, 0, 192));
    c_.right_score->set_decoration();
    std::array<Control*, 3> captions{};
    for (auto [i, name, top, text] : {std::tuple{0, "Label1", 1080, "Total Right:"},
                                      std::tuple{1, "Label2", 1560, "Total Questions:"},
                                      std::tuple{2, "Label3", 2040, "Your Score:"}}) {
        // The captions end at 2860, right-aligned, just before the values that start at 3000, so
        // each caption reads up against its number.
        captions[std::size_t(i)] = label(name, 360, top, 2500, 300, text, 12);
        captions[std::size_t(i)]->as<QLabel>()->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    c_.rig = label("rig", 3000, 1080, 975, 375, "100", 13.5);
    c_.tot = label("tot", 3000, 1560, 975, 375, "100", 13.5);
    c_.per = label("per", 3000, 2040, 975, 375, "100", 13.5);
    c_.captions = captions;
    // Beside the totals, under the verdict: how this score compares with the earlier ones.
    c_.progress_line =
        add(ControlKind::label, QStringLiteral("progress_line"), 4200, 1080, 4815, 615, {});
    c_.progress_line->set_font(sans, 9.75, true);
    c_.progress_line->as<QLabel>()->setWordWrap(true);
    // A bank file's test names its bank and quiz under that line.
    c_.bank_line = add(ControlKind::label, QStringLiteral("bank_line"), 4200, 1740, 4815, 255, {});
    c_.bank_line->set_font(sans, 8.25, true);
    c_.my_progress = add(ControlKind::button, QStringLiteral("my_progress"), 7080, 2040, 1935, 375,
                         QStringLiteral("My &Progress"));
    c_.my_progress->on_click = [this] { program.progress.open(program.run.quiz_number, *this); };
    const std::pair<double, const char*> filters[] = {
        {360, "Wrong Questions"}, {3720, "All Questions"}, {6960, "Right Questions"}};
    // The order wrong, all, right is what calc_list relies on when it checks index 0 and index 2.
    for (std::size_t i = 0; i < 3; ++i) {
        c_.whichq[i] = add(ControlKind::option_button, QStringLiteral("whichq(%1)").arg(i),
                           filters[i].first, 2760, 1815, 255, QLatin1String(filters[i].second));
        c_.whichq[i]->on_click = [this] { calc_list(); };
    }
    // All questions are listed until another filter is chosen.
    c_.whichq[1]->set_value(1);
    c_.List1 = add(ControlKind::list_box, QStringLiteral("List1"), 120, 3120, 9015, 2790);
    c_.List1->set_accessible_name(QStringLiteral("Questions of the test"));
    add(ControlKind::label, QStringLiteral("Label5"), 240, 6000, 3135, 375,
        QStringLiteral("Double Click to view the question."));
    Control* view = add(ControlKind::button, QStringLiteral("cmdviewquest"), 5400, 6000, 2055, 375,
                        QStringLiteral("Show the Question"));
    Control* quit = add(ControlKind::button, QStringLiteral("Command1"), 7680, 6000, 1335, 375,
                        QStringLiteral("Quit to MENU"));

    // Where the row of buttons had a gap.
    c_.by_topic = add(ControlKind::button, QStringLiteral("by_topic"), 3480, 6000, 1815, 375,
                      QStringLiteral("By &Topic"));
    c_.by_topic->on_click = [this] { program.topic_results.open(*this); };
    // This comes after every control exists, since it puts them all into the tab order.
    set_up_keyboard(view, quit);

    view->on_click = [this] { review_selected(); };
    c_.List1->on_double_click = [this] { review_selected(); };
    quit->on_click = [this] {
        program.welcome.show();
        hide();
    };
}

void FinalScore::on_load() {
    program.quest.unload();
    program.center_form(*this);
    TestRun& run = program.run;
    // The percentage is used both for the number text and for the bar's width.
    const int percent = results_percent(run.right_count, run.test_length);
    c_.rig->set_text(number_text(run.right_count));
    c_.tot->set_text(number_text(run.test_length));
    c_.per->set_text(number_text(percent) + QLatin1Char('%'));
    // Example: a red bar 9015 wide at 75% gives a blue width of 6761.25. An unknown width counts
    // as 0, which gives no blue at all.
    c_.right_score->set_width(
        double(float(c_.total_score->width().value_or(0)) * float(percent) / 100.0f));
    c_.Label4->set_text(percent == 100 ? QStringLiteral("Congratulations, try a different test")
                                       : QStringLiteral("Take this test until you get 100%"));
    // The ended test is put into the history before the progress line is read from that same
    // history.
    program.history.test_ended(run, program.platform.now());
    if (program.class_sender) {
        program.class_sender->send_when_idle();  // the whole test, now it is over
    }
    c_.progress_line->set_text(program.history.results_line(run));
    // An empty progress line is hidden, and tell_results leaves out a hidden one.
    c_.progress_line->set_visible(!c_.progress_line->text().isEmpty());
    // Tests from the built-in bank get no bank line and the plain caption; others get the quiz
    // title in both.
    const QString name =
        program.bank.is_built_in() ? QString() : program.quiz_title(run.quiz_number);
    c_.bank_line->set_text(name);
    c_.bank_line->set_visible(!name.isEmpty());
    set_caption(name.isEmpty() ? QStringLiteral("Test Results")
                               : QStringLiteral("Test Results - ") + name);
    // The list and the spoken summary come last, since tell_results reads the texts set above and
    // focuses the ticked filter.
    calc_list();
    tell_results();
}

void FinalScore::on_unload() {
    program.quest.unload();
}

void FinalScore::calc_list() {
    Controls& c = ui();
    // If neither the wrong nor the right filter is ticked, all questions are listed.
    ResultsFilter filter = ResultsFilter::all;
    if (c.whichq[0]->value() == 1) {
        filter = ResultsFilter::wrong;
    } else if (c.whichq[2]->value() == 1) {
        filter = ResultsFilter::right;
    }
    auto* list = c.List1->as<QListWidget>();
    list->clear();
    list->addItems(results_entries(program.bank, program.run, filter));
}

void FinalScore::review_selected() {
    // ui() loads the screen if needed. An empty entry means nothing is selected, and nothing is
    // reviewed.
    const QString entry = ui().List1->text();
    if (entry.isEmpty()) {
        program.message_box(QStringLiteral("You must select a question"),
                            QStringLiteral("veltrixtest"));
        return;
    }
    TestRun& run = program.run;
    // The entry's position is kept within 1 to the test length, and within 1 to 1 when the test
    // length is 0. Example: 30 on a 20-question test becomes 20, and 0 becomes 1.
    const int position = std::clamp(entry_position(entry), 1, std::max<int>(run.test_length, 1));
    // The position is turned into the bank index, and the question is copied from the bank.
    // show_answer reads it from the run.
    run.current_index = run.index_at(position);
    run.current_question = program.bank[run.current_index];
    // The verdict follows the reviewed question's own result, not the last grading.
    show_answer(
        program,
        run.current_question.result == result_code::right ? answer_code::right : answer_code::wrong,
        *this);
}

// The results screen for keyboard and screen-reader users: the totals can be reached and are
// read with their captions, the list reviews its entry on Return, and the totals and the
// verdict are said when the screen opens.

void FinalScore::set_up_keyboard(Control* view, Control* quit) {
    // Each caption is made the caption of its value for screen readers, and the values become Tab
    // stops so they can be reached and read.
    const std::array<Control*, 3> values{c_.rig, c_.tot, c_.per};
    for (std::size_t i = 0; i < 3; ++i) {
        c_.captions[i]->set_caption_of(values[i]);
        values[i]->set_focus_by(Qt::TabFocus);
    }
    c_.Label4->set_focus_by(Qt::TabFocus);
    c_.progress_line->set_focus_by(Qt::TabFocus);
    set_tab_chain({c_.Label4, c_.rig, c_.tot, c_.per, c_.progress_line, c_.my_progress,
                   c_.whichq[0], c_.whichq[1], c_.whichq[2], c_.List1, c_.by_topic, view, quit});
    // Return on an entry reviews the entry under the focus, as a double click does.
    c_.List1->on_key = [this](int key) {
        // Any other key returns false; true means the key was handled here.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        auto* list = c_.List1->as<QListWidget>();
        // Selecting the focused item makes it the entry that review_selected reads. Without a
        // current item the selection stays as it was.
        if (QListWidgetItem* entry = list->currentItem()) {
            entry->setSelected(true);
        }
        review_selected();
        return true;
    };
}

void FinalScore::tell_results() {
    // Focus goes to the ticked filter, which is "All Questions" after build.
    for (Control* filter : c_.whichq) {
        if (filter->value() == 1) {
            filter->focus();
        }
    }
    QStringList parts{c_.Label4->text()};
    const std::array<Control*, 3> values{c_.rig, c_.tot, c_.per};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each caption is joined directly to its value, for example "Your Score:" and "75%", so
        // every number is heard with what it counts.
        parts << c_.captions[i]->text() + values[i]->text();
    }
    if (c_.progress_line->visible()) {
        parts << c_.progress_line->text();
    }
    announce(spoken_text(parts));
}
