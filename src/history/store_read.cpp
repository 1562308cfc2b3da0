// Reading the history store: the tests and questions that the windows and the export show.

#include "history/store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <limits>

#include "history/store_sql.h"

using store_sql::primary_code;
using store_sql::text;

namespace {

// Text without an offset would parse as local time; setting the spec afterwards keeps the same
// clock fields and labels them UTC instead of converting them, so a moment written by utc_text
// comes back unchanged.
QDateTime from_utc_text(const QString& text) {
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// "topic" and "missed" map to their own kinds; any other text, including an empty one, is read as
// a whole-quiz test.
TestKind kind_from(const QString& text) {
    if (text == QLatin1String("topic")) {
        return TestKind::topic;
    }
    return text == QLatin1String("missed") ? TestKind::missed : TestKind::quiz;
}

// A NULL or empty ended column means end_attempt never ran for the test. "quit" and "time" map
// directly, and every other text (the schema allows only 'finished' besides these) counts as
// finished.
TestEnding ending_from(const QVariant& value) {
    const QString text = value.toString();
    if (value.isNull() || text.isEmpty()) {
        return TestEnding::not_finished;
    }
    if (text == QLatin1String("quit")) {
        return TestEnding::quit;
    }
    if (text == QLatin1String("time")) {
        return TestEnding::time;
    }
    return TestEnding::finished;
}

// attempt_from reads these columns by position, so their order here is fixed. The trailing space
// lets a WHERE or ORDER BY clause be appended directly.
const char* const attempt_columns =
    "SELECT id, bank, bank_hash, quiz, kind, started, ended, questions, answered, right_count,"
    " seconds, quiz_name FROM attempts ";

// Builds one Attempt from the current row of a query that selected attempt_columns.
Attempt attempt_from(const QSqlQuery& q) {
    Attempt a;
    a.id = q.value(0).toLongLong();
    a.bank = {q.value(1).toString(), q.value(2).toString()};
    a.quiz = q.value(3).toInt();
    a.kind = kind_from(q.value(4).toString());
    a.started = from_utc_text(q.value(5).toString());
    a.ending = ending_from(q.value(6));
    a.questions = q.value(7).toInt();
    a.answered = q.value(8).toInt();
    a.right = q.value(9).toInt();
    // seconds stays NULL until end_attempt sets it; -1 stands for unknown, which attempt_entry
    // shows as 0 minutes.
    a.seconds = q.value(10).isNull() ? -1 : q.value(10).toLongLong();
    a.quiz_name = q.value(11).toString();
    return a;
}

// The bank and the quiz that a read is about, bound as its first three values.
void bind_quiz(QSqlQuery& q, const BankKey& bank, int quiz) {
    q.addBindValue(text(bank.name));
    q.addBindValue(text(bank.hash));
    q.addBindValue(quiz);
}
}  // namespace

// right is clamped to 0..questions, so an out-of-range count still yields 0..100, and 100LL keeps
// the product from overflowing int. For example, 7 right of 9 gives 700 / 9 = 77, truncated. Zero
// or negative questions give 0.
int Attempt::percent() const {
    if (questions <= 0) {
        return 0;
    }
    return int(100LL * std::clamp(right, 0, questions) / questions);
}

// Only whole-quiz tests that finished or ran out of time count. Quit, unfinished, missed-only and
// topic tests are left out, matching the ended filter in earlier_scores.
bool Attempt::counts_in_scores() const {
    return kind == TestKind::quiz && (ending == TestEnding::finished || ending == TestEnding::time);
}

// "Finished" here means any ending, quit included; only tests never ended are left out.
std::vector<Attempt> HistoryStore::finished_attempts(const BankKey& bank, int quiz) {
    return read_attempts(bank, quiz, QStringLiteral(" AND ended IS NOT NULL"));
}

std::vector<Attempt> HistoryStore::quiz_attempts(const BankKey& bank, int quiz) {
    return read_attempts(bank, quiz, {});
}

// condition is pasted after the three bound placeholders. It must start with " AND" and bring no
// placeholders of its own. Rows come back in id order.
std::vector<Attempt> HistoryStore::read_attempts(const BankKey& bank, int quiz,
                                                 const QString& condition) {
    std::vector<Attempt> attempts;
    // A store that is not ready gives an empty list, the same as a quiz with no tests.
    if (!ready()) {
        return attempts;
    }
    // false: use the named connection as it is, without opening it.
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Rows are read once, front to back, so the driver need not keep earlier rows.
    q.setForwardOnly(true);
    q.prepare(QLatin1String(attempt_columns) +
              QStringLiteral("WHERE bank = ? AND bank_hash = ? AND quiz = ?") + condition +
              QStringLiteral(" ORDER BY id"));
    bind_quiz(q, bank, quiz);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return attempts;
    }
    while (q.next()) {
        attempts.push_back(attempt_from(q));
    }
    return attempts;
}

