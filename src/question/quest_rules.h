#pragma once

#include <array>

#include "bank/question_bank.h"
#include "base/random.h"

// The display order of a question's six choice slots: the identity, or with shuffling each
// of the first n slots (n = the number of non-blank answers) swapped in turn with one drawn
// from all n of them.
std::array<int, 7> answer_order(const QuestionRecord& question, bool shuffle,
                                RandomGenerator& random);

// Fixes a question's answer order at its first display in a test: the bank record and the copy
// on screen both take the answers and their flags in that order, and the record is marked so
// that later visits keep it. A question already arranged is left as it is.
void arrange_answers(QuestionRecord& bank_record, QuestionRecord& on_screen,
                     const std::array<int, 7>& order);

// What a screen reader hears of a check box: its letter and its answer ("A. apt").
QString choice_name(int slot, const QString& answer);

// What a screen reader says when a question appears: its number, the whole question, the
// answers with their letters (for a choice question) and the directions line.
QString question_announcement(int position, const QuestionRecord& question,
                              const QString& directions);
