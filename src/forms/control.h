#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "forms/twips.h"
#include "forms/widgets.h"

class QTimer;

// One control of a window, registered under its own name in the window's fixed order.
// Geometry is kept in twips relative to its container exactly as it was set; each property
// accessor reports failure for a property the control does not have.
class Control : public QObject {
  public:
    Control(ControlKind kind, const QString& name, QWidget* parent);

    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    QWidget* widget() const { return widget_; }
    QTimer* timer() const { return timer_; }
    template <class W>
    W* as() const {
        return qobject_cast<W*>(widget_);
    }

    std::optional<double> left() const;
    std::optional<double> top() const;
    std::optional<double> width() const;
    std::optional<double> height() const;
    std::optional<double> font_size() const;
    std::optional<double> x1() const;
    std::optional<double> y1() const;
    std::optional<double> x2() const;
    std::optional<double> y2() const;
    bool set_left(double value);
    bool set_top(double value);
    bool set_width(double value);
    bool set_height(double value);
    bool set_font_size(double points);
    bool set_x1(double value);
    bool set_y1(double value);
    bool set_x2(double value);
    bool set_y2(double value);

    void place(double left, double top, double width, double height);
    void place_line(double x1, double y1, double x2, double y2);

    bool visible() const;
    void set_visible(bool visible);

    // Caption of a label, button, box or frame; contents of a text box.
    QString text() const;
    void set_text(const QString& text);

    // Check box and option button: 0 or 1; scroll bar: its position.
    int value() const;
    void set_value(int value);

    void set_font(const QString& family, double points, bool bold);
    void set_colours(const QColor& background, const QColor& foreground = QColor());
    void set_border(bool border);
    void set_read_only(bool read_only);
    void set_scroll_bar(bool shown);
    void set_picture(const QPixmap& picture);
    void set_picture(const Artwork& artwork);
    void set_accessible_name(const QString& name);
    void set_description(const QString& description);
    // Hidden from screen readers: it only decorates, or repeats what another control says.
    void set_decoration();
    // How the control takes the focus: by Tab and by click, by click only (it hands the focus
    // on), by Tab only (a label worth reading), or not at all.
    void set_focus_by(Qt::FocusPolicy policy);
    // A caption label tied to the value label it names, so that the value is read with it.
    void set_caption_of(Control* value);
    void focus();
    bool has_focus() const;

    // Stops the handlers and the timer for good: the window is being unloaded.
    void detach();

    // A label, button, check box or option button: a control that shows a one-line caption.
    bool has_caption() const;

    // Handlers, run by the control's own events.
    std::function<void()> on_click;
    std::function<void()> on_double_click;
    std::function<void()> on_change;
    std::function<void()> on_focus;
    std::function<bool(int key)> on_key;  // returns true when the key was consumed

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool has_box() const;
    bool has_font() const;
    void fit_caption();
    void apply_geometry();
    void describe_whole_text();

    ControlKind kind_;
    QString name_;
    QWidget* widget_ = nullptr;
    QTimer* timer_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double font_size_ = 8.25;
    bool detached_ = false;
};
