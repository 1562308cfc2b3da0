/*
 * Reads a Moodle XML question bank into a BankReading. read_moodle_xml first rejects any element
 * with too many attributes, then streams the document: it refuses a DTD or an entity reference,
 * requires a <quiz> root, and reads each element inside it into a moodle::Node tree. Each
 * <question> node goes to XmlReader::question, which follows category markers, skips unsupported
 * types, and maps multichoice, truefalse and shortanswer questions into a QuestionRecord with up
 * to three pictures from the question text. The collector is finished only when the whole document
 * reads without error; otherwise one located message replaces everything gathered.
 */
#include <QHash>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>

#include "bank/bank_reading.h"
#include "bank/markup.h"
#include "bank/moodle_tree.h"

// Moodle XML: <quiz> holding <question type="..."> elements; a question of type "category"
// puts the questions after it into that category. Each question is read into a small tree
// first, then mapped; a document type declaration or an entity reference ends the reading,
// so no entity is ever expanded or fetched.

namespace {

using moodle::Node;

// Separates the parts of a record's explanation when they are joined at the end of question.
const QString crlf = QStringLiteral("\r\n");

// Turns a child field of a question into plain text by its format attribute. A missing field gives
// an empty string, and any other format, including none at all, is read as HTML. Only the
// auto-format and HTML readers receive `picture`, so pictures in plain or markdown fields are
// never reported.
QString converted(const Node& q, QStringView field, const PictureText& picture = {}) {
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
        return auto_format_to_text(raw, picture);
    }
    return html_to_text(raw, picture);
}

// The name a skip note gives an unsupported type. Several types share one name; for example,
// calculatedsimple and calculatedmulti both report as "calculated". An unlisted type is shown as
// itself, cut to 40 characters.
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

// Maps question nodes onto the collector in document order. The order matters because a category
// question changes the category of every record added after it.
class XmlReader {
  public:
    XmlReader(const QString& file_name, BankReading& reading) : out_(file_name, reading) {}
    void question(qint64 line, const Node& q);
    void finish() { out_.finish(); }

  private:
    std::vector<BankPicture> pictures(const Node& q, const QString& name, QString& text);
    PictureText elsewhere_pictures(const Node& q, const QString& name);
    BankCollector out_;
};

// The name a picture's address gives to a file of the question, or empty for an address
// outside the bank file.
QString plugin_file_name(const QString& source) {
    // For example, "@@PLUGINFILE@@/my%20plot.png?time=5" gives "my plot.png": the prefix is
    // dropped, percent escapes are decoded, and everything from the first '?' is cut.
    const QLatin1String plugin("@@PLUGINFILE@@/");
    return source.startsWith(plugin)
               ? QUrl::fromPercentEncoding(source.mid(plugin.size()).toUtf8()).section(u'?', 0, 0)
               : QString();
}

// This text stands in the converted text wherever a picture is not shown.
QString shown_instead(const QString& alt) {
    return alt.trimmed().isEmpty() ? QStringLiteral("[picture]") : alt.trimmed();
}

