// The INI text of a settings file read: its lines found, its keys and values decoded.

#include <QDataStream>
#include <QIODevice>
#include <QStringDecoder>
#include <QVariant>
#include <utility>

#include "forms/settings_file.h"

namespace {

// Line-level whitespace; trimmed() also drops "\v" and "\f" around keys and section names.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of one hexadecimal digit of either case, or -1 for any other byte.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int octal_digit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: a section, a key with its value, or (without "=") something else.
struct Line {
    // Byte offsets into the whole text, end exclusive.
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;  // the first "=" outside quotes
};

// The next logical line from `pos`. Blank lines and comment lines are skipped; a quoted value
// and a backslash may carry a line over a line break; an unquoted ";" ends it.
bool next_line(QByteArrayView text, qsizetype& pos, Line& line) {
    const qsizetype size = text.size();
    // Leading blanks, empty lines included, are skipped before the line starts.
    qsizetype start = pos;
    while (start < size && is_blank(text[start])) {
        ++start;
    }
    bool quoted = false;
    line.equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!quoted && line.equals < 0) {
                line.equals = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            // A break as the first character only moves the start past it; a later one ends the
            // line unless inside quotes.
            if (i == start + 1) {
                start = i;
            } else if (!quoted) {
                // The break is left unread, so the next call skips it as a leading blank.
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                if (i < size && ((escaped == '\n' && text[i] == '\r') ||
                                 (escaped == '\r' && text[i] == '\n'))) {
                    ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line: skip it and whatever blanks follow.
                while (i < size && text[i] != '\n' && text[i] != '\r') {
                    ++i;
                }
                while (i < size && is_blank(text[i])) {
                    ++i;
                }
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    // False only once nothing but blanks and comments is left, which ends parse()'s loop.
    return line.end > line.start;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() &&
           (is_blank(text.front()) || text.front() == '\v' || text.front() == '\f')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() &&
           (is_blank(text.back()) || text.back() == '\v' || text.back() == '\f')) {
        text.chop(1);
    }
    return text;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for a character.
QString unescaped_key(QByteArrayView raw) {
    // For example "a\b" becomes "a/b", "%20" becomes a space and "%U0041" becomes "A".
    const QString text = QString::fromUtf8(raw);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        // A "%" as the last character stays as it is.
        if (c != u'%' || i + 1 == text.size()) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code =
            first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
        // A "%" without enough valid hex digits after it is kept literally, and scanning resumes
        // at the next character.
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

void chop_trailing_blanks(QString& text, qsizetype keep) {
    // Never cuts below keep, so blanks that came from an escape or from inside quotes survive.
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
}

// The text of a "@Type(...)" value, as a settings store turns it into a text.
QString typed_value_text(const QString& text) {
    const auto arguments = [&](qsizetype open) {
        // Counts the spaces between the parentheses plus one: "@Size(3 4)" has one space, so two
        // arguments.
        return text.mid(open + 1, text.size() - open - 2).count(u' ') + 1;
    };
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray("))) {
            // The Latin-1 characters are the raw bytes, read back as UTF-8.
            return QString::fromUtf8(text.mid(11).chopped(1).toLatin1());
        }
        if (text.startsWith(QLatin1String("@String("))) {
            return text.mid(8).chopped(1);
        }
        const bool date_time = text.startsWith(QLatin1String("@DateTime("));
        if (date_time || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray data = text.mid(date_time ? 10 : 9).toLatin1();
            QDataStream stream(&data, QIODevice::ReadOnly);
            // The Latin-1 characters carry a serialized QVariant; date-times are read in the Qt
            // 5.6 stream format, other variants in the Qt 4.0 one.
            stream.setVersion(date_time ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant variant;
            stream >> variant;
            return variant.toString();
        }
        if ((text.startsWith(QLatin1String("@Rect(")) && arguments(5) == 4) ||
            (text.startsWith(QLatin1String("@Size(")) && arguments(5) == 2) ||
            (text.startsWith(QLatin1String("@Point(")) && arguments(6) == 2) ||
            text == QLatin1String("@Invalid()")) {
            return {};  // no text for a rectangle, a size, a point or nothing
        }
    }
    // "@@" stands for one literal "@" at the start of a plain text.
    return text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
}

// A value: blanks around it dropped unless quoted, escapes undone, "," between values of a
// list, "@" before a typed value.
QString unescaped_value(QByteArrayView raw) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text;
    bool list = false;
    bool quoted = false;  // somewhere in the current value
    bool in_quotes = false;
    // For example in "a\t  " the escape sets keep to 2, so only the two trailing spaces are
    // chopped at the end.
    qsizetype keep = 0;  // trailing blanks before this point were escaped or quoted
    qsizetype i = 0;
    const auto skip_blanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) {
            ++i;
        }
    };
    skip_blanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= raw.size()) {
                keep = text.size();  // a backslash at the very end keeps the blanks before it
                break;
            }
            const char e = raw[i++];
            static constexpr std::pair<char, char> simple[] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& [letter, meaning] : simple) {
                if (e == letter) {
                    text += QLatin1Char(meaning);
                    done = true;
                }
            }
            // "\x" with no hex digit after it adds nothing; digits keep accumulating within 16
            // bits, so "\x41" gives "A".
            if (!done && e == 'x') {
                if (i >= raw.size()) {
                    keep = text.size();
                    break;
                }
                if (hex_digit(raw[i]) >= 0) {
                    char16_t code = 0;
                    while (i < raw.size() && hex_digit(raw[i]) >= 0) {
                        code = char16_t((code << 4) + hex_digit(raw[i++]));
                    }
                    text += QChar(code);
                }
            } else if (!done && octal_digit(e) >= 0) {
                char16_t code = char16_t(octal_digit(e));
                while (i < raw.size() && octal_digit(raw[i]) >= 0) {
                    code = char16_t((code << 3) + octal_digit(raw[i++]));
                }
                text += QChar(code);
            } else if (!done && (e == '\n' || e == '\r')) {
                if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
                    ++i;
                }
            }
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            in_quotes = !in_quotes;
            // On a closing quote the blanks after it are skipped and everything so far is kept, so
            // "\"a b\"  " yields "a b".
            if (!in_quotes) {
                skip_blanks();
                keep = text.size();
            }
        } else if (c == ',' && !in_quotes) {
            // The text is cleared because a list yields no text at all once it is complete.
            if (!quoted) {
                chop_trailing_blanks(text, keep);
            }
            list = true;
            text.clear();
            quoted = false;
            ++i;
            skip_blanks();
            keep = 0;
        } else {
            // A run of plain bytes up to the next backslash, quote or comma is decoded as UTF-8 in
            // one piece.
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') {
                ++j;
            }
            text += utf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    // Once any quote appeared in the value, its trailing blanks are kept.
    if (!quoted) {
        chop_trailing_blanks(text, keep);
    }
    if (list) {
        return {};  // a list of several values is no one text
    }
    return text.startsWith(u'@') ? typed_value_text(text) : text;
}

}  // namespace

