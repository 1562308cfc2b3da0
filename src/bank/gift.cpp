/*
 * Reads a GIFT text into a bank. read_gift cuts the text into blocks at blank lines and keeps the
 * hint and topic comments for the next block; GiftReader::block then takes off the categories, the
 * title and the format marker, and finds the one brace pair. GiftReader::question decides from the
 * answers' marks and weights whether the question is true-false, fill-in-the-blank, single-answer
 * or multiple-answer, and fills a QuestionRecord. Every question, skip and note goes through one
 * BankCollector, which also counts the questions, so reading stops once the limit is passed and
 * the whole file is refused.
 */
#include <QStringList>

#include "bank/bank_reading.h"
#include "bank/markup.h"

// GIFT: questions separated by blank lines, "//" comment lines, "$CATEGORY:" lines, an
// optional "::title::" and "[format]", and the answers between braces. A backslash escapes
// the characters that mean something ("~ = # { } :" and itself); "\n" is a line break.

namespace {

const QString crlf = QStringLiteral("\r\n");

// The position of `needle` in `text` from `from`, not counting escaped characters.
qsizetype find_unescaped(const QString& text, QStringView needle, qsizetype from = 0) {
    // A backslash hides the character after it, so in "a\{b{" the '{' at 2 is passed over and 4 is
    // found; -1 is returned when there is none.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
        } else if (QStringView(text).mid(i).startsWith(needle)) {
            return i;
        }
    }
    return -1;
}

// Only "\n" and the GIFT special characters lose their backslash; any other escape, and a
// backslash at the very end, is kept as written.
QString unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n') {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (QStringView(u"~=#{}:\\").contains(next)) {
                out += next;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

enum class Markup { moodle, html, plain, markdown };

// A format marker at the start of `text` (the question's, or an answer's or feedback's own)
// is taken off and gives the format of what follows it.
void take_marker(QString& text, Markup& markup) {
    // Only one marker is taken, and only at the very start, so "[html][plain]x" leaves "[plain]x"
    // to be read as HTML.
    const struct {
        const char* marker;
        Markup markup;
    } markers[] = {{"[html]", Markup::html},
                   {"[plain]", Markup::plain},
                   {"[markdown]", Markup::markdown},
                   {"[moodle]", Markup::moodle}};
    for (const auto& m : markers) {
        if (text.startsWith(QLatin1String(m.marker))) {
            markup = m.markup;
            text = text.mid(qsizetype(qstrlen(m.marker)));
            return;
        }
    }
}

// The text's own marker overrides `markup`. Unescaping comes before the conversion, so an escaped
// character reaches the converter as a literal one, and the default moodle format goes to
// auto_format_to_text.
QString to_text(const QString& raw, Markup markup, const PictureText& picture = {}) {
    QString trimmed = raw.trimmed();
    take_marker(trimmed, markup);
    const QString text = unescape(trimmed);
    switch (markup) {
        case Markup::html:
            return html_to_text(text, picture);
        case Markup::plain:
            return plain_to_text(text);
        case Markup::markdown:
            return markdown_to_text(text);
        case Markup::moodle:
            break;
    }
    return auto_format_to_text(text, picture);
}

struct Answer {
    QChar mark;  // '=' or '~'
    double weight = 0;
    bool weighted = false;
    QString text, feedback;
};

