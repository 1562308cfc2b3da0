#include "shell/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor navy(16, 32, 96);
const QColor teal(0, 128, 140);
}  // namespace

QPixmap banner_picture() {
    QPixmap picture(611, 201);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, picture.width(), picture.height());
    sky.setColorAt(0, navy);
    sky.setColorAt(1, teal);
    painter.fillRect(picture.rect(), sky);
    // A terminal window on the left, the product's name on the right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawRoundedRect(QRectF(30, 30, 170, 140), 10, 10);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRoundedRect(QRectF(30, 30, 170, 24), 10, 10);
    painter.setPen(QColor(120, 230, 120));
    QFont mono(QStringLiteral("Liberation Mono"), 14, QFont::Bold);
    painter.setFont(mono);
    painter.drawText(QPointF(44, 84), QStringLiteral("$ ls -l"));
    painter.drawText(QPointF(44, 112), QStringLiteral("$ man ls"));
    painter.drawText(QPointF(44, 140), QStringLiteral("$ _"));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 30, QFont::Bold));
    painter.drawText(QRectF(230, 40, 370, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Veltrix Tests"));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 16));
    painter.drawText(QRectF(232, 100, 370, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Practice makes the command line yours"));
    return picture;
}

QPixmap side_picture() {
    QPixmap picture(41, 433);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, 0, picture.height());
    band.setColorAt(0, navy);
    band.setColorAt(1, teal);
    painter.fillRect(picture.rect(), band);
    painter.setPen(QColor(255, 255, 255, 90));
    for (int y = 12; y < picture.height(); y += 24) {
        painter.drawLine(8, y, 32, y);
    }
    return picture;
}

QIcon program_icon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.setPen(QPen(QColor(120, 230, 120), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath prompt;
    prompt.moveTo(16, 20);
    prompt.lineTo(30, 32);
    prompt.lineTo(16, 44);
    painter.drawPath(prompt);
    painter.drawLine(QPointF(34, 46), QPointF(48, 46));
    return QIcon(picture);
}
