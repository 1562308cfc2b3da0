// The statements of a test for a class's learning record store.

#include "class/statements.h"

#include <QJsonArray>
#include <QUrl>
#include <QUuid>

namespace {

// Verb IRIs are this base plus the verb's word, e.g. ".../verbs/answered"; the same word is the
// verb's display name.
const QString verb_base = QStringLiteral("http://adlnet.gov/expapi/verbs/");
const QString activity_type_base = QStringLiteral("http://adlnet.gov/expapi/activities/");
// Descriptions are the question's text; a store keeps them with every statement, so a very
// long one is cut.
constexpr qsizetype description_limit = 1000;

// Every name and description is given in English only.
QJsonObject language_map(const QString& text) {
    return QJsonObject{{QStringLiteral("en"), text}};
}

// The type word is appended to the ADL activity base, e.g. ".../activities/assessment". An empty
// description is left out rather than sent empty.
QJsonObject activity_object(const Activity& a, const QString& type) {
    QJsonObject definition{{QStringLiteral("name"), language_map(a.name)},
                           {QStringLiteral("type"), activity_type_base + type}};
    if (!a.description.isEmpty()) {
        definition.insert(QStringLiteral("description"),
                          language_map(a.description.left(description_limit)));
    }
    return QJsonObject{{QStringLiteral("objectType"), QStringLiteral("Activity")},
                       {QStringLiteral("id"), a.id},
                       {QStringLiteral("definition"), definition}};
}

QJsonObject verb(const char* name) {
    const QString word = QString::fromLatin1(name);
    return QJsonObject{{QStringLiteral("id"), verb_base + word},
                       {QStringLiteral("display"), language_map(word)}};
}

// Percent-encodes everything but unreserved characters, so a hash or quiz name stays one IRI path
// segment: "A/B 1" becomes "A%2FB%201".
QString segment(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The envelope each statement shares. The bank is always the grouping activity, and the quiz is
// added as parent only when asked (answers). Name and email are trimmed, and the timestamp is UTC
// with milliseconds.
QJsonObject statement(const QString& id, const TestContext& test, const char* verb_name,
                      const QJsonObject& object, bool with_parent, const QDateTime& when) {
    QJsonObject activities{
        {QStringLiteral("grouping"),
         QJsonArray{activity_object(test.where.bank, QStringLiteral("course"))}}};
    if (with_parent) {
        activities.insert(
            QStringLiteral("parent"),
            QJsonArray{activity_object(test.where.quiz, QStringLiteral("assessment"))});
    }
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("actor"),
         QJsonObject{
             {QStringLiteral("objectType"), QStringLiteral("Agent")},
             {QStringLiteral("name"), test.learner.name.trimmed()},
             {QStringLiteral("mbox"), QStringLiteral("mailto:") + test.learner.email.trimmed()}}},
        {QStringLiteral("verb"), verb(verb_name)},
        {QStringLiteral("object"), object},
        {QStringLiteral("context"),
         QJsonObject{{QStringLiteral("registration"), test.registration},
                     {QStringLiteral("contextActivities"), activities},
                     {QStringLiteral("language"), QStringLiteral("en")}}},
        {QStringLiteral("timestamp"), when.toUTC().toString(Qt::ISODateWithMs)},
    };
}

}  // namespace

QString activity_base() {
    return QStringLiteral("https://veltrixtests.example/xapi/");
}

// A built-in quiz is named by its number, e.g. base + "built-in/quiz/3". A bank file's quiz is
// named by hash and name, e.g. base + "bank/ab12/quiz/Fractions". Bank and quiz carry no
// description.
BankActivities bank_activities(const QString& bank_hash, const QString& bank_name, int quiz,
                               const QString& quiz_name) {
    BankActivities where;
    if (bank_hash.isEmpty()) {
        where.bank = {activity_base() + QStringLiteral("built-in"), bank_name, {}};
        where.quiz = {where.bank.id + QStringLiteral("/quiz/%1").arg(quiz), quiz_name, {}};
    } else {
        where.bank = {
            activity_base() + QStringLiteral("bank/") + segment(bank_hash), bank_name, {}};
        where.quiz = {where.bank.id + QStringLiteral("/quiz/") + segment(quiz_name), quiz_name, {}};
    }
    return where;
}

Activity question_activity(const BankActivities& where, int number, const QString& text) {
    // Quiz id plus "/question/4", named e.g. "Fractions, question 4", with the question's text as
    // description.
    return {where.quiz.id + QStringLiteral("/question/%1").arg(number),
            QStringLiteral("%1, question %2").arg(where.quiz.name).arg(number), text};
}

QString iso_duration(qint64 ms) {
    // Negative durations become zero. 12345 ms gives "PT12.345S", 5 ms gives "PT0.005S".
    ms = std::max<qint64>(ms, 0);
    return QStringLiteral("PT%1.%2S").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QJsonObject started_statement(const QString& id, const TestContext& test, const QDateTime& when) {
    // A start is "attempted" on the quiz, with no parent activity and no result.
    return statement(id, test, "attempted",
                     activity_object(test.where.quiz, QStringLiteral("assessment")), false, when);
}

QJsonObject answered_statement(const QString& id, const TestContext& test, const Activity& question,
                               bool success, const QString& response, qint64 duration_ms,
                               const QDateTime& when) {
    QJsonObject s = statement(id, test, "answered",
                              activity_object(question, QStringLiteral("question")), true, when);
    s.insert(QStringLiteral("result"),
             QJsonObject{{QStringLiteral("success"), success},
                         {QStringLiteral("response"), response},
                         {QStringLiteral("duration"), iso_duration(duration_ms)}});
    return s;
}

QJsonObject ended_statement(const QString& id, const TestContext& test, EndVerb verb_kind,
                            int right, int questions, qint64 duration_ms, const QDateTime& when) {
    const bool completed = verb_kind == EndVerb::completed;
    QJsonObject s =
        statement(id, test, completed ? "completed" : "terminated",
                  activity_object(test.where.quiz, QStringLiteral("assessment")), false, when);
    // A quiz of zero questions still gets max 1, so scaled never divides by zero. right is clamped
    // into 0..max: 7 right of 5 gives raw 5, scaled 1.0.
    const int max = std::max(questions, 1);
    right = std::clamp(right, 0, max);
    s.insert(QStringLiteral("result"),
             QJsonObject{{QStringLiteral("score"),
                          QJsonObject{{QStringLiteral("raw"), right},
                                      {QStringLiteral("min"), 0},
                                      {QStringLiteral("max"), max},
                                      {QStringLiteral("scaled"), double(right) / max}}},
                         {QStringLiteral("completion"), completed},
                         {QStringLiteral("duration"), iso_duration(duration_ms)}});
    return s;
}

QString new_statement_id() {
    // A fresh random UUID in lowercase hex without braces, a form the statement id field accepts.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
