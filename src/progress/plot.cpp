/*
 * Draws a quiz's test scores as a black-on-white line plot, either in a widget on screen or into
 * an image at a given device pixel ratio. paint_plot draws the grid, the axis texts and the key
 * first, then a line through the scores, one mark per test for how it ended, and a ring with a
 * "best" label around the highest counted score. plot_position is the single mapping from a test's
 * index and percent to a point. The line, the marks, the test numbers and the label search all go
 * through it, so they agree to the device pixel. PlotView only keeps the points and repaints them
 * at its own pixel ratio.
 */
#include "progress/plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "forms/fonts.h"

namespace {
// On the middle of a device pixel, so that a one-pixel line covers exactly one pixel row.
qreal snap(qreal logical, qreal ratio) {
    // Example: logical 10.3 at ratio 2 gives floor(20.6) = 20, plus 0.5, divided by 2, so 10.25; a
    // line one device pixel wide centred there fills device row 20 only.
    return (std::floor(logical * ratio) + 0.5) / ratio;
}

// The caller sets the pen; the brush is set here only for the shapes that fill. The cross is drawn
// from lines alone, so whatever brush was left over does not show.
void mark(QPainter& p, const QPointF& at, TestEnding ending, qreal r) {
    switch (ending) {
        case TestEnding::quit:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            break;
        case TestEnding::time: {
            p.setBrush(Qt::white);
            // The apex is 1.2 r above the centre and the base r below it, 1.2 r to either side.
            const QPointF corners[] = {{at.x(), at.y() - r * 1.2},
                                       {at.x() - r * 1.2, at.y() + r},
                                       {at.x() + r * 1.2, at.y() + r}};
            p.drawPolygon(corners, 3);
            break;
        }
        case TestEnding::not_finished:
            p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
            p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
            break;
        // Finished tests, and any other ending, get the filled circle.
        default:
            p.setBrush(Qt::black);
            p.drawEllipse(at, r, r);
            break;
    }
}

// The highest score among the tests that count; the first of equals. -1 when none counts.
int best_index(const std::vector<PlotPoint>& points) {
    // The strict comparison keeps the earlier of equal scores: counted scores 70, 85, 85 give
    // index 1.
    int best = -1;
    for (int i = 0; i < int(points.size()); ++i) {
        const PlotPoint& point = points[std::size_t(i)];
        if (point.counted && (best < 0 || point.percent > points[std::size_t(best)].percent)) {
            best = i;
        }
    }
    return best;
}

qreal step_of(const QRectF& area, int n) {
    // The width of one test's column; with no tests it divides by 1, so the result stays finite.
    return area.width() / std::max(n, 1);
}

qreal mark_radius(qreal step) {
    // A third of a column, kept between 1.5 and 4.5: a 30-pixel column gives 4.5, a 6-pixel one 2.
    return std::clamp<qreal>(step / 3, 1.5, 4.5);
}

QPainterPath line_through(const std::vector<PlotPoint>& points, const QRectF& area, qreal ratio) {
    QPainterPath line;
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const QPointF at = plot_position(i, n, points[std::size_t(i)].percent, area, ratio);
        // The first point starts the path and each later one extends it, so a single test gives a
        // path with no segment.
        i == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    return line;
}

QString best_text(const std::vector<PlotPoint>& points, int best) {
    // Only called with an index from best_index that is not -1.
    return QStringLiteral("best %1%").arg(points[std::size_t(best)].percent);
}

// Above the ring, below it, beside it, then farther to either side: the first place inside
// the plot that neither the line nor a mark crosses; above it when every place is crossed.
QRectF label_rect(const QSizeF& size, qreal ratio, const std::vector<PlotPoint>& points,
                  const QFontMetricsF& metrics) {
    const int best = best_index(points);
    if (best < 0) {
        return {};
    }
    const QRectF area = plot_area(size);
    const int n = int(points.size());
    const qreal r = mark_radius(step_of(area, n));
    const QPointF top = plot_position(best, n, points[std::size_t(best)].percent, area, ratio);
    // The drawn ring has a radius of r + 4; `ring` adds 2 more so that a label placed at that
    // distance clears its stroke.
    const qreal width = metrics.horizontalAdvance(best_text(points, best)) + 4;
    const qreal height = 16;
    const qreal ring = r + 6;
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    // Everything the label must not touch: the line widened to 3 pixels, a box one pixel larger
    // than each mark, and the disc inside the ring. With the winding rule, overlapping shapes stay
    // inside; under the default odd-even rule, where two of them overlap they would cancel into a
    // hole.
    QPainterPath taken = stroker.createStroke(line_through(points, area, ratio));
    for (int i = 0; i < n; ++i) {
        const QPointF at = plot_position(i, n, points[std::size_t(i)].percent, area, ratio);
        taken.addRect(QRectF(at.x() - r - 1, at.y() - r - 1, 2 * r + 2, 2 * r + 2));
    }
    taken.addEllipse(top, r + 5, r + 5);  // the ring
    taken.setFillRule(Qt::WindingFill);
    // These are top-left corners relative to the ring's centre, tried in this order: centred
    // above, centred below, upper right, upper left, lower right, lower left, right at mid height,
    // left at mid height.
    const QPointF offsets[] = {{-width / 2, -ring - height},
                               {-width / 2, ring},
                               {ring, -ring - height},
                               {-ring - width, -ring - height},
                               {ring, ring},
                               {-ring - width, ring},
                               {ring, -height / 2},
                               {-ring - width, -height / 2}};
    std::vector<QPointF> corners;
    for (const QPointF& offset : offsets) {
        corners.push_back(top + offset);
    }
    // Then farther along the score's own height, to either side.
    for (qreal shift = ring + 8; shift < area.width(); shift += 8) {
        corners.push_back({top.x() - shift - width, top.y() - height / 2});
        corners.push_back({top.x() + shift, top.y() - height / 2});
    }
    QRectF first;
    for (const QPointF& corner : corners) {
        // Each place is clamped into the area before it is tested, so a clamped place that moved
        // onto the line is still rejected.
        const QRectF place(std::clamp(corner.x(), area.left(), area.right() - width),
                           std::clamp(corner.y(), area.top(), area.bottom() - height), width,
                           height);
        // A clamped place always has a width, so `first` keeps only the first candidate, the one
        // centred above the ring.
        if (first.isNull()) {
            first = place;
        }
        if (!taken.intersects(place)) {
            return place;
        }
    }
    return first;
}
}  // namespace

