// Writing to the history store: a test begun, each answer graded, how the test ended, and
// forgetting the whole history. Each write is one short transaction.

#include "history/store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/store_sql.h"

using store_sql::in_transaction;
using store_sql::primary_code;
using store_sql::text;

namespace {

// Converting to UTC before formatting stores every moment in one zone, which from_utc_text reads
// back as UTC.
QString utc_text(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

}  // namespace

// Every write ends here. A failure is reported through fail as a "write" with SQLite's primary
// result code. A success after a fault clears it.
bool HistoryStore::written(bool ok, const QSqlError& error) {
    if (!ok) {
        return fail(QStringLiteral("write"), primary_code(error), error.text());
    }
    if (fault_ != Fault::none) {
        // Whatever it was has passed: waits are full again, and the next fault is news.
        fault_ = Fault::none;
        detail_.clear();
        set_busy_timeout(busy_timeout_ms_);
    }
    return true;
}

// The test row, one test_questions row per asked question and the source's outbox statements go in
// one transaction, so either all of them are kept or none. Returns the new id, or 0 when not ready
// or when any step failed. The other writers reject ids of 0 or less.
qint64 HistoryStore::begin_attempt(const AttemptStart& s) {
    if (!ready()) {
        return 0;
    }
    QSqlError error;
    qint64 id = 0;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(QStringLiteral(
                "INSERT INTO attempts (bank, bank_hash, quiz, kind, questions, started,"
                " random_questions, random_answers, answer_when_wrong, answer_when_right,"
                " live_score, back_button, timed, time_limit_minutes, quiz_name)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v :
                 {text(s.bank.name), text(s.bank.hash), QVariant(s.quiz),
                  QVariant(kind_name(s.kind)), QVariant(s.questions), QVariant(utc_text(s.started)),
                  QVariant(int(s.random_questions)), QVariant(int(s.random_answers)),
                  QVariant(int(s.answer_when_wrong)), QVariant(int(s.answer_when_right)),
                  QVariant(int(s.live_score)), QVariant(int(s.back_button)), QVariant(int(s.timed)),
                  QVariant(s.time_limit_minutes), text(s.quiz_name)}) {
                q.addBindValue(v);
            }
            if (!q.exec()) {
                return false;
            }
            id = q.lastInsertId().toLongLong();
            q.prepare(
                QStringLiteral("INSERT INTO test_questions (attempt, position, record, topic)"
                               " VALUES (?, ?, ?, ?)"));
            // Positions start at 1, in the order of s.asked.
            for (std::size_t p = 0; p < s.asked.size(); ++p) {
                for (const QVariant& v : {QVariant(id), QVariant(int(p) + 1),
                                          QVariant(s.asked[p].record), text(s.asked[p].topic)}) {
                    q.addBindValue(v);
                }
                if (!q.exec()) {
                    return false;
                }
            }
            // Without a source nothing is queued. With one, a failed queue rolls back the new test
            // as well.
            return !source_ || queue(q, id, source_->started(id, s));
        });
    // id may already hold a value from inside a transaction that was rolled back, so 0 is returned
    // explicitly on failure.
    return written(ok, error) ? id : 0;
}

