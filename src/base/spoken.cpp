#include "base/spoken.h"

QString one_line(const QString& text) {
    return text.simplified();
}

QString spoken_text(const QStringList& parts) {
    QStringList sentences;
    for (const QString& part : parts) {
        QString sentence = one_line(part);
        if (sentence.isEmpty()) {
            continue;
        }
        if (!QStringLiteral(".?!:;").contains(sentence.back())) {
            sentence += QLatin1Char('.');
        }
        sentences << sentence;
    }
    return sentences.join(QLatin1Char(' '));
}
