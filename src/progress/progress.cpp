/*
 * Builds and runs the "My Progress" dialog for one quiz of the bank in use. It lists the learner's
 * tests, plots their scores, sums them up, names the weakest topics and lists the questions missed
 * most often. build lays out the controls and wires their handlers; open loads the dialog, centres
 * it, runs it modal over its opener and unloads it once it is closed. show_quiz reads the quiz's
 * history from the store again whenever a quiz is picked or the history is forgotten, and keeps
 * the missed questions in missed_. A row of the missed list thus stands for the question
 * review_missed opens. Export and forget act on the history store, through the platform's save and
 * confirm dialogs.
 */
#include "progress/progress.h"

#include <QHBoxLayout>
#include <QListWidget>

#include "base/spoken.h"
#include "grading/grading.h"
#include "history/summary.h"
#include "program.h"
#include "progress/plot.h"

void Progress::build() {
    // The positions and sizes below are in the same units as this width and height.
    design(9600, 6600, Border::fixed_single, QStringLiteral("My Progress"));
    add(ControlKind::label, QStringLiteral("quiz_label"), 120, 150, 735, 255,
        QStringLiteral("Quiz:"));
    // Options only for four quizzes, stored at indexes 1 to 4; open hides them for a bank file.
    for (int q = 1; q <= 4; ++q) {
        Control* option =
            add(ControlKind::option_button, QStringLiteral("which_quiz(%1)").arg(q),
                840 + (q - 1) * 1320, 120, 1215, 315, QStringLiteral("Quiz #%1").arg(q));
        option->on_click = [this, q] {
            if (q != quiz_) {
                show_quiz(q);  // Space on the quiz shown says nothing new
            }
        };
        c_.which_quiz[std::size_t(q)] = option;
    }
    // A bank file's quiz is chosen on the options screen; here it is named.
    c_.quiz_name = add(ControlKind::label, QStringLiteral("quiz_name"), 840, 150, 8640, 255, {});
    c_.quiz_name->set_font(QStringLiteral("MS Sans Serif"), 8.25, true);
    c_.plot_box = add(ControlKind::box, QStringLiteral("plot"), 120, 540, 5520, 3135);
    c_.plot_box->set_colours(Qt::white);
    // The list beside it says the same to a screen reader.
    c_.plot_box->set_decoration();
    // The plot is a child of the box's widget, in a layout without margins, so it fills the box
    // and follows its size.
    plot_ = new PlotView(c_.plot_box->widget());
    auto* fill = new QHBoxLayout(c_.plot_box->widget());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(plot_);
    Control* attempts_label = add(ControlKind::label, QStringLiteral("attempts_label"), 5760, 540,
                                  3720, 255, QStringLiteral("Your tests, newest first:"));
    c_.attempts = add(ControlKind::list_box, QStringLiteral("attempts"), 5760, 795, 3720, 2880);
    c_.attempts->set_accessible_name(QStringLiteral("Your tests"));
    // The totals and the weakest topics take Tab focus, so a keyboard user can reach them; both
    // sit in the tab chain below.
    c_.totals = add(ControlKind::label, QStringLiteral("totals"), 120, 3780, 9360, 300, {});
    c_.totals->set_font(QStringLiteral("MS Sans Serif"), 9.75, true);
    c_.totals->set_focus_by(Qt::TabFocus);
    // What to study next, under the scores it comes from.
    c_.weakest = add(ControlKind::label, QStringLiteral("weakest"), 120, 4110, 9360, 300, {});
    c_.weakest->set_focus_by(Qt::TabFocus);
    Control* missed_label =
        add(ControlKind::label, QStringLiteral("missed_label"), 120, 4530, 9360, 255,
            QStringLiteral("Questions missed most often (double click or Return to view one):"));
    c_.missed = add(ControlKind::list_box, QStringLiteral("missed"), 120, 4785, 9360, 1095);
    c_.missed->set_accessible_name(QStringLiteral("Questions missed most often"));
    // Entries wrap, at every scale, rather than lose their ends on the right.
    for (Control* list : {c_.attempts, c_.missed}) {
        list->as<QListWidget>()->setWordWrap(true);
        list->as<QListWidget>()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    c_.view = add(ControlKind::button, QStringLiteral("view"), 120, 6000, 2055, 375,
                  QStringLiteral("Show the Question"));
    c_.export_button = add(ControlKind::button, QStringLiteral("export"), 3960, 6000, 1455, 375,
                           QStringLiteral("&Export…"));
    c_.forget = add(ControlKind::button, QStringLiteral("forget"), 5520, 6000, 2175, 375,
                    QStringLiteral("&Forget My Progress"));
    c_.close = add(ControlKind::button, QStringLiteral("Closeb"), 7800, 6000, 1680, 375,
                   QStringLiteral("Close"));
    make_dialog(c_.close);
    // Every label names what it stands over, the totals the plot they sum up: a screen reader
    // that reads a dialog's loose labels each time it gets the focus finds none here, and the
    // totals and the weakest topics are said once, by the window's announcement.
    attempts_label->set_caption_of(c_.attempts);
    missed_label->set_caption_of(c_.missed);
    c_.totals->set_caption_of(c_.plot_box);
    c_.weakest->set_caption_of(c_.plot_box);
    set_tab_chain({c_.which_quiz[1], c_.which_quiz[2], c_.which_quiz[3], c_.which_quiz[4],
                   c_.attempts, c_.totals, c_.weakest, c_.missed, c_.view, c_.export_button,
                   c_.forget, c_.close});

    c_.view->on_click = [this] { review_missed(); };
    c_.missed->on_double_click = [this] { review_missed(); };
    // Returns whether the key was taken: only Return and Enter open the question.
    c_.missed->on_key = [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        review_missed();
        return true;
    };
    c_.export_button->on_click = [this] { export_history(); };
    c_.forget->on_click = [this] { forget(); };
    // Only hides the window: open's modal run then returns and open unloads it.
    c_.close->on_click = [this] { hide(); };
}

void Progress::open(int quiz, Form& opener) {
    // Loaded before centring, since centring reads the window's width.
    load();
    program.center_form(*this);
    const bool built_in = program.bank.is_built_in();
    // A built-in bank is picked among the options; a bank file's quiz is shown by name instead.
    for (int q = 1; q <= 4; ++q) {
        c_.which_quiz[std::size_t(q)]->set_visible(built_in);
    }
    c_.quiz_name->set_visible(!built_in);
    if (built_in) {
        // The option is clamped to 1..4, since only four exist.
        c_.which_quiz[std::size_t(std::clamp(quiz, 1, 4))]->set_value(1);
    }
    show_quiz(quiz);
    (built_in ? c_.which_quiz[std::size_t(quiz_)] : c_.attempts)->focus();
    program.run_modal(*this, opener);
    unload();
}

void Progress::show_quiz(int quiz) {
    // Loads the window if needed, so forget and the options can call this at any time.
    load();
    const QuestionBank& bank = program.bank;
    // A quiz past the bank's count falls back to its last: quiz 7 of 4 shows quiz 4.
    quiz_ = std::clamp(quiz, 1, bank.quiz_count());
    const QString quiz_name = program.quiz_title(quiz_);
    c_.quiz_name->set_text(quiz_name);
    LearnerHistory& history = program.history;
    HistoryStore* store = history.store();
    std::vector<Attempt> attempts;
    std::vector<qint64> delivered;
    missed_.clear();
    // Without a store nothing is read; the lists stay empty and the totals say no history is kept.
    if (store) {
        attempts = store->quiz_attempts(history.bank, quiz_);
        missed_ = store->most_missed(history.bank, quiz_, 50);
        delivered = store->delivered_attempts();
        history.settle();
    }
    std::vector<PlotPoint> points;
    points.reserve(attempts.size());
    QStringList entries;
    // The store's attempts come oldest first: walked backwards they fill the list newest first,
    // while the plot takes them forward, oldest on the left.
    for (auto it = attempts.rbegin(); it != attempts.rend(); ++it) {
        // The binary search needs the delivered ids in ascending order. With delivered ids {3, 8},
        // attempt 8 gets ", sent to your class".
        const bool reached_class = std::binary_search(delivered.begin(), delivered.end(), it->id);
        entries << attempt_entry(*it) +
                       (reached_class ? QStringLiteral(", sent to your class") : QString());
    }
    for (const Attempt& a : attempts) {
        points.push_back({a.percent(), a.ending, a.counts_in_scores()});
    }
    plot_->set_points(std::move(points));
    auto* list = c_.attempts->as<QListWidget>();
    list->clear();
    list->addItems(entries);
    // The newest test becomes the current row; -1 leaves no current row on an empty list.
    list->setCurrentRow(entries.isEmpty() ? -1 : 0);
    QStringList missed_entries;
    for (const QuestionHistory& q : missed_) {
        // Records are taken from 1 up; record 0 and any past the end are listed with no question
        // text.
        const QString text = q.record >= 1 && q.record < int(bank.records.size())
                                 ? bank[q.record].question_text
                                 : QString();
        missed_entries << missed_entry(q, text);
    }
    auto* missed = c_.missed->as<QListWidget>();
    missed->clear();
    missed->addItems(missed_entries);
    const QString totals =
        store ? totals_text(attempts) : QStringLiteral("No history is kept in this run.");
    c_.totals->set_text(totals);
    const std::vector<TopicRow> topics =
        store ? history.weakest_topics(quiz_) : std::vector<TopicRow>{};
    c_.weakest->set_text(store ? weakest_topics_text(topics) : QString());
    // Said only when there is something to study; "none yet" adds nothing to the totals.
    const QString weakest = topics.empty() ? QString() : c_.weakest->text();
    // Without a store there is nothing to show, export or forget.
    for (Control* c : {c_.view, c_.export_button, c_.forget}) {
        c->widget()->setEnabled(store != nullptr);
    }
    // The window's name is said with it already.
    announce_once(spoken_text({quiz_name, totals, weakest,
                               missed_.empty() ? QStringLiteral("No questions missed.")
                               : missed_.size() == 1
                                   ? QStringLiteral("One question missed.")
                                   : QStringLiteral("%1 questions missed.").arg(missed_.size())}));
}

void Progress::review_missed() {
    auto* list = c_.missed->as<QListWidget>();
    // Return opens the entry under the focus, as a double click opens the one clicked.
    if (list->hasFocus() && list->currentItem()) {
        // The focused entry may be current without being selected; selecting it lets Return pass
        // the check below, as a double click does.
        list->currentItem()->setSelected(true);
    }
    const int row = list->currentRow();
    // Both a row within missed_ and a selection are needed; otherwise the learner is told to pick
    // one.
    if (row < 0 || row >= int(missed_.size()) || list->selectedItems().isEmpty()) {
        program.message_box(QStringLiteral("You must select a question"),
                            QStringLiteral("veltrixtest"));
        return;
    }
    const QuestionHistory& q = missed_[std::size_t(row)];
    if (q.record < 1 || q.record >= int(program.bank.records.size())) {
        return;  // a history that names no question of this bank
    }
    TestRun& run = program.run;
    // Reuses the test's current question, so the answer window shows this one, marked right or
    // wrong by its last answer.
    run.current_question = program.bank[q.record];
    show_answer(program, q.last_right ? answer_code::right : answer_code::wrong, *this);
}

void Progress::export_history() {
    const QString target = program.platform.save_file_name(QStringLiteral("Export My Progress"),
                                                           QStringLiteral("my-progress.csv"),
                                                           QStringLiteral("CSV files (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (target.isEmpty()) {
        return;
    }
    HistoryStore* store = program.history.store();
    // Every attempt the store returns, whichever quiz is shown.
    const std::vector<Attempt> attempts = store ? store->all_attempts() : std::vector<Attempt>{};
    program.history.settle();
    // An empty result means the file was written; anything else is the reason it was not.
    const QString why = write_history_csv(attempts, target);
    program.message_box(
        why.isEmpty()
            ? QStringLiteral("Your history of %1 was written to %2.")
                  .arg(attempts.size() == 1 ? QStringLiteral("one test")
                                            : QStringLiteral("%1 tests").arg(attempts.size()))
                  .arg(target)
            : QStringLiteral("Your history could not be exported: ") + why,
        QStringLiteral("veltrixtest"));
}

void Progress::forget() {
    HistoryStore* store = program.history.store();
    if (!store) {
        return;
    }
    // The question tells what the store holds and which file it is in, before the learner agrees
    // to lose it.
    const QString question = forget_question(store->size(), program.history.file());
    if (!program.platform.confirm(question, QStringLiteral("veltrixtest"),
                                  QStringLiteral("Forget My Progress"),
                                  QStringLiteral("Keep It"))) {
        return;
    }
    program.history.forget();
    // Read again at once, so the window shows the emptied history.
    show_quiz(quiz_);
    // The quiz picker's missed questions follow only when that window is loaded.
    if (program.pick_a_quiz.is_loaded()) {
        program.pick_a_quiz.refresh_missed();
    }
}
