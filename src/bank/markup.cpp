#include "bank/markup.h"

#include <QHash>
#include <QStringList>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Lines as they are built: a soft break ends a line only when it holds something, a hard
// break (<br>) always does.
class Lines {
  public:
    void text(QStringView piece) { current_ += piece; }
    void space() {
        if (!current_.isEmpty() && !current_.endsWith(QLatin1Char(' '))) {
            current_ += QLatin1Char(' ');
        }
    }
    void soft_break() {
        if (!current_.trimmed().isEmpty()) {
            hard_break();
        }
        current_.clear();
    }
    void hard_break() {
        lines_ << current_;
        current_.clear();
    }
    QString result() {
        soft_break();
        for (QString& line : lines_) {
            while (line.endsWith(QLatin1Char(' '))) {
                line.chop(1);
            }
        }
        while (!lines_.isEmpty() && lines_.constFirst().isEmpty()) {
            lines_.removeFirst();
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

const QHash<QString, char16_t>& named_entities() {
    static const QHash<QString, char16_t> table = {
        {QStringLiteral("amp"), u'&'},         {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},          {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},       {QStringLiteral("nbsp"), u' '},
        {QStringLiteral("ndash"), u'\u2013'},  {QStringLiteral("mdash"), u'\u2014'},
        {QStringLiteral("lsquo"), u'\u2018'},  {QStringLiteral("rsquo"), u'\u2019'},
        {QStringLiteral("ldquo"), u'\u201C'},  {QStringLiteral("rdquo"), u'\u201D'},
        {QStringLiteral("hellip"), u'\u2026'}, {QStringLiteral("copy"), u'\u00A9'},
        {QStringLiteral("reg"), u'\u00AE'},    {QStringLiteral("deg"), u'\u00B0'},
        {QStringLiteral("times"), u'\u00D7'},  {QStringLiteral("divide"), u'\u00F7'},
        {QStringLiteral("euro"), u'\u20AC'},   {QStringLiteral("middot"), u'\u00B7'},
        {QStringLiteral("bull"), u'\u2022'},   {QStringLiteral("rarr"), u'\u2192'},
        {QStringLiteral("larr"), u'\u2190'},   {QStringLiteral("le"), u'\u2264'},
        {QStringLiteral("ge"), u'\u2265'},     {QStringLiteral("shy"), u'\u00AD'},
    };
    return table;
}

// The entity starting at `at` ('&'), decoded, and its length; none: length 0.
qsizetype entity(const QString& s, qsizetype at, QString& out) {
    const qsizetype end = s.indexOf(QLatin1Char(';'), at);
    if (end < 0 || end - at > 12) {
        return 0;
    }
    const QString name = s.mid(at + 1, end - at - 1);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return 0;
        }
        const char32_t point = code;
        out = QString::fromUcs4(&point, 1);
        return end - at + 1;
    }
    const auto found = named_entities().constFind(name);
    if (found == named_entities().constEnd()) {
        return 0;
    }
    out = QChar(*found);
    return end - at + 1;
}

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

QString html_to_text(const QString& html) {
    Lines lines;
    int pre = 0;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<' && i + 1 < n &&
            (html[i + 1].isLetter() || html[i + 1] == u'/' || html[i + 1] == u'!')) {
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            if (end < 0) {
                lines.text(QStringView(html).mid(i));
                break;
            }
            const bool closing = html[i + 1] == u'/';
            qsizetype name_start = i + (closing ? 2 : 1);
            qsizetype name_end = name_start;
            while (name_end < end && html[name_end].isLetterOrNumber()) {
                ++name_end;
            }
            const QString tag = html.mid(name_start, name_end - name_start).toLower();
            i = end + 1;
            if (!closing && (tag == u"script" || tag == u"style")) {
                const qsizetype close =
                    html.indexOf(QStringLiteral("</") + tag, i, Qt::CaseInsensitive);
                i = close < 0 ? n : close;
            } else if (tag == u"br") {
                lines.hard_break();
            } else if (is_block(tag)) {
                lines.soft_break();
                if (tag == u"pre") {
                    pre = closing ? qMax(0, pre - 1) : pre + 1;
                }
            } else if (tag == u"td" || tag == u"th") {
                lines.space();
            }
            continue;
        }
        if (c == u'&') {
            QString decoded;
            const qsizetype length = entity(html, i, decoded);
            if (length > 0) {
                lines.text(decoded);
                i += length;
                continue;
            }
        }
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u' ') {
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

QString auto_format_to_text(const QString& text) {
    QString html = text;
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html_to_text(html);
}

QString plain_to_text(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = out.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty()) {
        lines.removeFirst();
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
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const QChar c = line[i];
        if (c == u'\\' && i + 1 < n && line[i + 1].isPunct()) {
            out += line[i + 1];
            i += 2;
        } else if (c == u'`') {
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
            const qsizetype close = line.indexOf(QLatin1String("]("), open);
            const qsizetype end = close < 0 ? -1 : line.indexOf(QLatin1Char(')'), close);
            if (end < 0) {
                out += c;
                ++i;
            } else {
                out += markdown_inline(line.mid(open + 1, close - open - 1));
                i = end + 1;
            }
        } else if ((c == u'*' || c == u'_') && i + 1 < n && line[i + 1] == c) {
            i += 2;  // strong emphasis: its markers go
        } else if (c == u'*' && i + 1 < n && !line[i + 1].isSpace() &&
                   line.indexOf(QLatin1Char('*'), i + 1) > i + 1) {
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
