#include "forms/captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace {

// The caption as drawn: one line per line of text, without the "&" of an access key.
QString shown_text(const QWidget* caption) {
    if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    }
    QString text = qobject_cast<const QAbstractButton*>(caption)->text();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The width the style leaves the caption, and no more than the window or frame shows of it,
// less a pixel so that the text never touches an edge.
double room_for(const QWidget* caption) {
    QStyleOptionButton option;
    option.initFrom(caption);
    QRect room = caption->rect();
    const QStyle* style = caption->style();
    if (qobject_cast<const QPushButton*>(caption)) {
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, caption)
                   .adjusted(1, 0, -1, 0);
    } else if (qobject_cast<const QCheckBox*>(caption)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, caption);
    } else if (qobject_cast<const QRadioButton*>(caption)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, caption);
    }
    if (const QWidget* parent = caption->parentWidget()) {
        room.setRight(std::min(room.right(), parent->width() - 2 - caption->x()));
    }
    return room.width();
}

// A text whose every letter the font's own face draws is no wider than its number of letters
// times the face's widest advance (a pixel more for hinting): a short caption in a wide control
// needs no measuring. Other letters may come from another face, and a tab reaches a tab stop.
bool surely_fits(const QStringList& lines, const QFontMetricsF& metrics, double room) {
    const double widest_letter = metrics.maxWidth() + 1;
    for (const QString& line : lines) {
        if (double(line.size()) * widest_letter > room) {
            return false;
        }
        for (const QChar c : line) {
            if (c.unicode() > 0xff || c.unicode() < 0x20) {
                return false;
            }
        }
    }
    return true;
}

// The width of the widest line, or 0 when it surely fits the room. A caption is fitted again
// each time its control, window or frame changes size, and a window's captions share a few
// fonts: each text is measured once in each font, with the face that draws it. The widths of
// a few thousand texts are kept at a time.
double widest_line(const QString& text, const QFont& font, const QWidget* widget, double room) {
    static QHash<QString, double> known;
    const QFontMetricsF metrics(font, widget);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (surely_fits(lines, metrics, room)) {
        return 0;
    }
    const QString key = font.key() + QLatin1Char('/') + QString::number(widget->logicalDpiX()) +
                        QLatin1Char('/') + text;
    if (const auto width = known.constFind(key); width != known.cend()) {
        return *width;
    }
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    if (known.size() >= 4000) {
        known.clear();
    }
    known.insert(key, widest);
    return widest;
}

// Narrower than this the letters lose their shapes: better cut than unreadable.
constexpr int narrowest = 60;

}  // namespace

void fit_caption(QWidget* caption) {
    if (!caption) {
        return;
    }
    const QString text = shown_text(caption);
    QFont font = caption->font();
    font.setStretch(QFont::AnyStretch);
    const double room = room_for(caption);
    const double needed =
        text.trimmed().isEmpty() || room <= 0 ? 0 : widest_line(text, font, caption, room);
    if (room > 0 && needed > room) {
        int stretch = std::max(narrowest, int(std::floor(100.0 * room / needed)));
        font.setStretch(stretch);
        // The narrowed face is hinted anew: a step more when it still comes out too wide.
        while (stretch > narrowest && widest_line(text, font, caption, room) > room) {
            font.setStretch(--stretch);
        }
    }
    if (font.stretch() != caption->font().stretch()) {
        caption->setFont(font);
    }
}
