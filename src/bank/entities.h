#pragma once

#include <QString>

// The character reference that starts at `at` (an '&') in `text`: named, from the whole
// HTML5 table, or numeric. Gives its length and its characters in `out`, or 0 when none
// stands there. A reference is looked for no further than 32 characters, so that decoding
// a text costs time in proportion to its length.
qsizetype decode_entity(QStringView text, qsizetype at, QString& out);
