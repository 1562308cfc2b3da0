#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "shell/test_state.h"

// Whether a question holds an answer: a tick on a choice question, more than blanks typed on
// a fill-in question. A question passed with nothing given is unanswered, graded or not.
bool has_answer(const QuestionRecord& record);

// One line of the review screen: a position of the running test and what it holds.
struct ReviewEntry {
    int position = 0;
    bool answered = false;
    bool marked = false;
};

enum class ReviewFilter { all, unanswered, marked };

// Every position of the test in order. The question on screen has not been graded yet, so
// whether it is answered is what the screen shows (`current_answered`).
std::vector<ReviewEntry> review_entries(const QuestionBank& bank, const TestRun& run,
                                        bool current_answered);
std::vector<ReviewEntry> filtered(const std::vector<ReviewEntry>& entries, ReviewFilter filter);

// "Question 2: answered, marked"
QString review_entry_text(const ReviewEntry& entry);

// Whether the review screen may open a position: any with the Back Button on; with it off
// only those not yet passed, as the option promises.
bool may_open(int position, int current_position, bool back_button_on);

// "3 questions are unanswered and 2 are marked. End the test?"
QString end_test_question(int unanswered, int marked);
