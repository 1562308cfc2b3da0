#include "forms/captions.h"

#include <QAbstractButton>
#include <QCheckBox>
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

double widest_line(const QString& text, const QFont& font, const QWidget* widget) {
    const QFontMetricsF metrics(font, widget);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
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
    const double needed = widest_line(text, font, caption);
    if (!text.trimmed().isEmpty() && needed > room && room > 0) {
        int stretch = std::max(narrowest, int(std::floor(100.0 * room / needed)));
        font.setStretch(stretch);
        // The narrowed face is hinted anew: a step more when it still comes out too wide.
        while (stretch > narrowest && widest_line(text, font, caption) > room) {
            font.setStretch(--stretch);
        }
    }
    if (font.stretch() != caption->font().stretch()) {
        caption->setFont(font);
    }
}
