/*
 * Pure helpers behind the review screen. review_entries lists every position with its answered and
 * marked state, and filtered narrows that list. review_entry_text and end_test_question turn
 * entries and counts into text, and may_open decides which positions can be opened.
 */
#include "question/review_rules.h"

#include <algorithm>

#include "base/numbers.h"

bool has_answer(const QuestionRecord& record) {
    if (is_fill_in(record)) {
        return !is_blank(record.typed_answer);
    }
    // Slot 0 is skipped, and only a state of exactly 1 counts as a tick.
    return std::any_of(record.choice_state.begin() + 1, record.choice_state.end(),
                       [](std::int16_t state) { return state == 1; });
}

std::vector<ReviewEntry> review_entries(const QuestionBank& bank, const TestRun& run,
                                        bool current_answered) {
    std::vector<ReviewEntry> entries;
    // Positions run from 1 to test_length; a length of 0 or less gives an empty list.
    for (int p = 1; p <= run.test_length; ++p) {
        const QuestionRecord& record = bank[run.index_at(p)];
        const bool answered = p == run.position ? current_answered : has_answer(record);
        entries.push_back({p, answered, record.marked != 0});
    }
    return entries;
}

std::vector<ReviewEntry> filtered(const std::vector<ReviewEntry>& entries, ReviewFilter filter) {
    std::vector<ReviewEntry> out;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(out),
                 [filter](const ReviewEntry& e) {
                     // All keeps every entry; the other two keep only entries with their flag.
                     return filter == ReviewFilter::all ||
                            (filter == ReviewFilter::unanswered && !e.answered) ||
                            (filter == ReviewFilter::marked && e.marked);
                 });
    return out;
}

QString review_entry_text(const ReviewEntry& entry) {
    QString text =
        QStringLiteral("Question %1: %2")
            .arg(entry.position)
            .arg(entry.answered ? QStringLiteral("answered") : QStringLiteral("unanswered"));
    if (entry.marked) {
        text += QStringLiteral(", marked");
    }
    return text;
}

bool may_open(int position, int current_position, bool back_button_on) {
    // Position 0 is always refused; with position 5 on screen and the Back Button off, 5 and later
    // open but 4 does not.
    return position >= 1 && (back_button_on || position >= current_position);
}

QString end_test_question(int unanswered, int marked) {
    // Singular forms follow each count on its own: 1 unanswered and 0 marked gives "1 question is
    // unanswered and 0 are marked."
    return QStringLiteral("%1 %2 unanswered and %3 %4 marked. End the test?")
        .arg(unanswered)
        .arg(unanswered == 1 ? QStringLiteral("question is") : QStringLiteral("questions are"))
        .arg(marked)
        .arg(marked == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}
