// The history of a test's questions by topic: the marks set during a test, the results by
// topic of one test and of the last tests of a quiz, and their CSV.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "history/store.h"
#include "history/store_sql.h"

using store_sql::primary_code;
using store_sql::text;

namespace {

// Each question of the chosen tests once, right by its last grading in that test; %2 may
// narrow the questions.
const char* const topic_totals =
    "SELECT t.topic, COUNT(*), SUM(COALESCE((SELECT a.right FROM answers a"
    " WHERE a.attempt = t.attempt AND a.record = t.record ORDER BY a.id DESC LIMIT 1), 0))"
    " FROM test_questions t WHERE t.attempt IN (%1)%2 GROUP BY t.topic";

// Only the questions answered: a test quit early says nothing of the topics it never reached.
const char* const answered_only =
    " AND EXISTS (SELECT 1 FROM answers a WHERE a.attempt = t.attempt AND a.record = t.record)";

}  // namespace

bool HistoryStore::record_mark(qint64 attempt, int position, bool marked) {
    if (!open_ || attempt <= 0) {
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(
        QStringLiteral("UPDATE test_questions SET marked = ? WHERE attempt = ? AND position = ?"));
    q.addBindValue(marked ? 1 : 0);
    q.addBindValue(attempt);
    q.addBindValue(position);
    // One statement is its own transaction.
    if (!q.exec()) {
        return fail(QStringLiteral("write"), primary_code(q.lastError()), q.lastError().text());
    }
    return true;
}

std::vector<TopicRow> HistoryStore::attempt_topics(qint64 attempt) {
    return topic_totals_of(QString::fromLatin1(topic_totals).arg(QStringLiteral("?"), QString()),
                           {attempt}, -1);
}

std::vector<TopicRow> HistoryStore::weakest_topics(const BankKey& bank, int quiz, int tests,
                                                   int limit) {
    return topic_totals_of(QString::fromLatin1(topic_totals)
                               .arg(QStringLiteral("SELECT id FROM attempts WHERE bank = ? AND "
                                                   "bank_hash = ? AND quiz = ? AND ended IS NOT "
                                                   "NULL ORDER BY id DESC LIMIT ?"),
                                    QString::fromLatin1(answered_only)),
                           {text(bank.name), text(bank.hash), quiz, tests}, std::max(limit, 0));
}

std::vector<TopicRow> HistoryStore::topic_totals_of(const QString& query,
                                                    const QVariantList& values, int limit) {
    std::vector<TopicRow> rows;
    if (!open_) {
        return rows;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(query);
    for (const QVariant& value : values) {
        q.addBindValue(value);
    }
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return rows;
    }
    while (q.next()) {
        rows.push_back({q.value(0).toString(), q.value(2).toInt(), q.value(1).toInt()});
    }
    sort_weakest_first(rows);
    if (limit >= 0) {
        rows.resize(std::min(rows.size(), std::size_t(limit)));
    }
    return rows;
}