// The question text with the pictures of the question, up to the three Diagram buttons: first
// those the text shows, in the order it shows them, then those it does not, in the order of
// the file. What is not kept is named in the report, and where the text showed it stands its
// alt text. Pictures elsewhere in the question (its feedback, its choices) have no place to
// be shown.
std::vector<BankPicture> XmlReader::pictures(const Node& q, const QString& name, QString& text) {
    std::vector<BankPicture> kept;
    std::vector<const Node*> in_text, elsewhere;
    const Node* question_text = q.child(u"questiontext");
    // Comparing addresses separates the files under the questiontext node found above, which are
    // the only candidates for a slot, from the files under every other child.
    for (const Node& c : q.children) {
        files_in(c, &c == question_text ? in_text : elsewhere);
    }
    const auto file_name = [](const Node& file) {
        return file.attributes.value(QLatin1String("name")).toString();
    };
    const auto not_kept = [&](qint64 line, const QString& picture, const QString& why) {
        out_.note(line, name,
                  QStringLiteral("picture \"%1\" %2").arg(picture.simplified().left(60), why));
    };
    // A file is marked once it is tried, whether kept or refused. A picture the text shows twice
    // is then tried only once, and the later pass over unshown files skips it.
    std::vector<bool> placed(in_text.size(), false);
    // Keeps the file of the text's pictures numbered `k`; the reason when it cannot.
    const auto keep = [&](std::size_t k) -> QString {
        placed[k] = true;
        const Node& file = *in_text[k];
        if (!is_plain_file_name(file_name(file))) {
            return QStringLiteral("is refused: its name is not a plain file name");
        }
        QByteArray bytes;
        const QString problem = decoded(file, bytes);
        if (!problem.isEmpty()) {
            return QStringLiteral("is not kept: ") + problem;
        }
        // The name and the decoding are checked before the count, so a file that fails either
        // never takes a slot.
        if (kept.size() == 3) {
            return QStringLiteral("is not kept: a question shows at most three pictures");
        }
        BankPicture picture;
        // Slots run 1 to 3 in the order files are kept. If the text shows b.png and then a.png,
        // b.png gets slot 1.
        picture.slot = int(kept.size()) + 1;
        picture.line = file.line;
        picture.name = file_name(file);
        picture.bytes = std::move(bytes);
        kept.push_back(std::move(picture));
        return {};
    };
    // Called for each picture while the question text is converted. An empty result drops the
    // picture from the text because its file now has a slot; otherwise the alt text stands in its
    // place.
    const PictureText shown = [&](const QString& source, const QString& alt) {
        const QString wanted = plugin_file_name(source);
        for (std::size_t k = 0; !wanted.isEmpty() && k < in_text.size(); ++k) {
            if (file_name(*in_text[k]) == wanted) {
                if (placed[k]) {
                    return QString();  // shown twice, kept once
                }
                const QString problem = keep(k);
                if (problem.isEmpty()) {
                    return QString();
                }
                not_kept(in_text[k]->line, wanted, problem);
                return shown_instead(alt);
            }
        }
        // An address outside the bank file, or one naming no file of the question, is reported
        // against the question's own line, because no file node gives a better line.
        not_kept(q.line, wanted.isEmpty() ? source : wanted,
                 wanted.isEmpty() ? QStringLiteral("is not kept: it is not in the bank file")
                                  : QStringLiteral("is not kept: the question has no such file"));
        return shown_instead(alt);
    };
    // Conversion calls `shown` in display order, so shown pictures take the first slots. The loop
    // below then tries the text's unshown files in file order, and they only fill the slots that
    // are left.
    text = converted(q, u"questiontext", shown);
    for (std::size_t k = 0; k < in_text.size(); ++k) {
        if (!placed[k]) {
            const QString problem = keep(k);
            if (!problem.isEmpty()) {
                not_kept(in_text[k]->line, file_name(*in_text[k]), problem);
            }
        }
    }
    for (const Node* file : elsewhere) {
        not_kept(file->line, file_name(*file),
                 QStringLiteral("is not kept: only the question text's pictures are shown"));
    }
    return kept;
}

// Pictures of the feedback and the choices: a file of the question is named in the report
// with the files, any other address here.
PictureText XmlReader::elsewhere_pictures(const Node& q, const QString& name) {
    // q is captured by reference, so the callable is only used inside question, while q lives.
    return [this, &q, name](const QString& source, const QString& alt) {
        // Files of the question are not noted here because pictures() already reported each of
        // them. Each converted call that meets an outside address adds its own note.
        if (plugin_file_name(source).isEmpty()) {
            out_.note(q.line, name,
                      QStringLiteral("picture \"%1\" is not kept: it is not in the bank file")
                          .arg(source.simplified().left(60)));
        }
        return shown_instead(alt);
    };
}

