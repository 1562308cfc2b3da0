#include "progress/plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// On the middle of a device pixel, so that a one-pixel line covers exactly one pixel row.
qreal snap(qreal logical, qreal ratio) {
    return (std::floor(logical * ratio) + 0.5) / ratio;
}

void mark(QPainter& p, const QPointF& at, TestEnding ending, qreal r) {
    switch (ending) {
        case TestEnding::quit:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            break;
        case TestEnding::time: {
            p.setBrush(Qt::white);
            const QPointF corners[] = {{at.x(), at.y() - r * 1.2},
                                       {at.x() - r * 1.2, at.y() + r},
                                       {at.x() + r * 1.2, at.y() + r}};
            p.drawPolygon(corners, 3);
            break;
        }
        default:
            p.setBrush(Qt::black);
            p.drawEllipse(at, r, r);
            break;
    }
}
}  // namespace

QRectF plot_area(const QSizeF& size) {
    // Room on the left for the percentages, below for the test numbers, above for the key.
    return QRectF(QPointF(48, 28), QPointF(size.width() - 14, size.height() - 40));
}

QPointF plot_position(int i, int n, int percent, const QRectF& area, qreal ratio) {
    const qreal step = area.width() / std::max(n, 1);
    const qreal x = area.left() + step * (i + 0.5);
    const qreal y = area.bottom() - area.height() * std::clamp(percent, 0, 100) / 100.0;
    return {snap(x, ratio), snap(y, ratio)};
}

void paint_plot(QPainter& p, const QSizeF& size, qreal ratio,
                const std::vector<PlotPoint>& points) {
    const QRectF area = plot_area(size);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF metrics(font);

    // Grid and percentages.
    for (int percent = 0; percent <= 100; percent += 25) {
        const qreal y = snap(area.bottom() - area.height() * percent / 100.0, ratio);
        p.setPen(QPen(percent == 0 ? Qt::black : QColor(190, 190, 190), 0));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1%").arg(percent));
    }
    p.setPen(QPen(Qt::black, 0));
    const qreal left = snap(area.left(), ratio);
    p.drawLine(QPointF(left, area.top()), QPointF(left, area.bottom()));
    p.drawText(QRectF(0, 0, area.left(), 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Score"));
    p.drawText(QRectF(area.left(), size.height() - 18, area.width(), 18), Qt::AlignCenter,
               QStringLiteral("Tests, oldest first"));

    const int n = int(points.size());
    // Test numbers under the axis, as many as fit.
    const qreal step = area.width() / std::max(n, 1);
    const int every = std::max(1, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("8888")) /
                                                std::max<qreal>(step, 1))));
    for (int i = 0; i < n; i += every) {
        const QPointF at = plot_position(i, n, 0, area, ratio);
        p.drawText(QRectF(at.x() - 20, area.bottom() + 2, 40, 16), Qt::AlignCenter,
                   QString::number(i + 1));
    }

    // Key.
    const qreal r = std::clamp<qreal>(step / 3, 1.5, 4.5);
    qreal x = area.left() + 6;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (auto [ending, text] :
         {std::pair{TestEnding::finished, "finished"}, std::pair{TestEnding::quit, "quit"},
          std::pair{TestEnding::time, "time ran out"}}) {
        p.setPen(QPen(Qt::black, 1));
        mark(p, QPointF(x + 4, 12), ending, 4);
        p.drawText(QRectF(x + 12, 2, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QLatin1String(text));
        x += 20 + metrics.horizontalAdvance(QLatin1String(text));
    }
    if (n == 0) {
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No tests of this quiz yet"));
        return;
    }

    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (points[std::size_t(i)].percent > points[std::size_t(best)].percent) {
            best = i;
        }
    }
    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF at = plot_position(i, n, points[std::size_t(i)].percent, area, ratio);
        i == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(line);
    p.setPen(QPen(Qt::black, 1));
    if (step >= 4) {
        for (int i = 0; i < n; ++i) {
            const PlotPoint& point = points[std::size_t(i)];
            mark(p, plot_position(i, n, point.percent, area, ratio), point.ending, r);
        }
    }
    const QPointF top = plot_position(best, n, points[std::size_t(best)].percent, area, ratio);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(top, r + 4, r + 4);
    const QString best_text = QStringLiteral("best %1%").arg(points[std::size_t(best)].percent);
    const qreal width = metrics.horizontalAdvance(best_text) + 4;
    const qreal text_x = std::clamp(top.x() - width / 2, area.left(), area.right() - width);
    const qreal text_y = top.y() - r - 22 < area.top() - 4 ? top.y() + r + 6 : top.y() - r - 22;
    p.drawText(QRectF(text_x, text_y, width, 16), Qt::AlignCenter, best_text);
}

QImage render_plot(const QSize& size, qreal ratio, const std::vector<PlotPoint>& points) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint_plot(painter, QSizeF(size), ratio, points);
    return image;
}

PlotView::PlotView(QWidget* parent) : QWidget(parent) {}

void PlotView::set_points(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_plot(painter, QSizeF(size()), devicePixelRatioF(), points_);
}
