#include "bank/question_bank.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

#include "base/numbers.h"

extern const char* const built_in_bank_json;

bool is_fill_in(const QuestionRecord& record) {
    return record.question_type.left(4).toUpper() == QLatin1String("FILL");
}

int bank_index(int quiz_question, int quiz) {
    return (quiz_question - 1) * 4 + quiz;
}

int QuizPlace::number_of(int slot) const {
    if (slot < first || (slot - first) % stride != 0) {
        return 0;
    }
    const int n = (slot - first) / stride + 1;
    return n <= size ? n : 0;
}

QuizPlace QuestionBank::quiz_place(int quiz) const {
    if (is_built_in()) {
        return {quiz, 4, question_count / 4};  // as bank_index lays them out
    }
    const auto q = std::size_t(std::clamp(quiz, 1, quiz_count()));
    return {quiz_first.at(q - 1), 1, quiz_first.at(q) - quiz_first.at(q - 1)};
}

namespace {

// A multi-line text is kept in the data file as a list of lines.
bool read_text(const QJsonValue& value, QString& out) {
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
    if (!read_text(object.value(u"question"), r.question_text) ||
        !read_text(object.value(u"explanation"), r.explanation) ||
        !read_text(object.value(u"clue"), r.clue)) {
        return QStringLiteral("a text is neither a string nor a list of lines");
    }
    r.question_type = object.value(u"type").toString();
    r.topic = object.value(u"topic").toString();
    r.reference = object.value(u"reference").toString(reference);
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

const BuiltInBank& built_in_bank() {
    static const BuiltInBank bank = parse_bank(QByteArray(built_in_bank_json));
    return bank;
}

const QStringList& built_in_topics() {
    static const QStringList topics{QStringLiteral("History and licensing"),
                                    QStringLiteral("Shell"),
                                    QStringLiteral("Files and the filesystem"),
                                    QStringLiteral("Permissions"),
                                    QStringLiteral("Text processing and pipes"),
                                    QStringLiteral("Processes"),
                                    QStringLiteral("Users and groups"),
                                    QStringLiteral("Packages"),
                                    QStringLiteral("Editors"),
                                    QStringLiteral("Networking"),
                                    QStringLiteral("Boot and services"),
                                    QStringLiteral("Archives and compression"),
                                    QStringLiteral("Help and documentation"),
                                    QStringLiteral("System and hardware")};
    return topics;
}

void fill_question_bank(QuestionBank& bank, ProductInfo& info) {
    info.product_name = QStringLiteral("Corvane Intro Quiz");
    info.product_id = QStringLiteral(" ");
    info.product_number = QStringLiteral("2329");
    info.product_version = QStringLiteral("2.4");
    info.product_price = QStringLiteral("29.95");
    info.test_title = QStringLiteral("Corvane Intro Quiz 2.4");
    info.author_email = QStringLiteral("author@corvane.example");
    info.contact_email = info.author_email;

    const std::vector<QuestionRecord>& content = built_in_bank().records;
    for (std::size_t i = 0; i < content.size(); ++i) {
        QuestionRecord& slot = bank.records[i + 1];
        const QuestionRecord& from = content[i];
        slot.question_text = from.question_text;
        slot.explanation = from.explanation;
        slot.clue = from.clue;
        slot.question_type = from.question_type;
        slot.reference = from.reference;
        slot.topic = from.topic;
        slot.answer_text = from.answer_text;
        slot.is_correct = from.is_correct;
        slot.diagram_file = from.diagram_file;
        slot.exhibit_file = from.exhibit_file;
    }
    bank.question_count = int(content.size());
}

void number_questions(QuestionBank& bank) {
    for (int i = 1; i <= 300; ++i) {
        bank[i].question_id = i;
    }
}

void reset_test_state(QuestionBank& bank) {
    for (int i = 1; i <= std::max(400, bank.question_count); ++i) {
        QuestionRecord& r = bank[i];
        r.typed_answer.clear();
        r.answers_arranged = 0;
        r.marked = 0;
        r.choice_state.fill(0);
        r.result = result_code::reset;
    }
}