// Every test of every bank and quiz, in id order, with the same columns and parsing as
// read_attempts.
std::vector<Attempt> HistoryStore::all_attempts() {
    std::vector<Attempt> attempts;
    if (!ready()) {
        return attempts;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QLatin1String(attempt_columns) + QStringLiteral("ORDER BY id"))) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return attempts;
    }
    while (q.next()) {
        attempts.push_back(attempt_from(q));
    }
    return attempts;
}

// last_right = 0 picks the questions whose latest grading, in any test of this quiz, was wrong.
// They come back in ascending record order.
std::vector<int> HistoryStore::missed_records(const BankKey& bank, int quiz) {
    std::vector<int> records;
    if (!ready()) {
        return records;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT record FROM question_history WHERE bank = ? AND"
                       " bank_hash = ? AND quiz = ? AND last_right = 0 ORDER BY record"));
    bind_quiz(q, bank, quiz);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return records;
    }
    while (q.next()) {
        records.push_back(q.value(0).toInt());
    }
    return records;
}

// Ties are broken by more misses first, then last answer wrong before right, then fewer times
// asked (a higher miss rate), then record number for a stable order. In SQLite a negative limit
// means no limit.
std::vector<QuestionHistory> HistoryStore::most_missed(const BankKey& bank, int quiz, int limit) {
    std::vector<QuestionHistory> questions;
    if (!ready()) {
        return questions;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT record, asked, missed, last_right FROM question_history WHERE bank = ? AND"
        " bank_hash = ? AND quiz = ? AND missed > 0"
        " ORDER BY missed DESC, last_right, asked, record LIMIT ?"));
    bind_quiz(q, bank, quiz);
    q.addBindValue(limit);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return questions;
    }
    while (q.next()) {
        questions.push_back(
            {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() == 1});
    }
    return questions;
}

// The SQL repeats Attempt::percent (clamp, then integer division), so these numbers match the ones
// shown per test. Only finished or timed tests of the given kind with an id below attempt are
// read.
EarlierScores HistoryStore::earlier_scores(const BankKey& bank, int quiz, TestKind kind,
                                           qint64 attempt) {
    EarlierScores scores;
    if (!ready()) {
        return scores;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // Newest first: the first row is the last time.
    q.prepare(QStringLiteral(
        "SELECT CASE WHEN questions > 0 THEN 100 * MIN(MAX(right_count, 0), questions) / questions"
        " ELSE 0 END FROM attempts WHERE bank = ? AND bank_hash = ? AND quiz = ? AND kind = ?"
        " AND ended IN ('finished', 'time') AND id < ? ORDER BY id DESC"));
    bind_quiz(q, bank, quiz);
    q.addBindValue(kind_name(kind));
    // An attempt of 0 or less means there is no current test, so the largest id lets every stored
    // test count.
    q.addBindValue(attempt > 0 ? attempt : std::numeric_limits<qint64>::max());
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return scores;
    }
    // Rows arrive newest first, so the first one sets last. For example, 60, 80, 70 gives last 60,
    // best 80 and count 3.
    while (q.next()) {
        const int percent = q.value(0).toInt();
        if (scores.count == 0) {
            scores.last = percent;
        }
        scores.best = std::max(scores.best, percent);
        ++scores.count;
    }
    return scores;
}

// Both counts come from one statement. On failure the default Size is returned without calling
// fail, so the fault state is left as it was.
HistoryStore::Size HistoryStore::size() {
    Size size;
    if (!ready()) {
        return size;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM attempts),"
                              " (SELECT COUNT(*) FROM answers)")) &&
        q.next()) {
        size = {q.value(0).toInt(), q.value(1).toInt()};
    }
    return size;
}
