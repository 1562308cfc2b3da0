#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "forms/picture.h"

enum class ControlKind {
    label,
    text_box,         // one line
    multi_line_text,  // several lines, shown with CR LF turned into line breaks
    button,
    check_box,
    option_button,
    frame,
    list_box,
    picture,  // a stretched picture
    box,      // a plain coloured rectangle
    line,
    scroll_bar,
    timer,
};

// The widget that shows a control of the given kind; none for a timer.
QWidget* make_widget(ControlKind kind, QWidget* parent);

// A picture drawn stretched to the control's whole size, proportions not kept. The program's
// own pictures are drawn anew at every paint, at the resolution of the screen.
class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
    void set_picture(const QPixmap& picture) {
        picture_ = picture;
        artwork_ = {};
        update();
    }
    void set_artwork(const Artwork& artwork) {
        picture_ = {};
        artwork_ = artwork;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (artwork_.draw) {
            paint_artwork(painter, rect(), artwork_);
        } else if (!picture_.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), picture_);
        }
    }

  private:
    QPixmap picture_;
    Artwork artwork_;
};

// A one-pixel line between two points given relative to the widget's own corner.
class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set_ends(QPoint from, QPoint to) {
        from_ = from;
        to_ = to;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawLine(from_, to_);
    }

  private:
    QPoint from_, to_;
};
