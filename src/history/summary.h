#pragma once

#include <QString>
#include <vector>

#include "history/store.h"

// What the progress window says about a quiz's tests, in words a screen reader reads too.

// "2026-01-05 09:00, 86%, 44 of 51 right, 12 min, finished"; a test that does not count in
// the scores says so.
QString attempt_entry(const Attempt& attempt);
// "Missed 3 of 4 times, last answer wrong: <question>"
QString missed_entry(const QuestionHistory& question, const QString& question_text);
// "Finished whole-quiz tests: 5. Best: 86%. Latest: 71%. Average of the last five: 78%."
QString totals_text(const std::vector<Attempt>& attempts);
// "Weakest topics in the last five tests: Permissions 40% (2 of 5), Shell 50% (3 of 6), …"
QString weakest_topics_text(const std::vector<TopicRow>& rows);
// What the learner loses by forgetting.
QString forget_question(const HistoryStore::Size& size, const QString& file);
