#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "bank/question_bank.h"
#include "base/random.h"

// What the options screen shows, apart from the spinner's position.
struct OptionsState {
    int quiz = 1;
    int answer_when_wrong = 1;
    int answer_when_right = 0;
    int random_questions = 1;
    int random_answers = 1;
    int timeron = 0;
    int scoregraph = 1;
    int backb = 1;
    QString timeamount = QStringLiteral("30");
};

void apply_simulator_preset(OptionsState& state);
void apply_learning_preset(OptionsState& state);

// A stored check-box value ticks its box exactly when it rounds to 1.
int stored_check_value(const QString& stored);

// The options as the settings store brought them back. Returns false, leaving the state as
// it is, unless the marker reads exactly "saved".
using SettingReader = std::function<QString(const QString& key)>;
bool apply_stored_options(OptionsState& state, const SettingReader& read);

// The keys and texts that "Save Settings" writes, in the order it writes them.
std::vector<std::pair<QString, QString>> options_to_store(const OptionsState& state);

// A number written without the blank that number_text puts before a positive value.
QString plain_number(double value);

// The time limit in minutes that a minutes text gives: rounded, at least 1.
std::int16_t time_limit_from_text(const QString& text);

// Positions 1..count of a test: 1, 2, 3, ... or, shuffled, each position in turn swapped with
// one drawn from all of them.
void build_question_order(std::vector<int>& order, int count, bool shuffle,
                          RandomGenerator& random);

// The same for a test of chosen questions of a quiz (quiz-relative numbers, in quiz order):
// positions 1..numbers.size() hold them, shuffled the same way when asked. Returns the
// test's length.
int build_test_order(std::vector<int>& order, const std::vector<int>& numbers, bool shuffle,
                     RandomGenerator& random);

// The quiz-relative numbers of a quiz's bank slots, sorted; slots of other quizzes or beyond
// the quiz's length are left out.
std::vector<int> quiz_numbers_of(const std::vector<int>& bank_slots, const QuizPlace& quiz);
