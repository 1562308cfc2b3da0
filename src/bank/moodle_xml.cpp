#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include "bank/bank_reading.h"
#include "bank/markup.h"

// Moodle XML: <quiz> holding <question type="..."> elements; a question of type "category"
// puts the questions after it into that category. Each question is read into a small tree
// first, then mapped; a document type declaration or an entity reference ends the reading,
// so no entity is ever expanded or fetched.

namespace {

const QString crlf = QStringLiteral("\r\n");
constexpr int deepest = 32;

struct Node {
    QString name;
    qint64 line = 0;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;

    const Node* child(QStringView wanted) const {
        for (const Node& c : children) {
            if (c.name == wanted) {
                return &c;
            }
        }
        return nullptr;
    }
    // The content of <wanted><text>...</text></wanted>, or of <wanted> itself.
    QString text_of(QStringView wanted) const {
        const Node* c = child(wanted);
        if (c == nullptr) {
            return {};
        }
        const Node* t = c->child(u"text");
        return t == nullptr ? c->text : t->text;
    }
};

// Reads the element the reader stands on, up to its end; an error is left in `error`.
void read_node(QXmlStreamReader& xml, Node& node, int depth, QString& error) {
    node.name = xml.name().toString();
    node.line = xml.lineNumber();
    node.attributes = xml.attributes();
    while (!xml.atEnd() && error.isEmpty()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (depth >= deepest) {
                    error = QStringLiteral("elements nested more than %1 deep").arg(deepest);
                    return;
                }
                node.children.emplace_back();
                read_node(xml, node.children.back(), depth + 1, error);
                break;
            case QXmlStreamReader::Characters:
                node.text += xml.text();
                break;
            case QXmlStreamReader::EndElement:
                return;
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::DTD:
                error = QStringLiteral("entities are refused");
                return;
            default:
                break;
        }
    }
}

QString converted(const Node& q, QStringView field) {
    const Node* c = q.child(field);
    if (c == nullptr) {
        return {};
    }
    const QString format = c->attributes.value(QLatin1String("format")).toString();
    const QString raw = q.text_of(field);
    if (format == u"plain_text") {
        return plain_to_text(raw);
    }
    if (format == u"markdown") {
        return markdown_to_text(raw);
    }
    if (format == u"moodle_auto_format") {
        return auto_format_to_text(raw);
    }
    return html_to_text(raw);
}

QString unsupported(const QString& type) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("matching"), QStringLiteral("matching")},
        {QStringLiteral("essay"), QStringLiteral("essay")},
        {QStringLiteral("numerical"), QStringLiteral("numerical")},
        {QStringLiteral("calculated"), QStringLiteral("calculated")},
        {QStringLiteral("calculatedsimple"), QStringLiteral("calculated")},
        {QStringLiteral("calculatedmulti"), QStringLiteral("calculated")},
        {QStringLiteral("multianswer"), QStringLiteral("cloze (embedded answers)")},
        {QStringLiteral("ddwtos"), QStringLiteral("drag and drop")},
        {QStringLiteral("ddimageortext"), QStringLiteral("drag and drop")},
        {QStringLiteral("ddmarker"), QStringLiteral("drag and drop")},
        {QStringLiteral("description"), QStringLiteral("description")},
        {QStringLiteral("random"), QStringLiteral("random")},
        {QStringLiteral("randomsamatch"), QStringLiteral("random matching")},
    };
    return names.value(type, type.left(40));
}

class XmlReader {
  public:
    XmlReader(const QString& file_name, BankReading& reading) : out_(file_name, reading) {}
    void question(qint64 line, const Node& q);
    void finish() { out_.finish(); }

  private:
    std::vector<BankPicture> pictures(const Node& q, const QString& name);
    BankCollector out_;
};

// The <file> elements of `node` and under it, in the order of the file.
void files_in(const Node& node, std::vector<const Node*>& out) {
    if (node.name == u"file") {
        out.push_back(&node);
    }
    for (const Node& c : node.children) {
        files_in(c, out);
    }
}

