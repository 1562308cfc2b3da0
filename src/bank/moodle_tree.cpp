#include "bank/moodle_tree.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <string_view>

#include "bank/bank_reading.h"

namespace moodle {

namespace {
constexpr int deepest = 32;
}  // namespace

void read_node(QXmlStreamReader& xml, Node& node, int depth, QString& error) {
    // The reader must stand on the element's start; name, line and attributes are taken from it.
    node.name = xml.name().toString();
    node.line = xml.lineNumber();
    node.attributes = xml.attributes();
    // Once any nested call sets `error`, this loop ends as well, and each enclosing frame returns
    // in turn; a reader error ends it through atEnd without setting `error`.
    while (!xml.atEnd() && error.isEmpty()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                // With the root read at depth 0, a node at depth 32 may not have children.
                if (depth >= deepest) {
                    error = QStringLiteral("elements nested more than %1 deep").arg(deepest);
                    return;
                }
                node.children.emplace_back();
                read_node(xml, node.children.back(), depth + 1, error);
                break;
            case QXmlStreamReader::Characters:
                // Whitespace between child elements is appended too, not only the element's own
                // text.
                node.text += xml.text();
                break;
            case QXmlStreamReader::EndElement:
                // Only this node's end arrives here; each child's end is read by its own call.
                return;
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::DTD:
                error = QStringLiteral("entities are refused");
                return;
            default:
                break;
        }
    }
}

void files_in(const Node& node, std::vector<const Node*>& out) {
    // The node is taken before its children, which gives document order; the pointers stay valid
    // only while the tree is unchanged.
    if (node.name == u"file") {
        out.push_back(&node);
    }
    for (const Node& c : node.children) {
        files_in(c, out);
    }
}

QString decoded(const Node& file, QByteArray& bytes) {
    if (file.attributes.value(QLatin1String("encoding")) != u"base64") {
        return QStringLiteral("it is not base64");
    }
    // Whitespace from line wrapping is removed first, because the decoder is told to fail on any
    // character outside the base64 alphabet.
    QByteArray text = file.text.toLatin1();
    text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    auto result = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return QStringLiteral("it is not base64");
    }
    bytes = std::move(*result);
    // From here on `bytes` holds the decoded data even when a reason is returned.
    if (bytes.isEmpty()) {
        return QStringLiteral("it is empty");
    }
    const QString format = picture_format(bytes);
    if (format == u"svg") {
        return QStringLiteral("SVG drawings are not shown");
    }
    if (format.isEmpty()) {
        return QStringLiteral("not a PNG, JPEG, GIF, BMP or WebP picture");
    }
    return {};
}

// The XML reader compares each attribute's name with all before it, so a file with an element of
// many thousand attributes is refused before it is given to the reader; this pass skips comments,
// CDATA and processing instructions in one sweep.
qint64 element_with_too_many_attributes(const QByteArray& xml, int limit) {
    // Lines count from 1, so the line of an element's '<' is reported and 0 can mean none was
    // found; skip_to adds the line feeds it passes, and an unclosed comment, CDATA or instruction
    // runs to the end.
    qint64 line = 1;
    const qsizetype n = xml.size();
    const auto starts = [&xml, n](qsizetype at, std::string_view what) {
        return n - at >= qsizetype(what.size()) &&
               std::string_view(xml.constData() + at, what.size()) == what;
    };
    const auto skip_to = [&](qsizetype from, const char* end) {
        const qsizetype at = xml.indexOf(end, from);
        const qsizetype past = at < 0 ? n : at + qsizetype(qstrlen(end));
        line += std::count(xml.constBegin() + from, xml.constBegin() + past, '\n');
        return past;
    };
    for (qsizetype i = 0; i < n;) {
        if (xml[i] != '<') {
            line += xml[i] == '\n' ? 1 : 0;
            ++i;
        } else if (starts(i, "<!--")) {
            i = skip_to(i, "-->");
        } else if (starts(i, "<![CDATA[")) {
            i = skip_to(i, "]]>");
        } else if (starts(i, "<?")) {
            i = skip_to(i, "?>");
        } else {
            const qint64 start = line;
            int attributes = 0;
            char quote = 0;
            // Each '=' outside quotes counts as an attribute, and a '>' inside quotes does not end
            // the tag: <a x="1>2" y='3'> counts 2. The closing '>' is left for the outer loop to
            // step over.
            for (++i; i < n && (quote != 0 || xml[i] != '>'); ++i) {
                const char c = xml[i];
                line += c == '\n' ? 1 : 0;
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > limit) {
                    return start;
                }
            }
        }
    }
    return 0;
}

}  // namespace moodle
