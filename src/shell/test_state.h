#pragma once

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "bank/question_bank.h"

// What the options screen chose for the test; rewritten at every test start.
struct TestOptions {
    std::int16_t selected_quiz = 0;
    std::int16_t show_answer_when_right = 0;
    std::int16_t show_answer_when_wrong = 0;
    std::int16_t random_questions_on = 0;
    std::int16_t random_answers_on = 0;
    std::int16_t back_button_on = 0;
    std::int16_t live_score_on = 0;
    std::int16_t timed_on = 0;
    std::int16_t time_limit_minutes = 0;
};

namespace answer_code {
inline constexpr std::int16_t right = 1;
inline constexpr std::int16_t wrong = 99;
}  // namespace answer_code

// A test asks every question of a quiz, only those the learner missed last time, or only
// those of one topic.
enum class TestKind { quiz, missed, topic };
// How a test reached the results screen; not_finished until it does.
enum class TestEnding { not_finished, finished, quit, time };

// The test in progress. Its values outlive the test for the results screen and its reviews.
struct TestRun {
    // The longest test of the built-in bank; a quiz of a bank file is asked whole.
    static constexpr int max_questions = 200;

    int quiz_number = 0;
    int questions_per_quiz = 0;
    // The test's own length: questions_per_quiz for a whole quiz, fewer for the missed
    // questions. Every count, number and percentage of a running test reads this.
    int test_length = 0;
    TestKind kind = TestKind::quiz;
    TestEnding ending = TestEnding::not_finished;
    qint64 attempt = 0;  // the test's id in the learner's history; 0 when it is not kept
    // Quiz numbers of the questions at positions 1..test_length; element 0 unused.
    std::vector<int> question_order = std::vector<int>(max_questions + 1);
    QuizPlace quiz;  // where the quiz's questions lie in the bank
    int position = 0;
    int current_index = 0;
    int right_count = 0;
    std::int16_t answer_status = 0;
    QDateTime start_time;
    QuestionRecord current_question;

    // Bank slot of the question asked at test position p.
    int index_at(int p) const { return quiz.slot(question_order.at(std::size_t(p))); }
};

// A built-in quiz is asked up to the longest test; a bank file's quiz whole.
inline int quiz_question_count(const QuestionBank& bank, const QuizPlace& quiz) {
    return bank.is_built_in() ? std::min(quiz.size, TestRun::max_questions) : quiz.size;
}