// The bytes of a base64 <file>, or why there are none.
QString decoded(const Node& file, QByteArray& bytes) {
    if (file.attributes.value(QLatin1String("encoding")) != u"base64") {
        return QStringLiteral("it is not base64");
    }
    QByteArray text = file.text.toLatin1();
    text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    auto result = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return QStringLiteral("it is not base64");
    }
    bytes = std::move(*result);
    if (bytes.isEmpty()) {
        return QStringLiteral("it is empty");
    }
    const QString format = picture_format(bytes);
    if (format == u"svg") {
        return QStringLiteral("SVG drawings are not shown");
    }
    if (format.isEmpty()) {
        return QStringLiteral("not a PNG, JPEG, GIF, BMP or WebP picture");
    }
    return {};
}

// The pictures of the question text, up to the three Diagram buttons; the pictures that
// are not kept are named in the report. Pictures elsewhere in the question (its feedback,
// its choices) have no place to be shown.
std::vector<BankPicture> XmlReader::pictures(const Node& q, const QString& name) {
    std::vector<BankPicture> kept;
    std::vector<const Node*> in_text, elsewhere;
    const Node* question_text = q.child(u"questiontext");
    for (const Node& c : q.children) {
        files_in(c, &c == question_text ? in_text : elsewhere);
    }
    const auto not_kept = [&](const Node& file, const QString& why) {
        out_.note(
            file.line, name,
            QStringLiteral("picture \"%1\" %2")
                .arg(file.attributes.value(QLatin1String("name")).toString().simplified().left(60),
                     why));
    };
    for (const Node* file : in_text) {
        const QString file_name = file->attributes.value(QLatin1String("name")).toString();
        if (!is_plain_file_name(file_name)) {
            not_kept(*file, QStringLiteral("is refused: its name is not a plain file name"));
            continue;
        }
        QByteArray bytes;
        const QString problem = decoded(*file, bytes);
        if (!problem.isEmpty()) {
            not_kept(*file, QStringLiteral("is not kept: ") + problem);
        } else if (kept.size() == 3) {
            not_kept(*file, QStringLiteral("is not kept: a question shows at most three pictures"));
        } else {
            BankPicture picture;
            picture.slot = int(kept.size()) + 1;
            picture.line = file->line;
            picture.name = file_name;
            picture.bytes = std::move(bytes);
            kept.push_back(std::move(picture));
        }
    }
    for (const Node* file : elsewhere) {
        not_kept(*file, QStringLiteral("is not kept: only the question text's pictures are shown"));
    }
    return kept;
}

