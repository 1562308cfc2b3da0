/*
 * Grading and caption rules shared by the question, answer and results screens. Each function
 * reads a QuestionRecord, a TestRun's positions or a Tally and returns a verdict, a count or
 * display text, keeping no state between calls. Choices are indexed 1 to 6 throughout, index 0
 * unused, and the letters table turns that index into the letter shown. The tally feeds the score
 * captions, the bar height and the percentage, and each results entry carries the test position
 * that entry_position reads back.
 */
#include "grading/rules.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/spoken.h"

namespace {
QString answer_key(const QString& text) {
    return strip_spaces(text.toUpper());
}
// Index 0 is a blank so that choice i gets letters[i], 1 giving A through 6 giving F.
const char letters[] = " ABCDEF";

// The explanation, then what the bank file says about each choice under the letter the
// choice has on the screen now.
QStringList explanation_lines(const QuestionRecord& q) {
    QStringList lines;
    if (!q.explanation.isEmpty()) {
        lines << q.explanation;
    }
    // A choice's line appears only when its answer text is not blank and the bank has feedback for
    // it.
    for (std::size_t i = 1; i <= 6; ++i) {
        if (!is_blank(q.answer_text[i]) && !q.choice_feedback[i].isEmpty()) {
            lines << QLatin1Char(letters[i]) + QStringLiteral(": ") + q.choice_feedback[i];
        }
    }
    return lines;
}
}  // namespace

bool typed_answer_right(const QString& typed, const QuestionRecord& question) {
    const QString key = answer_key(typed);
    // The accepted answers are the six answer texts, and an empty one is skipped, so a blank typed
    // answer never matches.
    for (int i = 1; i <= 6; ++i) {
        const QString accepted = answer_key(question.answer_text[std::size_t(i)]);
        if (!accepted.isEmpty() && accepted == key) {
            return true;
        }
    }
    return false;
}

bool choices_right(const ChoiceBoxes& boxes, const QuestionRecord& question) {
    for (std::size_t i = 1; i <= 6; ++i) {
        // A tick value other than 1 counts as unticked. One visible box that disagrees with
        // is_correct makes the whole answer wrong, and a question with no visible boxes counts as
        // right.
        if (boxes.visible[i] && (boxes.ticked[i] == 1 ? 1 : 0) != question.is_correct[i]) {
            return false;
        }
    }
    return true;
}

Tally tally_test(const QuestionBank& bank, const TestRun& run) {
    Tally tally;
    // Questions whose result is neither right nor wrong fall in neither count, so graded() can be
    // below test_length.
    for (int p = 1; p <= run.test_length; ++p) {
        const std::int16_t result = bank[run.index_at(p)].result;
        tally.right += result == result_code::right;
        tally.wrong += result == result_code::wrong;
    }
    return tally;
}

QString score_caption(const Tally& tally) {
    return number_text(tally.right) + QLatin1Char('/') + number_text(tally.graded());
}

QString percent_caption(const Tally& tally) {
    return number_text(results_percent(tally.right, tally.graded())) + QLatin1Char('%');
}

// For example, a 1000-twip frame with 9 right of 18 graded gives 1000 * (1 - 0.5) = 500. The early
// return keeps the division from running on zero.
float wrong_bar_height(double frame_height, const Tally& tally) {
    if (tally.graded() <= 0) {
        return 0.0f;
    }
    return float(frame_height * (1.0 - double(tally.right) / double(tally.graded())));
}

QString answer_window_text(const QuestionRecord& q, std::int16_t status) {
    QString text = status == answer_code::right
                       ? QStringLiteral("Great Job.\r\nThe answer(s): ")
                       : QStringLiteral("Incorrect.\r\nThe correct answer(s): ");
    // Choice questions list every letter flagged correct, then the question and each non-blank
    // choice. A fill-in question shows its first answer text as the answer.
    if (!is_fill_in(q)) {
        for (std::size_t i = 1; i <= 6; ++i) {
            if (q.is_correct[i] == 1) {
                text += QStringLiteral(" ") + QLatin1Char(letters[i]);
            }
        }
        text += crlf + crlf + q.question_text;
        for (std::size_t i = 1; i <= 6; ++i) {
            if (!is_blank(q.answer_text[i])) {
                text += crlf + QLatin1Char(letters[i]) + QStringLiteral(".)  ") + q.answer_text[i];
            }
        }
    } else {
        text += q.answer_text[1] + crlf + crlf + q.question_text;
    }
    return text + crlf + crlf + explanation_lines(q).join(crlf) + crlf + crlf + q.reference;
}