// Splits "=a#f ~%50%b ..." into its answers; false when something stands before the first.
bool split_answers(const QString& block, std::vector<Answer>& answers) {
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (block[i] == u'\\') {
            ++i;
        } else if (block[i] == u'=' || block[i] == u'~') {
            starts.push_back(i);
        }
    }
    // Any unescaped '=' or '~' starts an answer, including one inside feedback, and any text
    // before the first mark makes the whole block unreadable.
    if (starts.empty() || !block.left(starts.front()).trimmed().isEmpty()) {
        return false;
    }
    starts.push_back(block.size());
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        Answer answer;
        answer.mark = block[starts[k]];
        QString body = block.mid(starts[k] + 1, starts[k + 1] - starts[k] - 1).trimmed();
        if (body.startsWith(QLatin1Char('%'))) {
            const qsizetype end = body.indexOf(QLatin1Char('%'), 1);
            bool ok = false;
            // "%50%b" gives weight 50 and body "b"; a '%' that is never closed, or a weight that
            // is not a number, refuses the whole block.
            answer.weight = end < 0 ? 0 : body.mid(1, end - 1).toDouble(&ok);
            if (!ok) {
                return false;
            }
            answer.weighted = true;
            body = body.mid(end + 1);
        } else {
            // Without a weight, '=' counts as full credit (100) and '~' as none.
            answer.weight = answer.mark == u'=' ? 100 : 0;
        }
        // Feedback starts at the first unescaped '#': "=a#f" gives text "a" and feedback "f".
        const qsizetype hash = find_unescaped(body, u"#");
        answer.text = hash < 0 ? body : body.left(hash);
        answer.feedback = hash < 0 ? QString() : body.mid(hash + 1);
        answers.push_back(answer);
    }
    return true;
}

class GiftReader {
  public:
    GiftReader(const QString& file_name, BankReading& reading) : out_(file_name, reading) {}

    void block(qint64 line, QStringList lines, const QString& hint);
    void finish() { out_.finish(); }
    bool over_limit() const { return out_.over_limit(); }
    QString topic;  // of the next question, from a "// topic:" comment line

  private:
    void question(qint64 line, const QString& name, const QString& text, Markup markup,
                  const QString& block, const QString& hint);
    // A GIFT file holds no pictures: one its HTML shows is named, and its alt text stays.
    PictureText pictures(qint64 line, const QString& name) {
        // Each use builds a callback that holds this reader, the line and the name, so each note
        // is reported at the question it comes from; an empty alt text is shown as "[picture]".
        return [this, line, name](const QString& source, const QString& alt) {
            out_.note(line, name,
                      QStringLiteral("picture \"%1\" is not kept: a GIFT file holds no pictures")
                          .arg(source.simplified().left(60)));
            return alt.trimmed().isEmpty() ? QStringLiteral("[picture]") : alt.trimmed();
        };
    }
    BankCollector out_;
};

void GiftReader::block(qint64 line, QStringList lines, const QString& hint) {
    // Category lines are read only at the head of a block, and each one moves `line` on, so skips
    // and notes point at the question's first line. A block made only of categories sets the
    // category and adds no question.
    while (!lines.isEmpty() && lines.constFirst().trimmed().startsWith(u"$CATEGORY:")) {
        out_.set_category(lines.constFirst().trimmed().mid(10).trimmed());
        lines.removeFirst();
        ++line;
    }
    QString text = lines.join(QLatin1Char('\n')).trimmed();
    if (text.isEmpty()) {
        return;
    }
    QString name;
    // A title that is not closed skips the block with no name, since none could be read.
    if (text.startsWith(QLatin1String("::"))) {
        const qsizetype end = find_unescaped(text, u"::", 2);
        if (end < 0) {
            return out_.skip(line, {}, QStringLiteral("a title that is not closed with ::"));
        }
        name = unescape(text.mid(2, end - 2)).trimmed();
        text = text.mid(end + 2).trimmed();
    }
    Markup markup = Markup::moodle;
    take_marker(text, markup);
    // A question without a title is named after its first 40 characters, counted after the format
    // marker.
    if (name.isEmpty()) {
        name = unescape(text.left(40)).simplified();
    }
    const qsizetype open = find_unescaped(text, u"{");
    if (open < 0) {
        return out_.skip(line, name, QStringLiteral("no answers: a description, not a question"));
    }
    const qsizetype close = find_unescaped(text, u"}", open + 1);
    if (close < 0) {
        return out_.skip(line, name, QStringLiteral("the answers' { is never closed by }"));
    }
    // Only one brace pair is read: the first unescaped '}' after the '{' closes it, and any later
    // '{' refuses the question.
    if (find_unescaped(text, u"{", close + 1) >= 0) {
        return out_.skip(line, name, QStringLiteral("more than one set of answers"));
    }
    QString shown = to_text(text.left(open), markup, pictures(line, name));
    const QString after = to_text(text.mid(close + 1), markup, pictures(line, name));
    // For example, "The {=sky} is blue" becomes "The _____ is blue".
    if (!after.isEmpty()) {
        // The missing-word form: the answers stand where the blank is.
        shown = shown + QStringLiteral(" _____ ") + after;
        shown = shown.trimmed();
    }
    question(line, name, shown, markup, text.mid(open + 1, close - open - 1), hint);
}