bool IniText::parse(QByteArrayView text) {
    // A copy is kept because entries hold only offsets into the text, and values are decoded from
    // it later; section 0 is the unnamed one before any header.
    text_ = text.toByteArray();
    entries_.clear();
    sections_.assign(1, Section{QString(), 0});
    // A NUL byte fails the whole parse and leaves no entries.
    if (text.contains('\0')) {
        return false;
    }
    // A byte order mark, as some editors write, is no part of the first line.
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    bool ok = true;
    Line line;
    while (next_line(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.start, line.end - line.start);
        if (content.startsWith('[')) {
            qsizetype close = content.indexOf(']');
            // Without "]" the rest of the line is taken as the name and the text is marked as not
            // well-formed.
            if (close < 0) {
                ok = false;
                close = content.size();
            }
            const QByteArrayView raw = trimmed(content.sliced(1, close - 1));
            QString name;
            // "[General]" in any case is the unnamed section; "[%General]" names a section
            // literally called "General".
            if (raw.compare("general", Qt::CaseInsensitive) == 0) {
                name.clear();
            } else if (raw.compare("%general", Qt::CaseInsensitive) == 0) {
                name = QString::fromLatin1(raw.sliced(1));
            } else {
                name = unescaped_key(raw);
            }
            // A section's end starts at its header and grows with each line that follows it.
            sections_.push_back(Section{name, line.end});
            continue;
        }
        sections_.back().end = line.end;
        if (line.equals < 0) {
            // A line that is neither a section nor a key with "=" marks the text as not
            // well-formed, while the rest is still read.
            ok = ok && content.startsWith(';');
            continue;
        }
        Entry entry;
        entry.section = sections_.back().name;
        entry.key = unescaped_key(trimmed(text.sliced(line.start, line.equals - line.start)));
        entry.start = line.start;
        entry.end = line.end;
        // Only the offset is stored; the value is decoded on each lookup.
        entry.value_start = line.equals + 1;
        entries_.push_back(entry);
    }
    return ok;
}

QString IniText::value(const QString& section, const QString& key) const {
    // A key of the section itself wins over one written as "section\key" before any section.
    const IniText::Entry* found = nullptr;
    // The loop runs to the end, so when a key is repeated the last entry wins.
    for (const Entry& e : entries_) {
        if (e.section == section && e.key == key) {
            found = &e;
        }
    }
    // For section "s" and key "k", an entry "s\k" in the unnamed section is tried, since its key
    // was unescaped to "s/k".
    if (!found && !section.isEmpty()) {
        const QString path = section + u'/' + key;
        for (const Entry& e : entries_) {
            if (e.section.isEmpty() && e.key == path) {
                found = &e;
            }
        }
    }
    // A key that is not found gives a null QString.
    return found ? unescaped_value(QByteArrayView(text_).sliced(found->value_start,
                                                                found->end - found->value_start))
                 : QString();
}

QMap<QString, QString> IniText::section(const QString& section) const {
    QMap<QString, QString> values;
    const QString prefix = section + u'/';
    // Two passes: first the "section/key" entries of the unnamed section, then the section's own
    // keys, which overwrite them in the map; keys with a further "/" belong to deeper groups and
    // are left out.
    for (const bool own : {false, true}) {
        for (const Entry& e : entries_) {
            const QByteArrayView raw =
                QByteArrayView(text_).sliced(e.value_start, e.end - e.value_start);
            if (own && e.section == section && !e.key.contains(u'/')) {
                values[e.key] = unescaped_value(raw);
            } else if (!own && !section.isEmpty() && e.section.isEmpty() &&
                       e.key.startsWith(prefix) && !e.key.mid(prefix.size()).contains(u'/')) {
                values[e.key.mid(prefix.size())] = unescaped_value(raw);
            }
        }
    }
    return values;
}
