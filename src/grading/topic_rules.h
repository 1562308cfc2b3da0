#pragma once

#include <QString>
#include <vector>

#include "shell/test_state.h"

// One topic of a test: how many of its questions the test asked and how many were right.
struct TopicRow {
    QString topic;
    int right = 0;
    int asked = 0;
    int percent() const;  // truncated, as the results screen's percentage
};

// The topics of the test's questions, weakest first: lowest share right, then the one with
// more questions asked, then by name. The rows add up to the test's length and right count.
std::vector<TopicRow> topic_rows(const QuestionBank& bank, const TestRun& run);

// Weakest first: lowest share right, then the one with more questions asked, then by name.
void sort_weakest_first(std::vector<TopicRow>& rows);

// "Shell: 3 of 5 right, 60%"
QString topic_row_text(const TopicRow& row);

// The quiz numbers of the quiz's questions on a topic, in quiz order.
std::vector<int> topic_quiz_numbers(const QuestionBank& bank, const QuizPlace& quiz, int count,
                                    const QString& topic);
