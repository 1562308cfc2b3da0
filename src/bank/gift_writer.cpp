#include "bank/bank_file.h"

// GIFT as the readers and the platform take it: one category a quiz, each question titled
// "Q<n>" in plain text, its choices a line each with their own feedback, the explanation as
// general feedback, the clue in a "// hint:" and the topic in a "// topic:" comment line before
// it; line breaks as "\n".

namespace {

const QString crlf = QStringLiteral("\r\n");

QString escape(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    const QString lines = QString(text).replace(crlf, QLatin1String("\n"));
    for (const QChar c : lines) {
        if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\n");
        } else {
            if (QStringView(u"~=#{}:\\").contains(c)) {
                out += QLatin1Char('\\');
            }
            out += c;
        }
    }
    return out;
}

}  // namespace

QByteArray write_gift(const BankFile& bank) {
    QString out = QStringLiteral("// %1 questions in %2 quizzes, written by veltrix-quiz.\n")
                      .arg(bank.question_count())
                      .arg(bank.quizzes.size());
    int number = 0;
    for (const BankQuiz& quiz : bank.quizzes) {
        out += QStringLiteral("\n$CATEGORY: $course$/top/") +
               QString(quiz.name).replace(QLatin1String("/"), QLatin1String("//")) +
               QStringLiteral("\n");
        for (const QuestionRecord& r : quiz.questions) {
            out += QLatin1Char('\n');
            if (!r.clue.isEmpty()) {
                out += QStringLiteral("// hint: ") + escape(r.clue) + QLatin1Char('\n');
            }
            if (!r.topic.isEmpty()) {
                out += QStringLiteral("// topic: ") + escape(r.topic) + QLatin1Char('\n');
            }
            out += QStringLiteral("::Q%1::[plain]").arg(++number) + escape(r.question_text) +
                   QStringLiteral(" {\n");
            const bool fill_in = is_fill_in(r);
            int right = 0;
            for (std::size_t k = 1; k <= 6; ++k) {
                right += r.is_correct[k] == 1 && !r.answer_text[k].isEmpty() ? 1 : 0;
            }
            const bool multi = r.question_type == u"multi_answer";
            for (std::size_t k = 1; k <= 6; ++k) {
                if (r.answer_text[k].isEmpty()) {
                    continue;
                }
                // A typed answer is right when it matches any answer the question lists.
                const bool ok = r.is_correct[k] == 1 || fill_in;
                QString mark =
                    fill_in || (!multi && ok) ? QStringLiteral("=") : QStringLiteral("~");
                if (multi) {
                    // Weights of a multiple-answer question add up to 100 %.
                    mark += ok ? QStringLiteral("%%1%").arg(100.0 / right, 0, 'g', 7)
                               : QStringLiteral("%-100%");
                }
                out += QLatin1Char('\t') + mark + escape(r.answer_text[k]);
                if (!fill_in && !r.choice_feedback[k].isEmpty()) {
                    out += QLatin1Char('#') + escape(r.choice_feedback[k]);
                }
                out += QLatin1Char('\n');
            }
            if (!r.explanation.isEmpty()) {
                out += QStringLiteral("\t####") + escape(r.explanation) + QLatin1Char('\n');
            }
            out += QStringLiteral("}\n");
        }
    }
    return out.toUtf8();
}
