#include <QStringList>

#include "bank/bank_reading.h"
#include "bank/markup.h"

// Aiken: the question on one or more lines, its choices "A." or "A)" one a line, then
// "ANSWER: X". Blank lines between questions are allowed. A question's text is the block
// of lines just before its choices: lines before a blank line that no choice follows are
// stray, and a line of text after choices starts the next question, as the platform reads
// the file. Neither is ever joined to a question.

namespace {

bool is_choice(QStringView line, QChar& letter, QString& text) {
    // "A)Text" is a choice as well; "A.I." or "U.S." at the start of a text line is not.
    if (line.size() < 3 || line[0] < u'A' || line[0] > u'Z' ||
        !(line[1] == u'.' || line[1] == u')') ||
        !(line[2] == u' ' || line[2] == u'\t' || (line[1] == u')' && !line[2].isSpace()))) {
        return false;
    }
    letter = line[0];
    text = line.mid(2).trimmed().toString();
    return true;
}

struct Pending {
    qint64 line = 0;
    QStringList text;
    QStringList choices;
    QString problem;  // the first reason to skip it, found before its ANSWER line
    bool after_blank = false;
    bool open() const { return !text.isEmpty() || !choices.isEmpty(); }
};

}  // namespace

BankReading read_aiken(const QString& file_name, const QString& text) {
    BankReading reading;
    BankCollector out(file_name, reading);
    Pending q;
    qint64 number = 0;
    const auto name_of = [](const Pending& p) {
        return p.text.isEmpty() ? QString() : p.text.constFirst().left(40);
    };
    for (QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        ++number;
        const QString line = raw.trimmed().toString();
        if (line.isEmpty()) {
            q.after_blank = q.open();
            continue;
        }
        if (out.over_limit()) {
            return refused_at_limit(file_name);
        }
        QChar letter;
        QString choice;
        const bool is_answer = line.startsWith(QLatin1String("ANSWER:"));
        const bool is_a_choice = !is_answer && is_choice(line, letter, choice);
        if (!is_answer && !is_a_choice && !q.choices.isEmpty()) {
            out.skip(q.line, name_of(q),
                     QStringLiteral("question not completed before the next question starts"));
            q = Pending{};
        } else if (!is_answer && !is_a_choice && q.after_blank) {
            out.note(q.line, {},
                     QStringLiteral("lines without choices or an ANSWER line are left out"));
            q = Pending{};
        }
        q.after_blank = false;
        if (!q.open()) {
            q.line = number;
        }
        if (is_answer) {
            const QString answer = line.mid(7).trimmed();
            const int index = answer.size() == 1 ? answer[0].unicode() - 'A' : -1;
            if (!q.open()) {
                out.skip(number, {}, QStringLiteral("an ANSWER line without a question"));
            } else if (!q.problem.isEmpty()) {
                out.skip(q.line, name_of(q), q.problem);
            } else if (q.choices.size() > 6) {
                out.skip(q.line, name_of(q), QStringLiteral("more than six choices"));
            } else if (index < 0 || index >= q.choices.size()) {
                out.skip(q.line, name_of(q),
                         QStringLiteral("ANSWER: %1 names none of the choices").arg(answer));
            } else {
                QuestionRecord r;
                r.question_type = QStringLiteral("single_answer");
                r.question_text = plain_to_text(q.text.join(QLatin1Char('\n')));
                for (qsizetype k = 0; k < q.choices.size(); ++k) {
                    r.answer_text[std::size_t(k + 1)] = q.choices[k];
                }
                r.is_correct[std::size_t(index + 1)] = 1;
                out.add(q.line, name_of(q), std::move(r));
            }
            q = Pending{};
        } else if (is_a_choice) {
            if (q.text.isEmpty() && q.problem.isEmpty()) {
                q.problem = QStringLiteral("choices without a question");
            } else if (letter != QChar(char16_t(u'A' + q.choices.size())) && q.problem.isEmpty()) {
                q.problem = QStringLiteral("choice %1 is out of order").arg(letter);
            }
            q.choices << choice;
        } else {
            q.text << line;
        }
    }
    if (q.open()) {
        out.skip(q.line, name_of(q), QStringLiteral("no ANSWER line"));
    }
    if (out.over_limit()) {
        return refused_at_limit(file_name);
    }
    out.finish();
    return reading;
}
