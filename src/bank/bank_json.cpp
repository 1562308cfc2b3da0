/*
 * Turns a JSON document into the records of a built-in bank: parse_bank checks the root, then
 * hands each question object to read_record. read_record fills one QuestionRecord from read_text
 * for every text field, from the choices array, and from read_files for the diagram and exhibit
 * lists. The first question that fails ends the parse with a message naming its 1-based position
 * and leaves no records, so a caller gets either the whole bank or only the error.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "bank/bank_fields.h"
#include "bank/question_bank.h"
#include "base/numbers.h"

// The reader of questions.json: the generator of the compiled bank and the bank test read the
// file through it.

namespace {

// A multi-line text is kept in the data file as a list of lines.
bool read_text(const QJsonValue& value, QString& out) {
    // A missing key is accepted and gives an empty text, since toString on an undefined value is
    // empty.
    if (value.isUndefined() || value.isString()) {
        out = value.toString();
        return true;
    }
    if (!value.isArray()) {
        return false;
    }
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        if (!line.isString()) {
            return false;
        }
        lines << line.toString();
    }
    out = lines.join(crlf);
    return true;
}

// Files go to slots 1 and up and slot 0 is left untouched, so at most N - 1 fit. A missing key
// fills no slot, and an entry that is not a string gives an empty name.
template <std::size_t N>
bool read_files(const QJsonValue& value, std::array<QString, N>& out) {
    const QJsonArray files = value.toArray();
    if (!(value.isUndefined() || value.isArray()) || files.size() > qsizetype(N - 1)) {
        return false;
    }
    for (qsizetype k = 0; k < files.size(); ++k) {
        out[std::size_t(k + 1)] = files[k].toString();
    }
    return true;
}

QString read_record(const QJsonObject& object, const QString& reference, QuestionRecord& r) {
#define VELTRIX_TEXT_FROM_JSON(key, member) &&read_text(object.value(QLatin1String(key)), r.member)
    // The macro pastes one "&& read_text(...)" for each text the list macro passes, after a
    // leading true, so the chain stops at the first text that fails.
    if (!(true VELTRIX_QUESTION_TEXTS(VELTRIX_TEXT_FROM_JSON))) {
        return QStringLiteral("a text is neither a string nor a list of lines");
    }
#undef VELTRIX_TEXT_FROM_JSON
    // The file-wide reference fills in only when the question has no key of its own.
    if (!object.contains(QLatin1String("reference"))) {
        r.reference = reference;
    }
    const QJsonArray choices = object.value(u"choices").toArray();
    if (choices.size() > 6) {
        return QStringLiteral("more than six choices");
    }
    for (qsizetype k = 0; k < choices.size(); ++k) {
        const QJsonObject choice = choices[k].toObject();
        r.answer_text[std::size_t(k + 1)] = choice.value(u"text").toString();
        r.is_correct[std::size_t(k + 1)] = choice.value(u"correct").toBool() ? 1 : 0;
    }
    if (!read_files(object.value(u"diagrams"), r.diagram_file) ||
        !read_files(object.value(u"exhibits"), r.exhibit_file)) {
        return QStringLiteral("more than three diagrams or exhibits");
    }
    return {};
}

}  // namespace

BuiltInBank parse_bank(const QByteArray& json) {
    BuiltInBank bank;
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse_error);
    if (!document.isObject()) {
        bank.error = QStringLiteral("not a JSON object: ") + parse_error.errorString();
        return bank;
    }
    const QJsonObject root = document.object();
    const QString reference = root.value(u"reference").toString();
    const QJsonArray questions = root.value(u"questions").toArray();
    if (questions.size() > QuestionBank::last_slot) {
        bank.error = QStringLiteral("more questions than the bank holds");
        return bank;
    }
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QuestionRecord record;
        const QString problem = read_record(questions[i].toObject(), reference, record);
        if (!problem.isEmpty()) {
            bank.error = QStringLiteral("question %1: %2").arg(i + 1).arg(problem);
            bank.records.clear();
            return bank;
        }
        bank.records.push_back(std::move(record));
    }
    return bank;
}
