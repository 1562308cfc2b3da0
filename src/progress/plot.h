#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "shell/test_state.h"

// One test on the plot: its score and how it ended.
struct PlotPoint {
    int percent = 0;
    TestEnding ending = TestEnding::finished;
    bool counted = true;  // among the tests the best is taken from
};

// Where the plot puts its points: attempt i of n (from 0) at `percent`, inside `area`, the
// rectangle between the axes. Points sit on whole device pixels so that they stay sharp.
QPointF plot_position(int i, int n, int percent, const QRectF& area, qreal pixel_ratio);
// The rectangle between the axes of a plot of this size.
QRectF plot_area(const QSizeF& size);
// Where the best score's label goes: by its ring, where the line does not run; empty when
// no test counts.
QRectF best_label_rect(const QSizeF& size, qreal pixel_ratio, const std::vector<PlotPoint>& points);

// Draws the scores in black on white, readable without colour: a line through them, a
// filled circle for a finished test, an open square for one quit, an open triangle for one
// whose time ran out and a cross for one cut short, a ring around the best of those counted
// with its label clear of the line, and labelled axes.
void paint_plot(QPainter& painter, const QSizeF& size, qreal pixel_ratio,
                const std::vector<PlotPoint>& points);

// The plot drawn at a device pixel ratio, as a window on such a screen shows it.
QImage render_plot(const QSize& size, qreal pixel_ratio, const std::vector<PlotPoint>& points);

// The widget that shows it; QPainter draws it at the window's own device pixel ratio.
class PlotView : public QWidget {
  public:
    explicit PlotView(QWidget* parent);
    void set_points(std::vector<PlotPoint> points);
    const std::vector<PlotPoint>& points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<PlotPoint> points_;
};
