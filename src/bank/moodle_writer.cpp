#include <QXmlStreamWriter>

#include "bank/bank_file.h"

// Moodle XML as the readers and the platform take it: one category a quiz, texts as plain
// text with their line breaks, the explanation as general feedback and the clue as a hint.

namespace {

const QString crlf = QStringLiteral("\r\n");

// XML 1.0 cannot carry most control characters; the bank's texts have none, a loaded
// bank's may.
QString xml_text(const QString& text) {
    QString out = QString(text).replace(crlf, QLatin1String("\n"));
    out.removeIf([](QChar c) { return c < u' ' && c != u'\n' && c != u'\t'; });
    return out;
}

void write_text(QXmlStreamWriter& xml, const QString& element, const QString& text,
                const QString& format = QStringLiteral("plain_text")) {
    xml.writeStartElement(element);
    if (!format.isEmpty()) {
        xml.writeAttribute(QStringLiteral("format"), format);
    }
    xml.writeTextElement(QStringLiteral("text"), xml_text(text));
    xml.writeEndElement();
}

void write_question(QXmlStreamWriter& xml, const QuestionRecord& r, int number) {
    const bool fill_in = is_fill_in(r);
    const bool multi = r.question_type == u"multi_answer";
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"),
                       fill_in ? QStringLiteral("shortanswer") : QStringLiteral("multichoice"));
    write_text(xml, QStringLiteral("name"), QStringLiteral("Q%1").arg(number), {});
    write_text(xml, QStringLiteral("questiontext"), r.question_text);
    write_text(xml, QStringLiteral("generalfeedback"), r.explanation);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    int right = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        right += r.is_correct[k] == 1 && !r.answer_text[k].isEmpty() ? 1 : 0;
    }
    if (fill_in) {
        xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
    } else {
        xml.writeTextElement(QStringLiteral("single"),
                             multi ? QStringLiteral("false") : QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("ABCD"));
    }
    for (std::size_t k = 1; k <= 6; ++k) {
        // A typed answer is right when it matches any answer the question lists.
        const bool ok = r.is_correct[k] == 1 || fill_in;
        if (r.answer_text[k].isEmpty()) {
            continue;
        }
        // The fractions of a multiple-answer question's right choices add up to 100 %.
        const QString fraction = !ok     ? (multi ? QStringLiteral("-100") : QStringLiteral("0"))
                                 : multi ? QString::number(100.0 / right, 'g', 7)
                                         : QStringLiteral("100");
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), fraction);
        xml.writeAttribute(QStringLiteral("format"), fill_in ? QStringLiteral("moodle_auto_format")
                                                             : QStringLiteral("plain_text"));
        xml.writeTextElement(QStringLiteral("text"), xml_text(r.answer_text[k]));
        xml.writeEndElement();
    }
    if (!r.clue.isEmpty()) {
        write_text(xml, QStringLiteral("hint"), r.clue);
    }
    xml.writeEndElement();
}

}  // namespace

QByteArray write_moodle_xml(const BankFile& bank) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    xml.writeComment(QStringLiteral(" %1 questions in %2 quizzes, written by veltrix-quiz ")
                         .arg(bank.question_count())
                         .arg(bank.quizzes.size()));
    int number = 0;
    for (const BankQuiz& quiz : bank.quizzes) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        write_text(xml, QStringLiteral("category"),
                   QStringLiteral("$course$/top/") +
                       QString(quiz.name).replace(QLatin1String("/"), QLatin1String("//")),
                   {});
        xml.writeEndElement();
        for (const QuestionRecord& r : quiz.questions) {
            write_question(xml, r, ++number);
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}
