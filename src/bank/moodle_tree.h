#pragma once

#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

class QXmlStreamReader;

// A question of a Moodle XML file read into a small tree before it is mapped, and the checks
// made on the file's bytes before the XML reader is given them.
namespace moodle {

struct Node {
    QString name;
    qint64 line = 0;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;

    const Node* child(QStringView wanted) const {
        for (const Node& c : children) {
            if (c.name == wanted) {
                return &c;
            }
        }
        return nullptr;
    }
    // The content of <wanted><text>...</text></wanted>, or of <wanted> itself.
    QString text_of(QStringView wanted) const {
        const Node* c = child(wanted);
        if (c == nullptr) {
            return {};
        }
        const Node* t = c->child(u"text");
        return t == nullptr ? c->text : t->text;
    }
};

// Reads the element the reader stands on, up to its end; an error is left in `error`.
void read_node(QXmlStreamReader& xml, Node& node, int depth, QString& error);
// The <file> elements of `node` and under it, in the order of the file.
void files_in(const Node& node, std::vector<const Node*>& out);
// The bytes of a base64 <file>, or why there are none.
QString decoded(const Node& file, QByteArray& bytes);
// The line of the first element with more than `limit` attributes, or 0.
qint64 element_with_too_many_attributes(const QByteArray& xml, int limit);

}  // namespace moodle
