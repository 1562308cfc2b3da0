/*
 * Builds the review window and runs it modally over the question screen. open fills all_ from the
 * bank and the run, and fill_list narrows it to shown_ by the chosen filter. open_current and
 * end_test only record a choice in chosen_ or ending_ and hide the window. open acts on that
 * choice after the modal run and unload, once the review is gone.
 */
#include "question/review.h"

#include <QListWidget>
#include <algorithm>

#include "base/spoken.h"
#include "program.h"

void Review::build() {
    design(6015, 5535, Border::fixed_single, QStringLiteral("Review"));
    // Room for each caption with the largest count a test can have.
    const std::array<std::pair<double, double>, 3> places{
        {{240, 1335}, {1620, 2250}, {3915, 1860}}};
    const char* const captions[] = {"&All", "&Unanswered", "Mar&ked"};
    for (std::size_t i = 0; i < 3; ++i) {
        c_.filter[i] = add(ControlKind::option_button, QStringLiteral("review_filter(%1)").arg(i),
                           places[i].first, 120, places[i].second, 315, QLatin1String(captions[i]));
        // Each filter option refills the list when clicked.
        c_.filter[i]->on_click = [this] { fill_list(); };
    }
    c_.entries = add(ControlKind::list_box, QStringLiteral("entries"), 240, 540, 5535, 4200);
    c_.entries->set_accessible_name(QStringLiteral("Questions of the test"));
    c_.open_question = add(ControlKind::button, QStringLiteral("open_question"), 240, 4920, 1935,
                           375, QStringLiteral("&Go to Question"));
    c_.end_test = add(ControlKind::button, QStringLiteral("end_test"), 2400, 4920, 1455, 375,
                      QStringLiteral("&End Test"));
    c_.Closeb = add(ControlKind::button, QStringLiteral("Closeb"), 4320, 4920, 1455, 375,
                    QStringLiteral("Close"));
    make_dialog(c_.Closeb);
    set_tab_chain({c_.filter[0], c_.filter[1], c_.filter[2], c_.entries, c_.open_question,
                   c_.end_test, c_.Closeb});

    c_.open_question->on_click = [this] { open_current(); };
    c_.entries->on_double_click = [this] { open_current(); };
    // Returning true marks Return and Enter as handled here; any other key returns false and is
    // left to the list.
    c_.entries->on_key = [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        open_current();
        return true;
    };
    // A list that takes the focus always has an entry under it, which is what is spoken.
    c_.entries->on_focus = [this] {
        auto* list = c_.entries->as<QListWidget>();
        if (list->currentRow() < 0 && list->count() > 0) {
            list->setCurrentRow(0);
        }
    };
    c_.end_test->on_click = [this] { end_test(); };
    c_.Closeb->on_click = [this] { hide(); };
}

void Review::on_load() {
    program.center_form(*this);
    // Selecting All on load makes the first fill list every position.
    c_.filter[0]->set_value(1);
}

void Review::open() {
    // Cleared on each open so a choice from an earlier visit is not acted on.
    chosen_ = 0;
    ending_ = false;
    load();
    all_ = review_entries(program.bank, program.run, program.quest.answered_on_screen());
    fill_list();
    // The question on screen is where the list starts.
    auto* list = c_.entries->as<QListWidget>();
    // The row is the position minus one, kept inside the list: position 4 of 10 gives row 3, and
    // an empty list gives row 0.
    list->setCurrentRow(std::clamp(program.run.position - 1, 0, std::max(list->count() - 1, 0)));
    c_.entries->focus();
    // Counted over all_, not shown_, so the spoken totals ignore the filter.
    int unanswered = 0, marked = 0;
    for (const ReviewEntry& e : all_) {
        unanswered += e.answered ? 0 : 1;
        marked += e.marked ? 1 : 0;
    }
    announce(spoken_text(
        {QStringLiteral("Review"), QStringLiteral("%1 questions, %2 unanswered, %3 marked")
                                       .arg(all_.size())
                                       .arg(unanswered)
                                       .arg(marked)}));
    program.run_modal(*this, program.quest);
    unload();
    // Ending the test wins over a chosen question, which is opened only while the question screen
    // is still loaded.
    if (ending_) {
        program.quest.quit_test();
    } else if (chosen_ > 0 && program.quest.is_loaded()) {
        program.quest.open_position(chosen_);
    }
}

void Review::fill_list() {
    Controls& c = ui();
    ReviewFilter filter = ReviewFilter::all;
    // The option whose value is 1 decides; with neither Unanswered nor Marked set, All is used.
    if (c.filter[1]->value() == 1) {
        filter = ReviewFilter::unanswered;
    } else if (c.filter[2]->value() == 1) {
        filter = ReviewFilter::marked;
    }
    // Counts come from all_ whatever the filter, so with 10 questions, 3 unanswered and 2 marked
    // the captions read All (10), Unanswered (3), Marked (2).
    const std::array<std::size_t, 3> counts{all_.size(),
                                            filtered(all_, ReviewFilter::unanswered).size(),
                                            filtered(all_, ReviewFilter::marked).size()};
    const char* const captions[] = {"&All (%1)", "&Unanswered (%1)", "Mar&ked (%1)"};
    for (std::size_t i = 0; i < 3; ++i) {
        c.filter[i]->set_text(QString::fromLatin1(captions[i]).arg(counts[i]));
    }
    // shown_ matches the list row for row, which open_current relies on to map a row to its
    // position.
    shown_ = filtered(all_, filter);
    auto* list = c.entries->as<QListWidget>();
    list->clear();
    for (const ReviewEntry& e : shown_) {
        list->addItem(review_entry_text(e));
    }
    if (list->count() > 0) {
        list->setCurrentRow(0);
    }
}

void Review::open_current() {
    const int row = ui().entries->as<QListWidget>()->currentRow();
    // currentRow is -1 when nothing is selected.
    if (row < 0 || std::size_t(row) >= shown_.size()) {
        program.message_box(QStringLiteral("You must select a question"),
                            QStringLiteral("veltrixtest"));
        return;
    }
    const int position = shown_[std::size_t(row)].position;
    if (!may_open(position, program.run.position, program.options.back_button_on != 0)) {
        program.message_box(QStringLiteral("Question %1 has been passed. With the Back Button "
                                           "off, only the questions ahead can be opened.")
                                .arg(position),
                            QStringLiteral("Review"));
        return;
    }
    // Only recorded here; open opens the position after the modal run ends.
    chosen_ = position;
    hide();
}

void Review::end_test() {
    int unanswered = 0, marked = 0;
    for (const ReviewEntry& e : all_) {
        unanswered += e.answered ? 0 : 1;
        marked += e.marked ? 1 : 0;
    }
    // Declining leaves the review open and the test running.
    if (!program.platform.confirm(end_test_question(unanswered, marked), QStringLiteral("End Test"),
                                  QStringLiteral("End Test"), QStringLiteral("Go On"))) {
        return;
    }
    ending_ = true;
    hide();
}
