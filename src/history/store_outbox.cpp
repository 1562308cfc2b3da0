// The outbox's side of the history store: senders claim waiting statements, and mark them sent
// or rejected by the class's record store. A failure here never closes the history: the
// statements stay where they are and the sender tries again later.

#include <QDateTime>

#include "history/store.h"
#include "history/store_sql.h"

using store_sql::in_transaction;

namespace {
// Wall-clock milliseconds; leases from every copy of the program are compared against this clock.
qint64 now_ms() {
    return QDateTime::currentMSecsSinceEpoch();
}
}  // namespace

// In one transaction, returns nothing while another sender holds a live lease on waiting rows,
// unless sender_gone says that sender is gone; otherwise takes up to limit waiting rows, lowest id
// first, and leases them to sender until now plus lease_ms.
std::vector<ClaimedStatement> HistoryStore::claim_statements(
    const QString& sender, int limit, qint64 lease_ms,
    const std::function<bool(const QString&)>& sender_gone) {
    std::vector<ClaimedStatement> claimed;
    // Only an open store is read; unlike the writes, this does not call ready(), so it never
    // reopens a closed file.
    if (!open_) {
        return claimed;
    }
    QSqlError error;
    const qint64 now = now_ms();
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(
                QStringLiteral("SELECT DISTINCT claimed_by FROM outbox WHERE state ="
                               " 'waiting' AND claimed_by <> ? AND claim_until > ?"));
            q.addBindValue(sender);
            q.addBindValue(now);
            if (!q.exec()) {
                return false;
            }
            while (q.next()) {
                // With no sender_gone given, every live foreign lease blocks the claim; a gone
                // sender's lease is passed over, and its rows are taken below.
                if (!sender_gone || !sender_gone(q.value(0).toString())) {
                    return true;  // another copy is sending; the next ones must wait for it
                }
            }
            // Leases are not filtered here: rows this sender leased earlier, expired leases and
            // those of gone senders are all claimed again, which keeps statements in id order.
            q.prepare(
                QStringLiteral("SELECT id, uuid, body FROM outbox WHERE state = 'waiting'"
                               " ORDER BY id LIMIT ?"));
            q.addBindValue(limit);
            if (!q.exec()) {
                return false;
            }
            while (q.next()) {
                claimed.push_back(
                    {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toByteArray()});
            }
            if (claimed.empty()) {
                return true;
            }
            // The selected rows are the lowest waiting ids, so the range holds exactly them:
            // waiting ids 3, 7 and 9 with a limit of 2 claim 3 and 7, and BETWEEN 3 AND 7 touches
            // no other waiting row.
            q.prepare(
                QStringLiteral("UPDATE outbox SET claimed_by = ?, claim_until = ?"
                               " WHERE state = 'waiting' AND id BETWEEN ? AND ?"));
            q.addBindValue(sender);
            q.addBindValue(now + lease_ms);
            q.addBindValue(claimed.front().row);
            q.addBindValue(claimed.back().row);
            return q.exec();
        });
    // Rows read before a failed update are dropped, so the caller never sends rows that were not
    // leased.
    if (!ok) {
        claimed.clear();
    }
    return claimed;
}

// Every row given is marked sent and its lease cleared in a single transaction; an empty list
// touches nothing and reports success.
bool HistoryStore::mark_sent(const std::vector<qint64>& rows) {
    if (!open_) {
        return false;
    }
    QSqlError error;
    return in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
        q.prepare(
            QStringLiteral("UPDATE outbox SET state = 'sent', claimed_by = '',"
                           " claim_until = 0 WHERE id = ?"));
        for (const qint64 row : rows) {
            q.addBindValue(row);
            if (!q.exec()) {
                return false;
            }
        }
        return true;
    });
}

// A rejected row leaves the waiting rows for good and keeps the store's reason, which
// outbox_counts reports if it is the latest.
bool HistoryStore::mark_rejected(qint64 row, const QString& reason) {
    if (!open_) {
        return false;
    }
    QSqlError error;
    return in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
        q.prepare(
            QStringLiteral("UPDATE outbox SET state = 'rejected', reason = ?,"
                           " claimed_by = '', claim_until = 0 WHERE id = ?"));
        q.addBindValue(store_sql::text(reason));
        q.addBindValue(row);
        return q.exec();
    });
}

// Clears this sender's leases on rows of any state, so its waiting rows can be claimed at once by
// this or another copy.
bool HistoryStore::release_claims(const QString& sender) {
    if (!open_) {
        return false;
    }
    QSqlError error;
    return in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
        q.prepare(
            QStringLiteral("UPDATE outbox SET claimed_by = '', claim_until = 0"
                           " WHERE claimed_by = ?"));
        q.addBindValue(sender);
        return q.exec();
    });
}

// Counts stay zero when the store is closed or the query fails; any state other than sent or
// rejected is counted as waiting.
OutboxCounts HistoryStore::outbox_counts() {
    OutboxCounts counts;
    if (!open_) {
        return counts;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT state, count(*) FROM outbox GROUP BY state"))) {
        while (q.next()) {
            const QString state = q.value(0).toString();
            const int n = q.value(1).toInt();
            (state == QLatin1String("sent")       ? counts.sent
             : state == QLatin1String("rejected") ? counts.rejected
                                                  : counts.waiting) = n;
        }
    }
    // The reason is read only when something was rejected, taken from the highest id, that is, the
    // latest rejection.
    if (counts.rejected > 0 &&
        q.exec(QStringLiteral(
            "SELECT reason FROM outbox WHERE state = 'rejected' ORDER BY id DESC LIMIT 1")) &&
        q.next()) {
        counts.last_rejection = q.value(0).toString();
    }
    return counts;
}

// min(state = 'sent') is 1 only when every statement of the attempt was sent, so one waiting or
// rejected statement keeps it out, and attempts with no statements never appear.
std::vector<qint64> HistoryStore::delivered_attempts() {
    std::vector<qint64> attempts;
    if (!open_) {
        return attempts;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT attempt FROM outbox GROUP BY attempt"
                              " HAVING min(state = 'sent') = 1 ORDER BY attempt"))) {
        while (q.next()) {
            attempts.push_back(q.value(0).toLongLong());
        }
    }
    return attempts;
}