QRectF best_label_rect(const QSizeF& size, qreal ratio, const std::vector<PlotPoint>& points) {
    // Measures with a plain 8-point font, so a caller gets the rectangle without a painter.
    QFont font;
    font.setPointSizeF(8);
    return label_rect(size, ratio, points, QFontMetricsF(font));
}

QRectF plot_area(const QSizeF& size) {
    // Room on the left for the percentages, below for the test numbers, above for the key.
    return QRectF(QPointF(48, 28), QPointF(size.width() - 14, size.height() - 40));
}

QPointF plot_position(int i, int n, int percent, const QRectF& area, qreal ratio) {
    // Each test sits in the middle of its own column. Example: area left 48, width 538, n = 2: the
    // step is 269, and test 0 is at x = 182.5. A score of 75 with the bottom at 360 and a height
    // of 332 lands at y = 111; at ratio 1 these snap to 182.5 and 111.5.
    const qreal step = area.width() / std::max(n, 1);
    const qreal x = area.left() + step * (i + 0.5);
    const qreal y = area.bottom() - area.height() * std::clamp(percent, 0, 100) / 100.0;
    return {snap(x, ratio), snap(y, ratio)};
}

void paint_plot(QPainter& p, const QSizeF& size, qreal ratio,
                const std::vector<PlotPoint>& points) {
    const QRectF area = plot_area(size);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    // Antialiasing stays off while the snapped grid and axis lines are drawn, so they stay one
    // pixel sharp; it is turned on for the key, the line and the marks.
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = desktop_font();
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF metrics(font);

    // Grid and percentages.
    for (int percent = 0; percent <= 100; percent += 25) {
        const qreal y = snap(area.bottom() - area.height() * percent / 100.0, ratio);
        // A pen of width 0 is cosmetic, one device pixel at any ratio. The 0% line is the black
        // axis; the others are light grey.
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
    const qreal step = step_of(area, n);
    // Only every k-th test is numbered, k being how many columns a four-digit number spans. With
    // "8888" 24 pixels wide and 10-pixel columns, k is 3, so tests 1, 4, 7… are numbered.
    const int every = std::max(1, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("8888")) /
                                                std::max<qreal>(step, 1))));
    for (int i = 0; i < n; i += every) {
        // The percent only places the point vertically, so 0 gives just the column's x.
        const QPointF at = plot_position(i, n, 0, area, ratio);
        p.drawText(QRectF(at.x() - 20, area.bottom() + 2, 40, 16), Qt::AlignCenter,
                   QString::number(i + 1));
    }

    // Key.
    const qreal r = mark_radius(step);
    // The key runs along the strip above the area, which starts at y 28; each entry moves on by
    // its text's width plus 20.
    qreal x = area.left() + 6;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (auto [ending, text] :
         {std::pair{TestEnding::finished, "finished"}, std::pair{TestEnding::quit, "quit"},
          std::pair{TestEnding::time, "time ran out"},
          std::pair{TestEnding::not_finished, "not finished"}}) {
        p.setPen(QPen(Qt::black, 1));
        // The key's marks keep a radius of 4 whatever the columns' width.
        mark(p, QPointF(x + 4, 12), ending, 4);
        p.drawText(QRectF(x + 12, 2, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QLatin1String(text));
        x += 20 + metrics.horizontalAdvance(QLatin1String(text));
    }
    // With no tests the grid, axes and key are still drawn, with the message in the middle of the
    // area.
    if (n == 0) {
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No tests of this quiz yet"));
        return;
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(line_through(points, area, ratio));
    p.setPen(QPen(Qt::black, 1));
    // Marks are left out when columns are narrower than 4 pixels; only the line shows then.
    if (step >= 4) {
        for (int i = 0; i < n; ++i) {
            const PlotPoint& point = points[std::size_t(i)];
            mark(p, plot_position(i, n, point.percent, area, ratio), point.ending, r);
        }
    }
    const int best = best_index(points);
    if (best < 0) {
        return;  // no test counts: no best
    }
    const QPointF top = plot_position(best, n, points[std::size_t(best)].percent, area, ratio);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(top, r + 4, r + 4);
    const QRectF label = label_rect(size, ratio, points, metrics);
    // Where every place is crossed, the label hides the line under it.
    p.fillRect(label, Qt::white);
    p.drawText(label, Qt::AlignCenter, best_text(points, best));
}

QImage render_plot(const QSize& size, qreal ratio, const std::vector<PlotPoint>& points) {
    // The image holds size × ratio device pixels, for example 600 × 400 for 300 × 200 at ratio 2.
    // Its pixel ratio lets the painter work in the same logical coordinates as the widget.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint_plot(painter, QSizeF(size), ratio, points);
    return image;
}

PlotView::PlotView(QWidget* parent) : QWidget(parent) {}

void PlotView::set_points(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    // Schedules a repaint rather than painting at once.
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted at the widget's current size and the pixel ratio of the screen it is on.
    paint_plot(painter, QSizeF(size()), devicePixelRatioF(), points_);
}
