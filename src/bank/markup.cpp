/*
 * Turns HTML, the platform's auto-format, Markdown and plain text into plain lines joined by CR
 * LF. HTML and Markdown both feed a Lines builder, which collects text, folds blanks, tells soft
 * breaks (which end a line only when it holds something) from hard ones, and trims blank lines at
 * both ends in result(). html_to_text walks the source one character at a time, handling tags,
 * comments, entities and <pre> whitespace; a sup or sub run is marked in the builder and rewritten
 * through scripted when its outermost tag closes. auto_format_to_text makes source line breaks
 * into <br> first, and plain_to_text splits and trims without the builder.
 */
#include "bank/markup.h"

#include <QStringList>

#include "bank/entities.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// Superscript and subscript digits and signs (and the few letters Unicode has for both),
// so that n<sup>2</sup> reads n², not n2.
QChar script_character(QChar c, bool super) {
    // The three tables are parallel: the character at index k of plain maps to index k of above or
    // of below, so all three must keep the same length and order.
    static const QString plain = QStringLiteral("0123456789+-=()n");
    static const QString above = QStringLiteral(
        "\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079"
        "\u207A\u207B\u207C\u207D\u207E\u207F");
    static const QString below = QStringLiteral(
        "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"
        "\u208A\u208B\u208C\u208D\u208E\u2099");
    // One non-ASCII character is looked up as an ASCII hyphen, so both give the same raised or
    // lowered sign.
    const qsizetype at = plain.indexOf(c == QChar(0x2212) ? QChar(u'-') : c);
    if (at >= 0) {
        return (super ? above : below)[at];
    }
    // Outside the table, only 'i' has a form here, and only a raised one; a lowered 'i' falls
    // through to the null character.
    if (super && c == u'i') {
        return QChar(0x2071);
    }
    // A null character tells scripted that this character has no form, which sends the whole run
    // to its fallback.
    return QChar();
}

// A raised or lowered run as the Unicode characters where each has one, else ^(…) or _(…).
QString scripted(const QString& run, bool super) {
    QString out;
    for (const QChar c : run) {
        const QChar mapped = script_character(c, super);
        if (mapped.isNull()) {
            // One character without a form discards everything mapped so far: raised "n+1" becomes
            // "ⁿ⁺¹", but raised "x2" becomes "^(x2)". A run of only blanks is returned unchanged
            // rather than wrapped.
            return run.trimmed().isEmpty() ? run
                                           : (super ? QStringLiteral("^(") : QStringLiteral("_(")) +
                                                 run.trimmed() + QLatin1Char(')');
        }
        out += mapped;
    }
    return out;
}

// Lines as they are built: a soft break ends a line only when it holds something, a hard
// break (<br>) always does.
class Lines {
  public:
    // A non-breaking space is read as a space, once, so that a text reads the same after
    // the program wrote it out in another format.
    void text(QStringView piece) {
        // Only the newly appended part is scanned; `from` is where it starts in the current line.
        const qsizetype from = current_.size();
        current_ += piece;
        for (qsizetype i = from; i < current_.size(); ++i) {
            if (current_[i] == QChar(0x00A0)) {
                current_[i] = QLatin1Char(' ');
            }
        }
    }
    // Where the line being built stands, to rewrite what follows it (a raised run).
    std::pair<qsizetype, qsizetype> mark() const { return {lines_.size(), current_.size()}; }
    void rewrite_since(std::pair<qsizetype, qsizetype> mark, bool super) {
        // The rewrite happens only when no line has been ended since the mark and the current line
        // is still at least as long; a soft_break on a blank line clears the line without adding
        // one, which the second test catches. Otherwise the run stays as written.
        if (mark.first == lines_.size() && mark.second <= current_.size()) {
            const QString run = current_.mid(mark.second);
            current_.truncate(mark.second);
            current_ += scripted(run, super);
        }
    }
    void space() {
        // Folds any run of blanks to one and never starts a line with one.
        if (!current_.isEmpty() && !current_.endsWith(QLatin1Char(' '))) {
            current_ += QLatin1Char(' ');
        }
    }
    void soft_break() {
        // A line holding only blanks is discarded rather than kept as an empty line.
        if (!current_.trimmed().isEmpty()) {
            hard_break();
        }
        current_.clear();
    }
    void hard_break() {
        // Adds the line even when it is empty, so two <br> in a row leave a blank line.
        lines_ << current_;
        current_.clear();
    }
    QString result() {
        // Ends the last line, then chops trailing blanks of every line, drops blank lines at the
        // start, trims the first line and drops empty lines at the end; blank lines in between
        // stay.
        soft_break();
        for (QString& line : lines_) {
            while (line.endsWith(QLatin1Char(' '))) {
                line.chop(1);
            }
        }
        while (!lines_.isEmpty() && lines_.constFirst().trimmed().isEmpty()) {
            lines_.removeFirst();
        }
        if (!lines_.isEmpty()) {
            lines_.first() = lines_.constFirst().trimmed();
        }
        while (!lines_.isEmpty() && lines_.constLast().isEmpty()) {
            lines_.removeLast();
        }
        return lines_.join(crlf);
    }