void GiftReader::question(qint64 line, const QString& name, const QString& text, Markup markup,
                          const QString& block, const QString& hint) {
    QuestionRecord r;
    r.question_text = text;
    r.clue = plain_to_text(unescape(hint));
    r.topic = plain_to_text(unescape(topic)).simplified();
    QString answers = block;
    QString general;
    // The general feedback after "####" is cut off first, so the single-'#' searches below never
    // see it.
    const qsizetype general_at = find_unescaped(answers, u"####");
    if (general_at >= 0) {
        general = to_text(answers.mid(general_at + 4), markup, pictures(line, name));
        answers = answers.left(general_at);
    }
    answers = answers.trimmed();
    QStringList explanation;
    if (!general.isEmpty()) {
        explanation << general;
    }
    // An empty block counts as an essay and a leading '#' as numerical, and both are skipped
    // before true-false is tried.
    if (answers.isEmpty()) {
        return out_.skip(line, name, QStringLiteral("essay questions are not supported"));
    }
    if (answers.startsWith(QLatin1Char('#'))) {
        return out_.skip(line, name, QStringLiteral("numerical questions are not supported"));
    }
    const qsizetype hash = find_unescaped(answers, u"#");
    // The truth word is everything before the first unescaped '#', so "{TRUE#no#yes}" reads as
    // true.
    const QString truth = (hash < 0 ? answers : answers.left(hash)).trimmed().toUpper();
    if (truth == u"T" || truth == u"TRUE" || truth == u"F" || truth == u"FALSE") {
        const bool is_true = truth.startsWith(QLatin1Char('T'));
        r.question_type = QStringLiteral("single_answer");
        r.answer_text[1] = QStringLiteral("True");
        r.answer_text[2] = QStringLiteral("False");
        r.is_correct[is_true ? 1 : 2] = 1;
        // The first feedback is for a wrong answer, the second for a right one.
        const QStringList feedback = hash < 0 ? QStringList() : answers.mid(hash + 1).split(u'#');
        for (qsizetype k = 0; k < feedback.size() && k < 2; ++k) {
            const QString said = to_text(feedback[k], markup, pictures(line, name));
            // For "{T#a#b}", is_true holds, so "a" (k = 0) goes to slot 2, False, and "b" goes to
            // slot 1, True; for "{F#a#b}", "a" goes to True.
            const bool about_true = (k == 1) == is_true;
            r.choice_feedback[about_true ? 1 : 2] = said;
        }
        r.explanation = explanation.join(crlf);
        return out_.add(line, name, std::move(r));
    }
    std::vector<Answer> items;
    if (!split_answers(answers, items)) {
        return out_.skip(line, name, QStringLiteral("answers that are not understood"));
    }
    bool any_wrong_mark = false;
    for (const Answer& a : items) {
        // A "->" in any answer makes a matching question; this is checked before empty answers are
        // dropped.
        if (find_unescaped(a.text, u"->") >= 0) {
            return out_.skip(line, name, QStringLiteral("matching questions are not supported"));
        }
        any_wrong_mark = any_wrong_mark || a.mark == u'~';
    }
    // An empty answer ("~=a", a stray mark) is dropped, as the platform drops it, so that the
    // choices are lettered from A without a gap.
    std::erase_if(items, [markup](const Answer& a) { return to_text(a.text, markup).isEmpty(); });
    // These counts come after the drop, but any_wrong_mark was set before it, so a dropped '~'
    // still makes a choice question. The drop's to_text gets no picture callback, so it raises no
    // notes.
    int full = 0, positive = 0, equals = 0;
    for (const Answer& a : items) {
        // A weight of 99.99 or more counts as full, and a negative weight counts as neither full
        // nor positive.
        full += a.weight >= 99.99 ? 1 : 0;
        positive += a.weight > 0 ? 1 : 0;
        equals += a.mark == u'=' ? 1 : 0;
    }
    // With a '~' present, every choice counts toward the six; without one, only the accepted
    // answers count, since they alone are kept.
    if (any_wrong_mark ? items.size() > 6 : full > 6) {
        return out_.skip(line, name,
                         any_wrong_mark ? QStringLiteral("more than six choices")
                                        : QStringLiteral("more than six accepted answers"));
    }
    if (any_wrong_mark && items.size() < 2) {
        return out_.skip(line, name, QStringLiteral("fewer than two choices"));
    }
    if (!any_wrong_mark) {
        r.question_type = QStringLiteral("fill_in_the_blank");
        // Slots are filled from 1 with accepted answers only: "{=a =%50%b =c}" keeps "a" in 1 and
        // "c" in 2, and notes the partial one.
        std::size_t slot = 1;
        for (const Answer& a : items) {
            if (a.weight >= 99.99) {
                // An accepted answer is read as plain text whatever the question's markup, unless
                // it starts with a marker of its own.
                r.answer_text[slot] = to_text(a.text, Markup::plain);
                r.is_correct[slot] = 1;
                // Each accepted answer's feedback is kept after the answer, as a choice's is
                // after its letter.
                const QString said = to_text(a.feedback, markup, pictures(line, name));
                if (!said.isEmpty()) {
                    explanation << r.answer_text[slot] + QStringLiteral(": ") + said;
                }
                ++slot;
            }
        }
        if (positive > full) {
            out_.note(line, name, QStringLiteral("answers with partial credit are not accepted"));
        }
    } else {
        // Only "~" marks with weights make a multiple-answer question; with "=" one choice
        // is right.
        const bool single = equals > 0 && full == 1;
        if (equals > 0 && full > 1) {
            out_.note(line, name, QStringLiteral("several right choices: all are to be picked"));
        }
        r.question_type = single ? QStringLiteral("single_answer") : QStringLiteral("multi_answer");
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Answer& a = items[k];
            r.answer_text[k + 1] = to_text(a.text, markup, pictures(line, name));
            r.is_correct[k + 1] = (single ? a.weight >= 99.99 : a.weight > 0) ? 1 : 0;
            r.choice_feedback[k + 1] = to_text(a.feedback, markup, pictures(line, name));
        }
        if (single && positive > 1) {
            out_.note(line, name, QStringLiteral("choices with partial credit count as wrong"));
        }
    }
    r.explanation = explanation.join(crlf);
    out_.add(line, name, std::move(r));
}

}  // namespace

