#pragma once

// What the parts of the history store share, and nothing a window needs to see.

#include <QSqlError>
#include <QString>
#include <QVariant>

namespace store_sql {

// Qt binds a null text as SQL NULL; an empty text must stay text.
inline QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QString::fromLatin1("", 0)) : QVariant(value);
}

inline int primary_code(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

}  // namespace store_sql
