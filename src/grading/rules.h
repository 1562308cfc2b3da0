#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "bank/question_bank.h"
#include "shell/test_state.h"

// A typed answer is right when, upper-cased and stripped of spaces at both ends, it equals
// one of the question's non-empty answer texts treated the same way.
bool typed_answer_right(const QString& typed, const QuestionRecord& question);

// The ticks left on the visible boxes of a choice question: right when exactly the boxes
// flagged correct are ticked. Hidden boxes are not compared.
struct ChoiceBoxes {
    std::array<bool, 7> visible{};
    std::array<std::int16_t, 7> ticked{};
};
bool choices_right(const ChoiceBoxes& boxes, const QuestionRecord& question);

// The count of right and wrong answers among the questions of the running test.
struct Tally {
    int right = 0;
    int wrong = 0;
    int graded() const { return right + wrong; }
};
Tally tally_test(const QuestionBank& bank, const TestRun& run);

QString score_caption(const Tally& tally);    // " 9/ 18"
QString percent_caption(const Tally& tally);  // " 50%", truncated; " 0%" before any grading
// The red part of the score bar, in twips, for a navy frame of the given height; none before
// any grading.
float wrong_bar_height(double frame_height, const Tally& tally);

// The answer window's text for a question after a right (status 1) or wrong answer.
QString answer_window_text(const QuestionRecord& question, std::int16_t status);

// What a screen reader says when the answer window opens: the verdict, the correct answers
// with their letters and texts, and the explanation.
QString answer_summary(const QuestionRecord& question, std::int16_t status);

// The mailto link for reporting an error in a question, every space written as %20.
QString corrections_link(const QString& author_email, int question_id, const QString& test_title,
                         const QString& product_id);

// The subject of that mail, as the author reads it.
QString corrections_subject(int question_id, const QString& test_title, const QString& product_id);

// What the answer window says when the desktop has no mail program for that link: where to
// write and the subject the mail would have had, on a line of its own to copy.
QString no_mail_program_message(const QString& author_email, const QString& subject);
// What the corrections button says for a bank file, whose formats name no author to write to.
QString no_author_message(const QString& bank_name);

// Minutes left of a timed test, to a tenth, falling in 6-second steps.
double minutes_left(std::int16_t limit_minutes, qint64 elapsed_seconds);
// Strictly more seconds have passed than the limit allows.
bool time_expired(std::int16_t limit_minutes, qint64 elapsed_seconds);
QString timed_caption(const QString& design_caption, double minutes_left);

// The results screen's percentage: truncated share of the test's questions answered right,
// 0..100 (0 for a test without questions).
int results_percent(int right_count, int questions);

enum class ResultsFilter { wrong, all, right };
// The entries of the results list: " 12.)   " and the question text, in test order.
QStringList results_entries(const QuestionBank& bank, const TestRun& run, ResultsFilter filter);
// The test position an entry stands for, within the 16-bit range.
int entry_position(const QString& entry);
