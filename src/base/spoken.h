#pragma once

#include <QString>
#include <QStringList>

// Texts made for a screen reader to speak in one go.

// The parts as sentences: each on one line with its blanks tidied, followed by a full stop
// unless it already ends in a punctuation mark; empty parts are left out.
QString spoken_text(const QStringList& parts);

// A multi-line text on one line, its line breaks turned into blanks.
QString one_line(const QString& text);