  private:
    QStringList lines_;
    QString current_;
};

// The value of attribute `name` in the tag `tag` (from '<' to '>'), or a null string.
QString attribute(QStringView tag, QStringView name) {
    // Skips the tag name, then reads key or key=value pairs, with quoted or bare values; a key
    // without '=' has an empty value. The first key matching `name` wins, and its raw value, e.g.
    // x &amp; y, is passed through html_to_text so that its entities are decoded.
    qsizetype i = 1;
    while (i < tag.size() && tag[i].isLetterOrNumber()) {
        ++i;
    }
    while (i < tag.size()) {
        while (i < tag.size() && (tag[i].isSpace() || tag[i] == u'/')) {
            ++i;
        }
        const qsizetype start = i;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != u'=' && tag[i] != u'>') {
            ++i;
        }
        const QStringView key = tag.mid(start, i - start);
        // An empty key means the scan stands on '>' or on an '=' with no key before it; returning
        // here also keeps the outer loop from spinning without moving on.
        if (i == start) {
            return {};
        }
        while (i < tag.size() && tag[i].isSpace()) {
            ++i;
        }
        QStringView value;
        if (i < tag.size() && tag[i] == u'=') {
            ++i;
            while (i < tag.size() && tag[i].isSpace()) {
                ++i;
            }
            const QChar quote = i < tag.size() ? tag[i] : QChar();
            if (quote == u'"' || quote == u'\'') {
                qsizetype close = tag.indexOf(quote, i + 1);
                // An unclosed quote takes the rest of the tag as the value and moves past the end,
                // which ends the loop.
                close = close < 0 ? tag.size() : close;
                value = tag.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype from = i;
                while (i < tag.size() && !tag[i].isSpace() && tag[i] != u'>') {
                    ++i;
                }
                value = tag.mid(from, i - from);
            }
        }
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return html_to_text(value.toString());
        }
    }
    return {};
}

// Lowercase names only; the caller lowercases the tag, and both the opening and the closing form
// of each block end a line.
bool is_block(const QString& tag) {
    static const QStringList blocks = {
        QStringLiteral("p"),       QStringLiteral("div"),     QStringLiteral("li"),
        QStringLiteral("ul"),      QStringLiteral("ol"),      QStringLiteral("tr"),
        QStringLiteral("table"),   QStringLiteral("pre"),     QStringLiteral("blockquote"),
        QStringLiteral("h1"),      QStringLiteral("h2"),      QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),      QStringLiteral("h6"),
        QStringLiteral("dt"),      QStringLiteral("dd"),      QStringLiteral("hr"),
        QStringLiteral("section"), QStringLiteral("article"), QStringLiteral("figure")};
    return blocks.contains(tag);
}

}  // namespace

