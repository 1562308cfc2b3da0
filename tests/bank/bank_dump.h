/*
 * Writes a bank reading out as text for comparing with a stored file. Any error comes first. Then
 * each quiz and question follows, with its choices, feedback, explanation, clue and pictures. The
 * report lines and the summary close the dump.
 */
#pragma once

#include <QStringList>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"

// A bank reading written out in full, one field a line, for comparing with a file.
inline QString bank_dump(const BankReading& reading) {
    QStringList out;
    // Multi-line texts keep CR LF between lines, and this turns each break into a newline plus an
    // indent and bar. For example, "a\r\nb" prints as "a", then "    | b", so continuation lines
    // stay visibly inside their field.
    const auto text = [](const QString& t) {
        return QString(t).replace(QLatin1String("\r\n"), QLatin1String("\n    | "));
    };
    if (!reading.error.isEmpty()) {
        out << QStringLiteral("error: ") + reading.error;
    }
    for (std::size_t qz = 0; qz < reading.bank.quizzes.size(); ++qz) {
        const BankQuiz& quiz = reading.bank.quizzes[qz];
        out << QStringLiteral("quiz: ") + quiz.name;
        for (std::size_t i = 0; i < quiz.questions.size(); ++i) {
            const QuestionRecord& q = quiz.questions[i];
            out << QStringLiteral("  %1: %2").arg(q.question_type, text(q.question_text));
            // Only slots 1 to 6 are printed, lettered from 'A' + k - 1, so slot 1 is A and slot 6
            // is F. A '*' marks a choice whose is_correct is 1.
            for (std::size_t k = 1; k <= 6; ++k) {
                if (!q.answer_text[k].isEmpty()) {
                    out << QStringLiteral("    %1%2 %3")
                               .arg(QLatin1Char(char('A' + k - 1)))
                               .arg(q.is_correct[k] == 1 ? QLatin1Char('*') : QLatin1Char(' '))
                               .arg(text(q.answer_text[k]));
                    if (!q.choice_feedback[k].isEmpty()) {
                        out << QStringLiteral("      feedback: ") + text(q.choice_feedback[k]);
                    }
                }
            }
            if (!q.explanation.isEmpty()) {
                out << QStringLiteral("    explanation: ") + text(q.explanation);
            }
            if (!q.clue.isEmpty()) {
                out << QStringLiteral("    clue: ") + text(q.clue);
            }
            // Pictures are kept for the whole bank, each tagged with a quiz index and a question
            // index. The full list is scanned for every question so that each picture prints under
            // its own question.
            for (const BankPicture& p : reading.bank.pictures) {
                if (std::size_t(p.quiz) == qz && std::size_t(p.question) == i) {
                    out << QStringLiteral("    picture %1: %2, %3, %4 bytes, %5:%6")
                               .arg(p.slot)
                               .arg(p.name, picture_format(p.bytes))
                               .arg(p.bytes.size())
                               .arg(p.file)
                               .arg(p.line);
                }
            }
        }
    }
    out << reading.report << bank_summary(reading);
    // The joined lines end with one more newline, so the dump ends with a line end as a text file
    // does.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