void XmlReader::question(qint64 line, const Node& q) {
    const QString type = q.attributes.value(QLatin1String("type")).toString();
    // A category question carries no content; it only changes the category of the records that
    // follow it.
    if (type == u"category") {
        out_.set_category(q.text_of(u"category"));
        return;
    }
    const QString name = q.text_of(u"name").simplified();
    const bool truefalse = type == u"truefalse";
    const bool shortanswer = type == u"shortanswer";
    // Only these three types map onto a record; any other type is skipped with its shown name.
    if (type != u"multichoice" && !truefalse && !shortanswer) {
        return out_.skip(line, name,
                         unsupported(type) + QStringLiteral(" questions are not supported"));
    }
    QuestionRecord r;
    std::vector<BankPicture> pictures = this->pictures(q, name, r.question_text);
    const PictureText elsewhere = elsewhere_pictures(q, name);
    // The text of the tag under <tags>, simplified, becomes the topic.
    if (const Node* tags = q.child(u"tags")) {
        r.topic = plain_to_text(tags->text_of(u"tag")).simplified();
    }
    QStringList explanation;
    const QString general = converted(q, u"generalfeedback", elsewhere);
    if (!general.isEmpty()) {
        explanation << general;
    }
    std::vector<const Node*> answers;
    int full = 0, positive = 0;
    // full counts answers whose fraction is at least 99.99, which is 100 with some slack; positive
    // counts those above 0. For example, fractions 100, 50 and 0 give full 1 and positive 2. Only
    // the first hint becomes the clue.
    for (const Node& c : q.children) {
        if (c.name == u"answer") {
            answers.push_back(&c);
            const double fraction = c.attributes.value(QLatin1String("fraction")).toDouble();
            full += fraction >= 99.99 ? 1 : 0;
            positive += fraction > 0 ? 1 : 0;
        } else if (c.name == u"hint" && r.clue.isEmpty()) {
            // Wrapping the hint lets converted find it as a child named "hint" and read its format
            // and text from it.
            Node holder;
            holder.children.push_back(c);
            r.clue = converted(holder, u"hint", elsewhere);
        }
    }
    const QString single_text = q.text_of(u"single").trimmed();
    // A file without <single> means one right choice, as the platform reads it.
    const bool single =
        truefalse || q.child(u"single") == nullptr || single_text == u"true" || single_text == u"1";
    // Answers at partial credit are dropped from a short answer, so only the accepted count.
    if (shortanswer ? full > 6 : answers.size() > 6) {
        return out_.skip(line, name,
                         shortanswer ? QStringLiteral("more than six accepted answers")
                                     : QStringLiteral("more than six choices"));
    }
    if (shortanswer) {
        r.question_type = QStringLiteral("fill_in_the_blank");
        // The slot only advances on an accepted answer, so the accepted answers fill slots 1, 2, 3
        // and so on without gaps.
        std::size_t slot = 1;
        for (const Node* a : answers) {
            if (a->attributes.value(QLatin1String("fraction")).toDouble() >= 99.99) {
                const Node* t = a->child(u"text");
                // The answer's text may be in a <text> child or directly in the answer.
                r.answer_text[slot] = plain_to_text(t == nullptr ? a->text : t->text);
                r.is_correct[slot] = 1;
                const QString said = converted(*a, u"feedback", elsewhere);
                if (!said.isEmpty()) {
                    explanation << r.answer_text[slot] + QStringLiteral(": ") + said;
                }
                ++slot;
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
        // For example, a single-choice question with two answers at 100 becomes multi_answer, and
        // the note below says that both are to be picked.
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
            // As with the hint, the wrapper lets converted read this answer's format and text as a
            // child named "answer".
            Node holder;
            holder.children.push_back(a);
            QString text = converted(holder, u"answer", elsewhere);
            if (truefalse) {
                // True/false answer texts are normalised, so any text other than "true" in any
                // case reads as False.
                text = text.trimmed().toLower() == u"true" ? QStringLiteral("True")
                                                           : QStringLiteral("False");
            }
            r.answer_text[k + 1] = text;
            // A single-answer question counts only full-credit choices as correct, while a
            // multi-answer question counts every positive fraction. For example, fractions 50, 50
            // and -100 mark the first two as correct.
            r.is_correct[k + 1] = (single ? fraction >= 99.99 : fraction > 0) ? 1 : 0;
            r.choice_feedback[k + 1] = converted(a, u"feedback", elsewhere);
        }
    }
    r.explanation = explanation.join(crlf);
    out_.add(line, name, std::move(r), std::move(pictures));
}

}  // namespace

BankReading read_moodle_xml(const QString& file_name, const QByteArray& utf8) {
    BankReading reading;
    constexpr int most_attributes = 64;
    // The raw bytes are checked before streaming. A positive result is placed in the message where
    // a line number goes.
    const qint64 crowded = moodle::element_with_too_many_attributes(utf8, most_attributes);
    if (crowded > 0) {
        reading.error = QStringLiteral("%1:%2: an element with more than %3 attributes")
                            .arg(file_name)
                            .arg(crowded)
                            .arg(most_attributes);
        return reading;
    }
    XmlReader reader(file_name, reading);
    QXmlStreamReader xml(utf8);
    QString error;
    bool in_quiz = false;
    int questions = 0;
    // The loop stops at the first error, so the error position reported below is where the reading
    // stopped.
    while (!xml.atEnd() && error.isEmpty()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            error = QStringLiteral("a document type declaration is refused");
        } else if (token == QXmlStreamReader::EntityReference) {
            error = QStringLiteral("entities are refused");
        } else if (token == QXmlStreamReader::StartElement && !in_quiz) {
            // in_quiz is set even on a wrong root, but the loop ends at once because error is now
            // set.
            if (xml.name() != u"quiz") {
                error = QStringLiteral("an XML document with root <%1>, not a bank (<quiz>)")
                            .arg(xml.name().left(40));
            }
            in_quiz = true;
        } else if (token == QXmlStreamReader::StartElement) {
            const qint64 line = xml.lineNumber();
            Node node;
            // Each element inside <quiz> is read into a Node. Elements other than <question> are
            // dropped, as are elements whose reading set an error.
            moodle::read_node(xml, node, 1, error);
            if (node.name != u"question" || !error.isEmpty()) {
                continue;
            }
            // The limit is checked before mapping. Past it, the whole reading is replaced by the
            // refusal, and finish is never called.
            if (++questions > bank_file_question_limit) {
                return refused_at_limit(file_name);
            }
            reader.question(line, node);
        }
    }
    // Errors found by the stream itself, such as mismatched tags or a cut-off file, are used only
    // when no refusal was set first.
    if (error.isEmpty() && xml.hasError()) {
        error = QStringLiteral("not well-formed XML: ") + xml.errorString();
    }
    if (!error.isEmpty()) {
        // Records and notes already collected are discarded, so a failing file yields only the
        // error, located as file:line:column.
        reading = BankReading{};
        reading.error = QStringLiteral("%1:%2:%3: %4")
                            .arg(file_name)
                            .arg(xml.lineNumber())
                            .arg(xml.columnNumber())
                            .arg(error.simplified());
        return reading;
    }
    // The collector is finished only after a reading without any error.
    reader.finish();
    return reading;
}