QString answer_summary(const QuestionRecord& q, std::int16_t status) {
    const bool right = status == answer_code::right;
    QStringList answers;
    if (is_fill_in(q)) {
        answers << q.answer_text[1];
    } else {
        for (std::size_t i = 1; i <= 6; ++i) {
            if (q.is_correct[i] == 1) {
                answers << QLatin1Char(letters[i]) + QStringLiteral(". ") + q.answer_text[i];
            }
        }
    }
    return spoken_text(
        {right ? QStringLiteral("Great Job.") : QStringLiteral("Incorrect."),
         (right ? QStringLiteral("The answer(s): ") : QStringLiteral("The correct answer(s): ")) +
             answers.join(QStringLiteral("; ")),
         explanation_lines(q).join(crlf)});
}

QString corrections_subject(int question_id, const QString& test_title, const QString& product_id) {
    // Eight spaces separate the fields, and the number is trimmed of any padding number_text adds.
    const QString eight(8, QLatin1Char(' '));
    return QStringLiteral("Question ID (QID)= ") + number_text(question_id).trimmed() + eight +
           QStringLiteral("Test Name=") + test_title + eight + QStringLiteral("Product ID=") +
           product_id + QStringLiteral("    ");
}

QString corrections_link(const QString& author_email, int question_id, const QString& test_title,
                         const QString& product_id) {
    QString link = QStringLiteral("mailto:") + author_email + QStringLiteral("?subject=") +
                   corrections_subject(question_id, test_title, product_id);
    return link.replace(QLatin1Char(' '), QLatin1String("%20"));
}

QString no_mail_program_message(const QString& author_email, const QString& subject) {
    // The subject's trailing blanks mean nothing to a reader and would only be copied along.
    return QStringLiteral(
               "No mail program could be opened. Please write your correction to %1 with "
               "this subject:\n\n%2")
        .arg(author_email, subject.trimmed());
}

QString no_author_message(const QString& bank_name) {
    return QStringLiteral(
               "The questions of %1 come from a bank file, and the file names no author to "
               "write to. Please send your correction to whoever gave you the file.")
        .arg(bank_name);
}

double minutes_left(std::int16_t limit_minutes, qint64 elapsed_seconds) {
    // Elapsed time is cut down to whole tenths of a minute. With a 30-minute limit, 125 seconds
    // gives floor(20.8) / 10 = 2.0 and so 28.0 left, while 126 seconds gives 2.1 and 27.9.
    return double(limit_minutes) - std::floor(double(elapsed_seconds) * 10.0 / 60.0) / 10.0;
}

bool time_expired(std::int16_t limit_minutes, qint64 elapsed_seconds) {
    // In 64 bits, so that every limit the options screen allows works.
    return qint64(limit_minutes) * 60 - elapsed_seconds < 0;
}

QString timed_caption(const QString& design_caption, double minutes_left) {
    return design_caption + QStringLiteral("       Time Left:") + number_text(minutes_left) +
           QStringLiteral(" min.");
}

int results_percent(int right_count, int questions) {
    if (questions <= 0) {
        return 0;  // nothing asked, nothing right
    }
    // In whole numbers: in floating point 29 of 50 would come out as 57.999... and show 57%.
    const long long hundredfold = 100LL * std::clamp(right_count, 0, questions);
    return int(hundredfold / questions);
}

QStringList results_entries(const QuestionBank& bank, const TestRun& run, ResultsFilter filter) {
    QStringList entries;
    for (int p = 1; p <= run.test_length; ++p) {
        const QuestionRecord& q = bank[run.index_at(p)];
        const bool listed = filter == ResultsFilter::all ||
                            (filter == ResultsFilter::wrong && q.result == result_code::wrong) ||
                            (filter == ResultsFilter::right && q.result == result_code::right);
        if (listed) {
            // The number is the test position p, not the bank index, so entry_position leads back
            // to the question's place in the run.
            entries << number_text(p) + QStringLiteral(".)   ") + q.question_text;
        }
    }
    return entries;
}

int entry_position(const QString& entry) {
    // The text before the first dot is read as the number, so " 12.)   ..." gives 12. With no dot,
    // indexOf returns -1 and left gives the whole entry.
    return to_int16(std::trunc(text_value(entry.left(entry.indexOf(QLatin1Char('.'))))));
}
