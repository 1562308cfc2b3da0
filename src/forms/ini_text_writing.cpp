// The INI text of a settings file written: keys set in place, keys and values escaped.

#include <algorithm>

#include "forms/settings_file.h"

// The whole text is rebuilt with each given key of the section set, then parsed again so entries_
// and sections_ match it. Kept lines are copied byte for byte, each replaced key's line is
// dropped, and all new lines go in as one block. Example: setting a=1 in a section holding a=0 and
// b=2 drops the a=0 line and puts a=1 after b=2.
void IniText::set(const QString& section, const std::vector<std::pair<QString, QString>>& values) {
    QByteArray block;
    for (const auto& [key, value] : values) {
        block += ini_escaped_key(key) + '=' + ini_escaped_value(value) + '\n';
    }
    // Just past the line break that ends the line at `pos`.
    const auto past_line = [this](qsizetype pos) {
        while (pos < text_.size() && text_[pos] != '\n' && text_[pos] != '\r') {
            ++pos;
        }
        // A lone '\r', a lone '\n' and "\r\n" each count as one break; at the end of the text the
        // position stops at its size.
        if (pos < text_.size() && text_[pos] == '\r') {
            ++pos;
        }
        if (pos < text_.size() && text_[pos] == '\n') {
            ++pos;
        }
        return pos;
    };
    // The new lines go after the last line of the first such section, or at the end under a
    // section line of their own; the lines of the keys they replace go.
    qsizetype insert_at = -1;
    for (std::size_t s = 1; s < sections_.size(); ++s) {
        if (sections_[s].name == section) {
            insert_at = past_line(sections_[s].end);
            break;
        }
    }
    QByteArray text;
    text.reserve(text_.size() + block.size() + 16);
    qsizetype copied = 0;
    // copy_to only moves forward, so the entries must come in text order and the block must be
    // placed before any replaced line that follows it.
    const auto copy_to = [&](qsizetype to) {
        text += QByteArrayView(text_).sliced(copied, to - copied);
        copied = to;
    };
    const auto insert_block = [&] {
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) {
            text += '\n';
        }
        text += block;
        // -2 marks the block as placed, so neither the check after the loop nor the new-section
        // branch adds it a second time.
        insert_at = -2;
    };
    for (const Entry& e : entries_) {
        const bool replaced =
            e.section == section && std::any_of(values.begin(), values.end(),
                                                [&](const auto& v) { return v.first == e.key; });
        if (!replaced) {
            continue;
        }
        if (insert_at >= 0 && insert_at <= e.start) {
            copy_to(insert_at);
            insert_block();
        }
        copy_to(e.start);
        // Jumping past the line break drops the old line together with its break, so no empty line
        // is left in its place.
        copied = past_line(e.end);
    }
    if (insert_at >= 0) {
        copy_to(insert_at);
        insert_block();
    }
    copy_to(text_.size());
    // -1 means the section was not found; the block goes at the end under a header of its own.
    if (insert_at == -1) {
        const QByteArray name = ini_escaped_key(section);
        if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) {
            text += '\n';
        }
        // An empty name gets [General]; a section itself named general, in any case, is written
        // [%General] so it is not taken for that header.
        text += name.isEmpty()                                          ? QByteArray("[General]")
                : section.compare(u"general", Qt::CaseInsensitive) == 0 ? QByteArray("[%General]")
                                                                        : '[' + name + ']';
        text += '\n' + block;
    }
    parse(text);
}

// Only letters, digits, '_', '-' and '.' stay as they are, so a key never holds '=', '[', ';' or a
// space. A '/' becomes a backslash; other characters up to 0xff become '%' and two upper-case hex
// digits, the rest "%U" and four: a space gives %20, U+00E9 gives %E9, U+20AC gives %U20AC. A
// character beyond 16 bits is escaped as its two UTF-16 halves.
QByteArray ini_escaped_key(const QString& key) {
    QByteArray raw;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            raw += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                   (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.') {
            raw += char(u);
        } else if (u <= 0xff) {
            raw += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            raw += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return raw;
}

QByteArray ini_escaped_value(const QString& value) {
    // A text that starts with "@" would read as a typed value: a second "@" keeps it a text.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray raw;
    bool quote = false;
    bool after_number_escape = false;  // a hex digit here would join the escape before it
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        quote = quote || u == u';' || u == u',' || u == u'=';
        const bool is_hex =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        // Controls other than newline, return and tab become \x with unpadded lower-case hex, and
        // every hex digit right after one is escaped too: U+0001 then "ab" gives \x1\x61\x62.
        if (u < 0x20 || u == 0x7f || (after_number_escape && is_hex)) {
            switch (u) {
                case u'\n':
                    raw += "\\n";
                    after_number_escape = false;
                    continue;
                case u'\r':
                    raw += "\\r";
                    after_number_escape = false;
                    continue;
                case u'\t':
                    raw += "\\t";
                    after_number_escape = false;
                    continue;
                default:
                    raw += "\\x" + QByteArray::number(u, 16);
                    after_number_escape = true;
                    continue;
            }
        }
        after_number_escape = false;
        if (u == u'"' || u == u'\\') {
            raw += '\\';
            raw += char(u);
        } else {
            // Every other character goes out as its UTF-8 bytes.
            raw += QString(c).toUtf8();
        }
    }
    // Example: a,b is written "a,b", and so is any value with a leading or trailing space.
    if (quote || raw.startsWith(' ') || raw.endsWith(' ')) {
        raw = '"' + raw + '"';
    }
    return raw;
}