BankReading read_gift(const QString& file_name, const QString& text) {
    BankReading reading;
    GiftReader reader(file_name, reading);
    QStringList block;
    QString hint;
    qint64 block_line = 0;
    qint64 number = 0;
    // A flush also clears the hint and topic, so they reach a question only when no blank line
    // stands between them and it; a hint that follows the question inside the same block still
    // applies.
    const auto flush = [&] {
        if (!block.isEmpty()) {
            reader.block(block_line, block, hint);
        }
        block.clear();
        hint.clear();
        reader.topic.clear();
    };
    // Lines are split at '\n' and a trailing '\r' is taken off, so both kinds of line ending give
    // the same blocks and line numbers.
    for (QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        ++number;
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1).toString() : raw.toString();
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            flush();
            // Reading stops at the first blank line after the limit is passed, and the whole file
            // is then refused below rather than cut short.
            if (reader.over_limit()) {
                break;
            }
        } else if (trimmed.startsWith(QLatin1String("//"))) {
            // A comment; "// hint:" before a question carries its clue.
            if (trimmed.startsWith(QLatin1String("// hint:"))) {
                // Comment lines never join a block, even between its lines; 8 and 9 are the
                // lengths of the two prefixes.
                hint = trimmed.mid(8).trimmed();
            } else if (trimmed.startsWith(QLatin1String("// topic:"))) {
                reader.topic = trimmed.mid(9).trimmed();
            }
        } else {
            if (block.isEmpty()) {
                // block_line is the block's first non-comment line, the line its skips and notes
                // report.
                block_line = number;
            }
            block << line;
        }
    }
    flush();
    if (reader.over_limit()) {
        return refused_at_limit(file_name);
    }
    reader.finish();
    return reading;
}
