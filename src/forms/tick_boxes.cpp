/*
 * A style built on the application's own style that enlarges check-box and option-button
 * indicators and paints them itself. pixelMetric sets the indicator size that layouts reserve, and
 * drawPrimitive then paints into the rectangle that size produces, through draw_indicator.
 * tick_box_style creates the one instance on first call and parents it to the application. It then
 * returns that same pointer until the style is destroyed.
 */
#include "forms/tick_boxes.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

class TickBoxStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // Only the four indicator sizes change. Without a widget there is no caption font to measure,
    // so the base style's size stands. Example: the base style gives 13, and the font's capital
    // height is 10; side_for gives lround(13.5) = 14, so 14 is returned.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return widget ? std::max(own, side_for(widget->font())) : own;
            default:
                return own;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Both indicator kinds go to the one painter routine, which is told only whether the
        // indicator is round. Every other element is drawn by the base style.
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
            draw_indicator(element == PE_IndicatorRadioButton, *option, *painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    // As tall as a capital letter and a little more: the box sits beside "A." as its equal.
    static int side_for(const QFont& font) {
        return int(std::lround(QFontMetricsF(font).capHeight() * 1.35));
    }

    static void draw_indicator(bool round, const QStyleOption& option, QPainter& painter) {
        // The scale of the surface being painted, such as 2 on a doubled display; 1 when the
        // painter has no device.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Edges on whole device pixels and lines whole device pixels wide: sharp at any scale.
        auto snap = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
        const QRectF whole(option.rect);
        // The box is square on the shorter side of the given rectangle and centred vertically in
        // it. That way a rectangle taller than it is wide still gets an undistorted box.
        const qreal side = snap(std::min(whole.width(), whole.height()));
        const QRectF box(snap(whole.left()), snap(whole.top() + (whole.height() - side) / 2), side,
                         side);
        // The outline is a twelfth of the side, rounded to whole device pixels and never below
        // one. Example: side 14 at ratio 2 gives 28/12 = 2.33, which rounds to 2 device pixels, a
        // width of 1.0 in logical units.
        const qreal line = std::max(1.0, std::round(side * ratio / 12)) / ratio;
        // The outline rectangle is inset by half the pen width, so the stroke, centred on the
        // path, stays inside the snapped box.
        const QRectF edge = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);

        const QPalette& palette = option.palette;
        // A partly checked state counts as on, so it gets a mark too: the dash below rather than
        // the tick.
        const bool on = option.state & (State_On | State_NoChange);
        const bool pressed = option.state & State_Sunken;
        const bool enabled = option.state & State_Enabled;
        const QColor face =
            pressed ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
        QColor outline = palette.color(QPalette::WindowText);
        outline.setAlphaF(enabled ? 0.75f : 0.35f);
        const QColor mark =
            palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);

        // Pen, brush and antialiasing are set on the caller's painter, so they are restored before
        // returning.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(outline, line));
        painter.setBrush(face);
        if (round) {
            painter.drawEllipse(edge);
        } else {
            painter.drawRect(edge);
        }
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark);
            if (round) {
                const qreal dot = side * 0.44;
                painter.drawEllipse(box.center(), dot / 2, dot / 2);
            } else if (option.state & State_NoChange) {
                // A dash half the side wide and 14% of it tall, centred vertically, marks the
                // partly checked state.
                painter.drawRect(QRectF(box.left() + side * 0.25, box.center().y() - side * 0.07,
                                        side * 0.5, side * 0.14));
            } else {
                // The tick's three points are fractions of the side, so it scales with the box;
                // the round caps keep its ends soft at any width.
                QPainterPath tick;
                tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
                tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
                tick.lineTo(box.left() + side * 0.78, box.top() + side * 0.28);
                painter.strokePath(
                    tick, QPen(mark, side * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
        }
        painter.restore();
    }
};

}  // namespace

QStyle* tick_box_style() {
    // One for the application, gone with it.
    static QPointer<TickBoxStyle> style;
    // The QPointer turns null if the style is deleted, for example with the application, and a
    // later call then builds a new one.
    if (!style) {
        // Built on the application's own style (one made for it: a proxy owns its base).
        style = new TickBoxStyle(QStyleFactory::create(QApplication::style()->name()));
        // Parenting to the application ties the style's lifetime to it; the QPointer above notices
        // when that ends.
        style->setParent(qApp);
    }
    return style;
}