bool HistoryStore::record_answer(qint64 attempt, const GradedAnswer& a) {
    if (attempt <= 0 || !ready()) {
        return false;
    }
    QSqlError error;
    bool attempt_gone = false;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            // The test's bank and quiz become the key of its question_history row.
            q.prepare(QStringLiteral("SELECT bank, bank_hash, quiz FROM attempts WHERE id = ?"));
            q.addBindValue(attempt);
            if (!q.exec()) {
                return false;
            }
            if (!q.next()) {
                // Forgotten meanwhile by another copy of the program: nothing to add it to.
                attempt_gone = true;
                // Returning true commits an empty transaction, so the store stays out of fault,
                // but attempt_gone still makes the method return false.
                return true;
            }
            const QVariantList key{q.value(0), q.value(1), q.value(2), a.record};
            // A question graded again in the same test (BACK, then NEXT) replaces its verdict.
            q.prepare(
                QStringLiteral("SELECT right FROM answers WHERE attempt = ? AND record = ?"
                               " ORDER BY id DESC LIMIT 1"));
            q.addBindValue(attempt);
            q.addBindValue(a.record);
            if (!q.exec()) {
                return false;
            }
            // again means this question already has an answer row in this test; before is that
            // row's verdict.
            const bool again = q.next();
            const int before = again ? q.value(0).toInt() : 0;
            const int now = a.right ? 1 : 0;
            q.prepare(
                QStringLiteral("INSERT INTO answers (attempt, record, position, given, right) "
                               "VALUES (?, ?, ?, ?, ?)"));
            // Each grading adds a row; earlier rows stay, and readers take the newest by id.
            for (const QVariant& v : {QVariant(attempt), QVariant(a.record), QVariant(a.position),
                                      text(a.given), QVariant(now)}) {
                q.addBindValue(v);
            }
            if (!q.exec()) {
                return false;
            }
            q.prepare(
                QStringLiteral("UPDATE attempts SET answered = answered + ?,"
                               " right_count = right_count + ? WHERE id = ?"));
            // answered counts questions, not gradings, so only the first grading adds one.
            // right_count moves by now - before: right then wrong gives +1, then -1.
            q.addBindValue(again ? 0 : 1);
            q.addBindValue(now - before);
            q.addBindValue(attempt);
            if (!q.exec()) {
                return false;
            }
            // The first grading of a question in any test of the quiz inserts asked 1 and missed 1
            // - now. A later first grading in a new test adds 1 to asked and 1 - now to missed. A
            // regrading leaves asked alone and moves missed by before - now, which undoes the
            // earlier verdict. For example, wrong then right adds 1, then -1.
            q.prepare(QStringLiteral(
                "INSERT INTO question_history (bank, bank_hash, quiz, record, asked, missed,"
                " last_right) VALUES (?, ?, ?, ?, 1, ?, ?)"
                " ON CONFLICT (bank, bank_hash, quiz, record) DO UPDATE SET asked = asked + ?, "
                "missed = missed + ?,"
                " last_right = excluded.last_right"));
            for (const QVariant& v : key) {
                q.addBindValue(v);
            }
            // The two VALUES placeholders (missed, last_right) are bound before the two DO UPDATE
            // ones.
            q.addBindValue(1 - now);
            q.addBindValue(now);
            q.addBindValue(again ? 0 : 1);
            q.addBindValue(again ? before - now : 1 - now);
            return q.exec() && (!source_ || queue(q, attempt, source_->answered(attempt, a)));
        });
    return written(ok, error) && !attempt_gone;
}

// right_count is overwritten with the caller's count, replacing the running total kept by
// record_answer.
bool HistoryStore::end_attempt(qint64 attempt, const AttemptEnd& e) {
    if (attempt <= 0 || !ready()) {
        return false;
    }
    QSqlError error;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(QStringLiteral(
                "UPDATE attempts SET ended = ?, right_count = ?, seconds = ? WHERE id = ?"));
            q.addBindValue(ending_name(e.ending));
            q.addBindValue(e.right);
            q.addBindValue(e.seconds);
            q.addBindValue(attempt);
            return q.exec() && (!source_ || queue(q, attempt, source_->ended(attempt, e)));
        });
    return written(ok, error);
}

// One outbox row per statement, starting in the default 'waiting' state. uuid is UNIQUE, so a
// repeated id fails the insert and rolls back the caller's whole transaction. An empty list queues
// nothing and succeeds.
bool HistoryStore::queue(QSqlQuery& q, qint64 attempt,
                         const std::vector<OutboxStatement>& statements) {
    for (const OutboxStatement& statement : statements) {
        q.prepare(QStringLiteral("INSERT INTO outbox (uuid, attempt, body) VALUES (?, ?, ?)"));
        q.addBindValue(statement.id);
        q.addBindValue(attempt);
        q.addBindValue(statement.body);
        if (!q.exec()) {
            return false;
        }
    }
    return true;
}

bool HistoryStore::forget() {
    if (!ready()) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlError error;
    const bool ok = in_transaction(db, error, [](QSqlQuery& q) {
        return q.exec(QStringLiteral("DELETE FROM outbox")) &&
               q.exec(QStringLiteral("DELETE FROM answers")) &&
               q.exec(QStringLiteral("DELETE FROM question_history")) &&
               q.exec(QStringLiteral("DELETE FROM attempts"));
    });
    // If the deletes fail, nothing is vacuumed.
    if (!written(ok, error)) {
        return false;
    }
    // Forgotten means gone from the file too, not only from the tables. Another copy reading
    // at this moment may keep the space from being given back; the rows are gone all the same.
    QSqlQuery q(db);
    // VACUUM cannot run inside a transaction, so it follows the commit. Its result and the
    // checkpoint's are ignored, because the rows are already gone. TRUNCATE empties the
    // write-ahead log so the deleted pages do not linger there.
    q.exec(QStringLiteral("VACUUM"));
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}
