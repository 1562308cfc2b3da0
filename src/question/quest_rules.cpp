/*
 * Decides the order of a question's answer slots and turns the result into speech. answer_order
 * builds a permutation of slots 1 to 6, and arrange_answers applies it once to both records. The
 * two text builders then read the arranged record.
 */
#include "question/quest_rules.h"

#include "base/numbers.h"
#include "base/spoken.h"

std::array<int, 7> answer_order(const QuestionRecord& question, bool shuffle,
                                RandomGenerator& random) {
    std::array<int, 7> order{0, 1, 2, 3, 4, 5, 6};
    // n counts the non-blank answers wherever they sit, so with three answers only positions 1 to
    // 3 are walked by the shuffle.
    int n = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        n += is_blank(question.answer_text[i]) ? 0 : 1;
    }
    if (shuffle) {
        for (int i = 1; i <= n; ++i) {
            std::swap(order[std::size_t(i)], order[std::size_t(draw_index(random.draw(), n))]);
        }
    }
    return order;
}

void arrange_answers(QuestionRecord& bank_record, QuestionRecord& on_screen,
                     const std::array<int, 7>& order) {
    if (bank_record.answers_arranged != 0) {
        return;
    }
    // Set before copying, so a later call for the same question returns at once and the first
    // order stays.
    bank_record.answers_arranged = 1;
    for (std::size_t i = 1; i <= 6; ++i) {
        on_screen.answer_text[i] = bank_record.answer_text[std::size_t(order[i])];
        on_screen.is_correct[i] = bank_record.is_correct[std::size_t(order[i])];
        on_screen.choice_feedback[i] = bank_record.choice_feedback[std::size_t(order[i])];
        bank_record.arranged_from[i] = std::int16_t(order[i]);
    }
    on_screen.arranged_from = bank_record.arranged_from;
    // The loop reads the bank arrays while it fills on_screen, and writing them in place would
    // overwrite entries a later slot still reads; so the whole arrays are copied back only after
    // it.
    bank_record.answer_text = on_screen.answer_text;
    bank_record.is_correct = on_screen.is_correct;
    bank_record.choice_feedback = on_screen.choice_feedback;
}

QString choice_name(int slot, const QString& answer) {
    const QString letter = QString(QChar(u'A' + slot - 1)) + QLatin1Char('.');
    return is_blank(answer) ? letter : letter + QLatin1Char(' ') + one_line(answer);
}

QString question_announcement(int position, const QuestionRecord& question,
                              const QString& directions) {
    QStringList parts{QStringLiteral("Question %1").arg(position), question.question_text};
    if (!is_fill_in(question)) {
        for (std::size_t i = 1; i <= 6; ++i) {
            // Blank slots are skipped but keep their letter: answers in slots 1 and 3 are read as
            // A and C.
            if (!is_blank(question.answer_text[i])) {
                parts << choice_name(int(i), question.answer_text[i]);
            }
        }
    }
    parts << directions;
    return spoken_text(parts);
}
