#include "shell/drawings.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor navy(16, 32, 96);
const QColor teal(0, 128, 140);

QFont font(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The program's navy running into teal, over the whole picture from `start` to `end`.
void fill_navy_to_teal(QPainter& painter, const QRectF& whole, QPointF start, QPointF end) {
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, navy);
    gradient.setColorAt(1, teal);
    painter.fillRect(whole, gradient);
}

}  // namespace

void draw_banner(QPainter& painter) {
    const QRectF whole(0, 0, 611, 201);
    fill_navy_to_teal(painter, whole, whole.topLeft(), whole.bottomRight());
    // A terminal window on the left, the product's name on the right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawRoundedRect(QRectF(30, 30, 170, 140), 10, 10);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRoundedRect(QRectF(30, 30, 170, 24), 10, 10);
    painter.setPen(QColor(120, 230, 120));
    // Sizes in pixels of the design: points would follow the screen's resolution.
    painter.setFont(font(QStringLiteral("Liberation Mono"), 19, true));
    painter.drawText(QPointF(44, 84), QStringLiteral("$ ls -l"));
    painter.drawText(QPointF(44, 112), QStringLiteral("$ man ls"));
    painter.drawText(QPointF(44, 140), QStringLiteral("$ _"));
    painter.setPen(Qt::white);
    painter.setFont(font(QStringLiteral("Liberation Sans"), 40, true));
    painter.drawText(QRectF(230, 40, 370, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Veltrix Tests"));
    // The welcome window shows the banner but for its last few pixels on the right: the line
    // ends well before them, whatever the face the desktop gives.
    const QString motto = QStringLiteral("Practice makes the command line yours");
    QFont small = font(QStringLiteral("Liberation Sans"), 19, false);
    const double room = 340;
    const double wide = QFontMetricsF(small).horizontalAdvance(motto);
    if (wide > room) {
        small.setStretch(int(100 * room / wide));
    }
    painter.setFont(small);
    painter.drawText(QRectF(232, 100, room + 20, 40), Qt::AlignLeft | Qt::AlignVCenter, motto);
}

void draw_side_band(QPainter& painter) {
    const QRectF whole(0, 0, 41, 433);
    fill_navy_to_teal(painter, whole, whole.topLeft(), whole.bottomLeft());
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int y = 12; y < whole.height(); y += 24) {
        painter.drawLine(QPointF(8, y + 0.5), QPointF(32, y + 0.5));
    }
}