void XmlReader::question(qint64 line, const Node& q) {
    const QString type = q.attributes.value(QLatin1String("type")).toString();
    if (type == u"category") {
        out_.set_category(q.text_of(u"category"));
        return;
    }
    const QString name = q.text_of(u"name").simplified();
    const bool truefalse = type == u"truefalse";
    const bool shortanswer = type == u"shortanswer";
    if (type != u"multichoice" && !truefalse && !shortanswer) {
        return out_.skip(line, name,
                         unsupported(type) + QStringLiteral(" questions are not supported"));
    }
    QuestionRecord r;
    r.question_text = converted(q, u"questiontext");
    if (const Node* tags = q.child(u"tags")) {
        r.topic = plain_to_text(tags->text_of(u"tag")).simplified();
    }
    QStringList explanation;
    const QString general = converted(q, u"generalfeedback");
    if (!general.isEmpty()) {
        explanation << general;
    }
    std::vector<const Node*> answers;
    int full = 0, positive = 0;
    for (const Node& c : q.children) {
        if (c.name == u"answer") {
            answers.push_back(&c);
            const double fraction = c.attributes.value(QLatin1String("fraction")).toDouble();
            full += fraction >= 99.99 ? 1 : 0;
            positive += fraction > 0 ? 1 : 0;
        } else if (c.name == u"hint" && r.clue.isEmpty()) {
            Node holder;
            holder.children.push_back(c);
            r.clue = converted(holder, u"hint");
        }
    }
    const QString single_text = q.text_of(u"single").trimmed();
    // A file without <single> means one right choice, as the platform reads it.
    const bool single =
        truefalse || q.child(u"single") == nullptr || single_text == u"true" || single_text == u"1";
    if (answers.size() > 6) {
        return out_.skip(line, name,
                         shortanswer ? QStringLiteral("more than six accepted answers")
                                     : QStringLiteral("more than six choices"));
    }
    if (shortanswer) {
        r.question_type = QStringLiteral("fill_in_the_blank");
        std::size_t slot = 1;
        for (const Node* a : answers) {
            if (a->attributes.value(QLatin1String("fraction")).toDouble() >= 99.99) {
                const Node* t = a->child(u"text");
                r.answer_text[slot] = plain_to_text(t == nullptr ? a->text : t->text);
                r.is_correct[slot++] = 1;
            }
        }
        if (positive > full) {
            out_.note(line, name, QStringLiteral("answers with partial credit are not accepted"));
        }
        if (q.text_of(u"usecase").trimmed() == u"1") {
            out_.note(line, name,
                      QStringLiteral("letter case counts in the file, but any case is accepted"));
        }
    } else {
        r.question_type =
            single && full <= 1 ? QStringLiteral("single_answer") : QStringLiteral("multi_answer");
        if (single && full > 1) {
            out_.note(line, name, QStringLiteral("several right choices: all are to be picked"));
        } else if (single && positive > full) {
            out_.note(line, name, QStringLiteral("choices with partial credit count as wrong"));
        }
        for (std::size_t k = 0; k < answers.size(); ++k) {
            const Node& a = *answers[k];
            const double fraction = a.attributes.value(QLatin1String("fraction")).toDouble();
            Node holder;
            holder.children.push_back(a);
            QString text = converted(holder, u"answer");
            if (truefalse) {
                text = text.trimmed().toLower() == u"true" ? QStringLiteral("True")
                                                           : QStringLiteral("False");
            }
            r.answer_text[k + 1] = text;
            r.is_correct[k + 1] = (single ? fraction >= 99.99 : fraction > 0) ? 1 : 0;
            const QString said = converted(a, u"feedback");
            if (!said.isEmpty()) {
                explanation << QString(QLatin1Char(char('A' + k))) + QStringLiteral(": ") + said;
            }
        }
    }
    r.explanation = explanation.join(crlf);
    std::vector<BankPicture> pictures = this->pictures(q, name);
    out_.add(line, name, std::move(r), std::move(pictures));
}

}  // namespace

BankReading read_moodle_xml(const QString& file_name, const QByteArray& utf8) {
    BankReading reading;
    XmlReader reader(file_name, reading);
    QXmlStreamReader xml(utf8);
    QString error;
    bool in_quiz = false;
    int questions = 0;
    while (!xml.atEnd() && error.isEmpty()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            error = QStringLiteral("a document type declaration is refused");
        } else if (token == QXmlStreamReader::EntityReference) {
            error = QStringLiteral("entities are refused");
        } else if (token == QXmlStreamReader::StartElement && !in_quiz) {
            if (xml.name() != u"quiz") {
                error = QStringLiteral("an XML document with root <%1>, not a bank (<quiz>)")
                            .arg(xml.name().left(40));
            }
            in_quiz = true;
        } else if (token == QXmlStreamReader::StartElement) {
            const qint64 line = xml.lineNumber();
            Node node;
            read_node(xml, node, 1, error);
            if (node.name != u"question" || !error.isEmpty()) {
                continue;
            }
            if (++questions > bank_file_question_limit) {
                error = QStringLiteral("more than 100,000 questions, more than a bank can hold");
                break;
            }
            reader.question(line, node);
        }
    }
    if (error.isEmpty() && xml.hasError()) {
        error = QStringLiteral("not well-formed XML: ") + xml.errorString();
    }
    if (!error.isEmpty()) {
        reading = BankReading{};
        reading.error = QStringLiteral("%1:%2:%3: %4")
                            .arg(file_name)
                            .arg(xml.lineNumber())
                            .arg(xml.columnNumber())
                            .arg(error.simplified());
        return reading;
    }
    reader.finish();
    return reading;
}
