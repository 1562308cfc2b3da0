#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamWriter>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"

// Moodle XML as the readers and the platform take it: one category a quiz, texts as plain
// text with their line breaks, each choice's feedback with its choice, the explanation as general
// feedback and the clue as a hint. A question with pictures has its text as HTML that shows them,
// the pictures beside it.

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

struct Embedded {
    QString name;
    QByteArray bytes;
};

// The text as HTML that reads back to the same lines: a line break is <br>, and a blank
// that HTML would fold away (at the start of a line, after another) is written as &nbsp;.
QString text_to_html(const QString& text) {
    QString html;
    const QStringList lines = QString(text).replace(crlf, QLatin1String("\n")).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        html += n == 0 ? QStringLiteral("<p>") : QStringLiteral("<br>\n");
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u'&') {
                html += QLatin1String("&amp;");
            } else if (c == u'<') {
                html += QLatin1String("&lt;");
            } else if (c == u'>') {
                html += QLatin1String("&gt;");
            } else if (c == u'\t') {
                html += QLatin1String("&#9;");
            } else if (c == u' ') {
                html +=
                    i == 0 || line[i - 1] == u' ' ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
            } else if (c >= u' ') {
                html += c;
            }
        }
    }
    return html + QStringLiteral("</p>");
}

// The question text with its pictures, as the platform writes it: HTML that shows each
// picture, and the pictures themselves in base64 beside it.
void write_text_with_pictures(QXmlStreamWriter& xml, const QString& text,
                              const std::vector<Embedded>& pictures) {
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    QString html = text_to_html(text);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"Diagram %2\"></p>")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(pictures[k].name)))
                    .arg(k + 1);
    }
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(html);
    xml.writeEndElement();
    for (const Embedded& picture : pictures) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), picture.name);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(picture.bytes.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The pictures of one question: the bank's own of each slot, else the diagram file of the
// slot when it is a picture that can be read. Names are unique within the question.
std::vector<Embedded> pictures_of(const QuestionRecord& r,
                                  const std::array<const BankPicture*, 4>& own) {
    std::vector<Embedded> out;
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        Embedded picture;
        if (own[slot] != nullptr) {
            picture = {own[slot]->name, own[slot]->bytes};
        } else if (!r.diagram_file[slot].trimmed().isEmpty()) {
            const QFileInfo info(r.diagram_file[slot]);
            QFile file(info.filePath());
            if (!info.isFile() || info.size() > bank_file_byte_limit ||
                !file.open(QIODevice::ReadOnly)) {
                continue;
            }
            picture = {info.fileName(), file.readAll()};
        }
        const QString format = picture_format(picture.bytes);
        if (format.isEmpty() || format == u"svg") {
            continue;
        }
        const auto taken = [&out](const QString& name) {
            return std::any_of(out.begin(), out.end(),
                               [&name](const Embedded& e) { return e.name == name; });
        };
        if (!is_plain_file_name(picture.name) || taken(picture.name)) {
            // The same content under the same name would be the same picture twice.
            picture.name = picture_file_name(picture.bytes, format);
            if (taken(picture.name)) {
                continue;
            }
        }
        out.push_back(std::move(picture));
    }
    return out;
}

void write_question(QXmlStreamWriter& xml, const QuestionRecord& r, int number,
                    const std::vector<Embedded>& pictures) {
    const bool fill_in = is_fill_in(r);
    const bool multi = r.question_type == u"multi_answer";
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"),
                       fill_in ? QStringLiteral("shortanswer") : QStringLiteral("multichoice"));
    write_text(xml, QStringLiteral("name"), QStringLiteral("Q%1").arg(number), {});
    if (pictures.empty()) {
        write_text(xml, QStringLiteral("questiontext"), r.question_text);
    } else {
        write_text_with_pictures(xml, r.question_text, pictures);
    }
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
        if (!r.choice_feedback[k].isEmpty()) {
            write_text(xml, QStringLiteral("feedback"), r.choice_feedback[k]);
        }
        xml.writeEndElement();
    }
    if (!r.clue.isEmpty()) {
        write_text(xml, QStringLiteral("hint"), r.clue);
    }
    if (!r.topic.isEmpty()) {
        xml.writeStartElement(QStringLiteral("tags"));
        write_text(xml, QStringLiteral("tag"), r.topic, {});
        xml.writeEndElement();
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
    // The bank's own pictures by quiz, question and slot.
    QHash<QPair<int, int>, std::array<const BankPicture*, 4>> own;
    for (const BankPicture& picture : bank.pictures) {
        if (picture.slot >= 1 && picture.slot <= 3) {
            own[{picture.quiz, picture.question}][std::size_t(picture.slot)] = &picture;
        }
    }
    int number = 0;
    for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
        const BankQuiz& quiz = bank.quizzes[q];
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        write_text(xml, QStringLiteral("category"),
                   QStringLiteral("$course$/top/") +
                       QString(quiz.name).replace(QLatin1String("/"), QLatin1String("//")),
                   {});
        xml.writeEndElement();
        for (std::size_t i = 0; i < quiz.questions.size(); ++i) {
            const QuestionRecord& r = quiz.questions[i];
            write_question(xml, r, ++number, pictures_of(r, own.value({int(q), int(i)}, {})));
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}
