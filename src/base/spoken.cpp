/*
 * Each part is flattened by simplified, which trims and collapses all whitespace, so blank parts
 * vanish; kept parts are joined by single blanks and closed with a full stop when needed.
 */
#include "base/spoken.h"

QString one_line(const QString& text) {
    return text.simplified();
}

QString spoken_text(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        const QString sentence = one_line(part);
        if (sentence.isEmpty()) {
            continue;
        }
        if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += sentence;
        if (!QStringLiteral(".?!:;").contains(sentence.back())) {
            text += QLatin1Char('.');
        }
    }
    return text;
}