QString html_to_text(const QString& html, const PictureText& picture) {
    Lines lines;
    // Depth of open <pre> elements; while above zero, blanks and line breaks of the source are
    // kept.
    int pre = 0;
    // A raised or lowered run, rewritten when its outermost tag closes.
    int raised = 0;
    bool super = false;
    // Set only when the outermost sup or sub opens.
    std::pair<qsizetype, qsizetype> raised_from;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html[i];
        // A '<' starts a tag only when a letter, '/' or '!' follows, so "a < b" stays as text.
        if (c == u'<' && i + 1 < n &&
            (html[i + 1].isLetter() || html[i + 1] == u'/' || html[i + 1] == u'!')) {
            // An unclosed comment swallows the rest of the source.
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            // With no '>' left, the rest of the source, its '<' included, is shown as text.
            if (end < 0) {
                lines.text(QStringView(html).mid(i));
                break;
            }
            const bool closing = html[i + 1] == u'/';
            qsizetype name_start = i + (closing ? 2 : 1);
            qsizetype name_end = name_start;
            // The name ends at the first character that is not a letter or digit, so "<br/>" gives
            // "br" and "<h1 class=x>" gives "h1".
            while (name_end < end && html[name_end].isLetterOrNumber()) {
                ++name_end;
            }
            const QString tag = html.mid(name_start, name_end - name_start).toLower();
            i = end + 1;
            // Everything up to the next "</script" or "</style", in any case, is skipped; that
            // closing tag is then read as a tag on the next pass and changes nothing. Without one,
            // the rest of the source goes.
            if (!closing && (tag == u"script" || tag == u"style")) {
                const qsizetype close =
                    html.indexOf(QStringLiteral("</") + tag, i, Qt::CaseInsensitive);
                i = close < 0 ? n : close;
            } else if (tag == u"br") {
                lines.hard_break();
            } else if (tag == u"img" && !closing) {
                // The whole tag from its '<' (just before name_start) to its '>', as attribute
                // expects.
                const QStringView whole = QStringView(html).mid(name_start - 1, i - name_start + 1);
                const QString alt = attribute(whole, u"alt");
                const QString shown = picture ? picture(attribute(whole, u"src"), alt)
                                              : (alt.isEmpty() ? QStringLiteral("[picture]") : alt);
                lines.text(shown);
            } else if ((tag == u"sup" || tag == u"sub") && !closing) {
                // Only the outermost tag sets the mark and the kind, so a sub inside a sup is
                // raised along with the rest; "x<sup>2</sup>" marks the line after "x" and
                // rewrites "2" to "²" at the close.
                if (raised++ == 0) {
                    raised_from = lines.mark();
                    super = tag == u"sup";
                }
            } else if ((tag == u"sup" || tag == u"sub") && raised > 0) {
                if (--raised == 0) {
                    lines.rewrite_since(raised_from, super);
                }
            } else if (is_block(tag)) {
                lines.soft_break();
                if (tag == u"pre") {
                    // qMax keeps a stray </pre> from making the depth negative.
                    pre = closing ? qMax(0, pre - 1) : pre + 1;
                }
            } else if (tag == u"td" || tag == u"th") {
                // Table cells are parted by one blank; rows end lines through the block list.
                lines.space();
            }
            continue;
        }
        if (c == u'&') {
            QString decoded;
            // The decoder reports how much of the source it read; when it reports nothing, the '&'
            // falls through and is shown as written.
            const qsizetype length = decode_entity(html, i, decoded);
            if (length > 0) {
                lines.text(decoded);
                i += length;
                continue;
            }
        }
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u' ') {
            // Inside <pre> a line feed ends a line, a carriage return is dropped and tabs and
            // spaces are kept; outside, any such character gives at most one blank.
            if (pre > 0 && c == u'\n') {
                lines.hard_break();
            } else if (pre > 0 && c != u'\r') {
                lines.text(QStringView(&c, 1));
            } else if (pre == 0) {
                lines.space();
            }
        } else {
            lines.text(QStringView(&c, 1));
        }
        ++i;
    }
    return lines.result();
}

// CR LF and a lone CR become one LF first, so each source line break gives one <br>, not two.
QString auto_format_to_text(const QString& text, const PictureText& picture) {
    QString html = text;
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html_to_text(html, picture);
}

// Unlike the builder, blanks inside lines, trailing blanks of inner lines and blank lines in
// between are kept; only the first line is trimmed, and blank lines at both ends are dropped.
QString plain_to_text(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QChar(0x00A0), QLatin1Char(' '));
    QStringList lines = out.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty()) {
        lines.removeFirst();
    }
    if (!lines.isEmpty()) {
        lines.first() = lines.constFirst().trimmed();
    }
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines.join(crlf);
}

