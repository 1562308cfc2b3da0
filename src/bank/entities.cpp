/*
 * Decodes one HTML character reference at an '&': numeric ones by their value, and named ones by a
 * binary search of the generated table.
 */
#include "bank/entities.h"

#include <algorithm>
#include <string_view>

namespace {

struct HtmlEntity {
    std::string_view name;
    std::string_view characters;  // UTF-8
};

#include "html_entities.inc"

// The longest name of the table is 31 characters; a '#' and 7 hex digits need fewer.
constexpr qsizetype longest_reference = 32;

// lower_bound needs the table sorted by name in byte order, and the equality test keeps a name
// that only shares a prefix from matching.
const HtmlEntity* find_named(std::string_view name) {
    const HtmlEntity* end = html_entities + html_entity_count;
    const HtmlEntity* found = std::lower_bound(
        html_entities, end, name,
        [](const HtmlEntity& entity, std::string_view wanted) { return entity.name < wanted; });
    return found != end && found->name == name ? found : nullptr;
}

}  // namespace

qsizetype decode_entity(QStringView text, qsizetype at, QString& out) {
    // At most 32 name characters plus the ';' are looked at. For example, "&amp;" at 0 stops at
    // the ';' at 4 and gives the length 5.
    const qsizetype limit = std::min(text.size(), at + 1 + longest_reference + 1);
    qsizetype end = at + 1;
    while (end < limit && (text[end].isLetterOrNumber() || text[end] == u'#') &&
           text[end].unicode() < 128) {
        ++end;
    }
    if (end >= limit || text[end] != u';' || end == at + 1) {
        return 0;
    }
    const QStringView name = text.mid(at + 1, end - at - 1);
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        // Zero, values past the last code point and UTF-16 surrogates give no character. An empty
        // or overflowing number fails toUInt, so "&#x;" stays as written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return 0;
        }
        const char32_t point = code;
        out = QString::fromUcs4(&point, 1);
        return end - at + 1;
    }
    const QByteArray latin = name.toLatin1();
    const HtmlEntity* found = find_named(std::string_view(latin.constData(), latin.size()));
    if (found == nullptr) {
        return 0;
    }
    out = QString::fromUtf8(found->characters.data(), qsizetype(found->characters.size()));
    return end - at + 1;
}
