#pragma once

// What the parts of the history store share, and nothing a window needs to see.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace store_sql {

// The statements, separated by ";", that take a file from `from_version` to the next.
const char* schema_step(int from_version);

// Qt binds a null text as SQL NULL; an empty text must stay text.
inline QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QString::fromLatin1("", 0)) : QVariant(value);
}

inline int primary_code(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// One short transaction; any failure rolls it back.
template <typename Work>
bool in_transaction(QSqlDatabase db, QSqlError& error, Work work) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = q.lastError();
        return false;
    }
    if (!work(q) || !q.exec(QStringLiteral("COMMIT"))) {
        error = q.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}
}  // namespace store_sql