namespace {

// Emphasis, code spans, links and escapes of one Markdown line, as plain text.
QString markdown_inline(const QString& line) {
    QString out;
    qsizetype link_close = -2, link_end = -2;  // not looked for yet
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar c = line[i];
        // A backslash before punctuation is dropped and the punctuation kept, so "\*" gives "*".
        if (c == u'\\' && i + 1 < n && line[i + 1].isPunct()) {
            out += line[i + 1];
            i += 2;
        } else if (c == u'`') {
            // A code span's content is kept as written, without reading emphasis or links in it;
            // an unmatched backtick is shown.
            const qsizetype end = line.indexOf(QLatin1Char('`'), i + 1);
            if (end < 0) {
                out += c;
                ++i;
            } else {
                out += QStringView(line).mid(i + 1, end - i - 1);
                i = end + 1;
            }
        } else if ((c == u'[' || (c == u'!' && i + 1 < n && line[i + 1] == u'['))) {
            const qsizetype open = c == u'!' ? i + 1 : i;
            // Each end of a link is looked for once and remembered for the brackets after
            // it, so that a line of brackets is read in one pass.
            if (link_close != -1 && link_close < open) {
                // A search is made again only when the remembered "](" lies before this bracket,
                // and -1 stops further searches. In "[a](x) [b](y)" the first bracket finds "]("
                // at 2 and ")" at 5; the bracket at 7 searches again and finds 9 and 12, giving "a
                // b".
                link_close = line.indexOf(QLatin1String("]("), open);
            }
            if (link_close >= 0 && link_end != -1 && link_end < link_close) {
                link_end = line.indexOf(QLatin1Char(')'), link_close);
            }
            if (link_close < 0 || link_end < 0) {
                out += c;
                ++i;
            } else {
                // The link text is read again for its own spans and the address is dropped; an
                // image gives its alt text.
                out += markdown_inline(line.mid(open + 1, link_close - open - 1));
                i = link_end + 1;
            }
        } else if ((c == u'*' || c == u'_') && i + 1 < n && line[i + 1] == c) {
            i += 2;  // strong emphasis: its markers go
        } else if (c == u'*' && i + 1 < n && !line[i + 1].isSpace() &&
                   line.indexOf(QLatin1Char('*'), i + 1) > i + 1) {
            // In "*x*" the first star goes here and the second by the next rule, giving "x"; in "2
            // * 3" the star has blanks on both sides and stays.
            i += 1;  // an opening emphasis marker; the closing one follows the same rule
        } else if (c == u'*' && i > 0 && !line[i - 1].isSpace()) {
            i += 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// A marker followed by a blank, or digits then ". " as in "12. item"; the marker stays in the
// text.
bool is_list_item(const QString& trimmed) {
    if (trimmed.startsWith(QLatin1String("- ")) || trimmed.startsWith(QLatin1String("* ")) ||
        trimmed.startsWith(QLatin1String("+ "))) {
        return true;
    }
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit()) {
        ++digits;
    }
    return digits > 0 && trimmed.mid(digits, 2) == QLatin1String(". ");
}

}  // namespace

// Fence lines flip `fenced` and end the paragraph; blank lines end it too; other lines join their
// paragraph with one blank unless they are list items or headings.
QString markdown_to_text(const QString& markdown) {
    QString source = markdown;
    source.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Lines lines;
    bool fenced = false;
    for (const QString& raw : source.split(QLatin1Char('\n'))) {
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            lines.soft_break();
            continue;
        }
        if (fenced) {
            // A fenced line keeps its indentation and is a line of its own, even when empty.
            lines.text(raw);
            lines.hard_break();
            continue;
        }
        if (trimmed.isEmpty()) {
            lines.soft_break();
            continue;
        }
        QString content = trimmed;
        if (content.startsWith(QLatin1Char('#'))) {
            lines.soft_break();
            while (content.startsWith(QLatin1Char('#'))) {
                content.remove(0, 1);
            }
            lines.text(markdown_inline(content.trimmed()));
            lines.soft_break();
            continue;
        }
        if (is_list_item(content)) {
            lines.soft_break();
        } else {
            lines.space();
        }
        // Two trailing spaces are looked for in `raw`, since trimming removed them from `content`.
        const bool hard = raw.endsWith(QLatin1String("  ")) || content.endsWith(QLatin1Char('\\'));
        if (content.endsWith(QLatin1Char('\\'))) {
            content.chop(1);
        }
        lines.text(markdown_inline(content));
        if (hard) {
            lines.hard_break();
        }
    }
    return lines.result();
}
