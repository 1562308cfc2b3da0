/*
 * Builds one control from its kind and keeps its design properties in twips, turning them into
 * pixels with to_pixels whenever geometry changes. The constructor connects the widget's clicks,
 * value and text changes, and a timer's ticks to on_click or on_change. Each path checks
 * detached_, so detach() silences them all. A change of geometry, text, font size or font passes
 * through fit_caption, which acts only on caption kinds. Property getters give nullopt and setters
 * give false for a property the kind lacks, and the stored value is then left as it was.
 */
#include "forms/control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "forms/access.h"
#include "forms/captions.h"
#include "forms/fonts.h"

namespace {

// Widgets break lines with "\n" alone, so "a\r\nb" becomes "a\nb"; text() turns each "\n" back
// into "\r\n". A lone "\r" is kept as it is.
QString to_widget_text(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

Control::Control(ControlKind kind, const QString& name, QWidget* parent)
    : QObject(parent), kind_(kind), name_(name), widget_(make_widget(kind, parent)) {
    // A timer has no event wiring and no caption to fit, so it returns before the widget steps
    // below.
    setObjectName(name);
    if (kind == ControlKind::timer) {
        timer_ = new QTimer(this);
        // Each timeout runs on_change until detach(), which also stops the timer.
        connect(timer_, &QTimer::timeout, this, [this] {
            if (on_change && !detached_) {
                on_change();
            }
        });
        return;
    }
    widget_->setObjectName(name);
    widget_->installEventFilter(this);
    auto click = [this] {
        if (on_click && !detached_) {
            on_click();
        }
    };
    auto change = [this] {
        if (on_change && !detached_) {
            on_change();
        }
    };
    // Qt also emits valueChanged and textChanged when set_value or set_text change the value, so
    // on_change runs for those calls too; clicked is not emitted by setChecked.
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        connect(button, &QAbstractButton::clicked, this, click);
    } else if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        // A double click anywhere on the list counts, on an entry or on its empty part.
        list->viewport()->installEventFilter(this);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        connect(bar, &QScrollBar::valueChanged, this, change);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        connect(edit, &QLineEdit::textChanged, this, change);
    }
    // The size matches the initial font_size_, so font_size() agrees with the widget before any
    // set_font.
    if (has_font()) {
        set_font(QStringLiteral("MS Sans Serif"), 8.25, false);
    }
    if (has_caption()) {
        // The room a caption has ends at the edge of its window or frame.
        parent->installEventFilter(this);
    }
}

bool Control::has_caption() const {
    switch (kind_) {
        case ControlKind::label:
        case ControlKind::button:
        case ControlKind::check_box:
        case ControlKind::option_button:
            return true;
        default:
            return false;
    }
}

void Control::fit_caption() {
    if (has_caption()) {
        ::fit_caption(widget_);
    }
}

// A line is placed by its two ends and a timer has no place, so neither accepts left, top, width
// or height.
bool Control::has_box() const {
    return kind_ != ControlKind::line && kind_ != ControlKind::timer;
}

bool Control::has_font() const {
    switch (kind_) {
        case ControlKind::picture:
        case ControlKind::box:
        case ControlKind::line:
        case ControlKind::scroll_bar:
        case ControlKind::timer:
            return false;
        default:
            return true;
    }
}

namespace {
// Turns a property the kind lacks into nullopt, whatever the stored field holds.
std::optional<double> only_if(bool has, double value) {
    return has ? std::optional<double>(value) : std::nullopt;
}
}  // namespace

std::optional<double> Control::left() const {
    return only_if(has_box(), left_);
}
std::optional<double> Control::top() const {
    return only_if(has_box(), top_);
}
std::optional<double> Control::width() const {
    return only_if(has_box(), width_);
}
std::optional<double> Control::height() const {
    return only_if(has_box(), height_);
}
std::optional<double> Control::font_size() const {
    return only_if(has_font(), font_size_);
}
std::optional<double> Control::x1() const {
    return only_if(kind_ == ControlKind::line, x1_);
}
std::optional<double> Control::y1() const {
    return only_if(kind_ == ControlKind::line, y1_);
}
std::optional<double> Control::x2() const {
    return only_if(kind_ == ControlKind::line, x2_);
}
std::optional<double> Control::y2() const {
    return only_if(kind_ == ControlKind::line, y2_);
}

namespace {
// Refuses a missing property or a NaN or infinite value and leaves the field untouched, so the
// caller's false means nothing changed.
bool assign(bool has, double& field, double value) {
    if (!has || !std::isfinite(value)) {
        return false;
    }
    field = value;
    return true;
}
}  // namespace

// The comma expression calls apply_geometry only when assign succeeded and keeps the result true.
bool Control::set_left(double value) {
    return assign(has_box(), left_, value) && (apply_geometry(), true);
}
bool Control::set_top(double value) {
    return assign(has_box(), top_, value) && (apply_geometry(), true);
}
bool Control::set_width(double value) {
    // A negative size is refused, so set_width(-1) returns false and the widget keeps its size.
    return assign(has_box() && value >= 0, width_, value) && (apply_geometry(), true);
}
bool Control::set_height(double value) {
    return assign(has_box() && value >= 0, height_, value) && (apply_geometry(), true);
}
bool Control::set_x1(double value) {
    return assign(kind_ == ControlKind::line, x1_, value) && (apply_geometry(), true);
}
bool Control::set_y1(double value) {
    return assign(kind_ == ControlKind::line, y1_, value) && (apply_geometry(), true);
}
bool Control::set_x2(double value) {
    return assign(kind_ == ControlKind::line, x2_, value) && (apply_geometry(), true);
}
bool Control::set_y2(double value) {
    return assign(kind_ == ControlKind::line, y2_, value) && (apply_geometry(), true);
}

// !(points >= 1.0) is also true for NaN, so NaN is refused along with 0.5.
bool Control::set_font_size(double points) {
    // A font too small to draw (a minimised window) is refused, as a real font would be.
    if (!has_font() || !(points >= 1.0) || points > 2048) {
        return false;
    }
    font_size_ = points;
    QFont font = widget_->font();
    font.setPointSizeF(points);
    widget_->setFont(font);
    fit_caption();
    return true;
}

// Unlike the setters, place and place_line take their values without any check of kind or
// finiteness.
void Control::place(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    apply_geometry();
}

void Control::place_line(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    apply_geometry();
}

void Control::apply_geometry() {
    if (!widget_) {
        return;
    }
    // The box spans both ends and is one pixel wider and taller still, and the ends are given
    // relative to it. With ends at (10,5) and (0,0) pixels, the box is 12 by 7 at (0,0) and the
    // ends are (10,5) and (0,0).
    if (kind_ == ControlKind::line) {
        const QPoint a(to_pixels(x1_), to_pixels(y1_));
        const QPoint b(to_pixels(x2_), to_pixels(y2_));
        const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        widget_->setGeometry(box);
        static_cast<LineWidget*>(widget_)->set_ends(a - box.topLeft(), b - box.topLeft());
        return;
    }
    // Geometry in twips is converted on every apply, and only the pixel result reaches the widget.
    widget_->setGeometry(to_pixels(left_), to_pixels(top_), to_pixels(width_), to_pixels(height_));
    fit_caption();
}

bool Control::visible() const {
    // isHidden reports the control's own flag, so a control counts as visible before its window is
    // shown; no widget counts as visible too.
    return widget_ ? !widget_->isHidden() : true;
}

void Control::set_visible(bool visible) {
    if (widget_) {
        widget_->setVisible(visible);
    }
}

QString Control::text() const {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        return edit->text();
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        // Multi-line text is returned with "\r\n" breaks, the form that set_text accepts.
        return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
        return frame->title();
    }
    if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        // A list's text is its current entry only while that entry is selected, otherwise empty.
        const QListWidgetItem* item = list->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
    return {};
}

void Control::set_text(const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setText(text);
        edit->setCursorPosition(0);  // a box too narrow for its text shows its beginning
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        box->setPlainText(to_widget_text(text));
        // The description repeats the whole text of a read-only box, so it must follow each new
        // text.
        describe_whole_text();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget_)) {
        frame->setTitle(text);
    }
    // Every caption is fitted again after its text changes, since a longer text may need a
    // narrower face.
    fit_caption();
}

int Control::value() const {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        return button->isChecked() ? 1 : 0;
    }
    if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        return bar->value();
    }
    return 0;
}

void Control::set_value(int value) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        // Only 1 checks the button: 2 or -1 unchecks it, and value() then reports 0.
        button->setChecked(value == 1);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
        bar->setValue(value);
    }
}

void Control::set_font(const QString& family, double points, bool bold) {
    // Set whole in one step: each font a control passes through is looked up, loaded and its
    // text laid out anew, which a window being built need not pay for.
    QFont font = design_font(family, has_font() ? points : 0, bold);
    widget_->setFont(font);
    // The size is stored even for a kind without a font, but font_size() still reports nullopt for
    // it.
    font_size_ = points;
    fit_caption();
}

void Control::set_colours(const QColor& background, const QColor& foreground) {
    QPalette palette = widget_->palette();
    // An invalid colour leaves its roles alone, and the background is filled only when one is
    // given.
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, background);
        }
        widget_->setAutoFillBackground(true);
    }
    if (foreground.isValid()) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, foreground);
        }
    }
    widget_->setPalette(palette);
}

void Control::set_border(bool border) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        box->setFrameStyle(border ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
        // The designs give a borderless box just the height of its lines: with the usual
        // inner margin the last line would lose its descenders, at fractional scales its
        // lower half.
        box->document()->setDocumentMargin(border ? 4 : 2);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setFrame(border);
    }
}

void Control::set_read_only(bool read_only) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        box->setReadOnly(read_only);
        // Whether the whole text is given as a description depends on read-only, so it is
        // recomputed here.
        describe_whole_text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setReadOnly(read_only);
    }
}

void Control::set_scroll_bar(bool shown) {
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        box->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

void Control::set_picture(const QPixmap& picture) {
    if (kind_ == ControlKind::picture) {
        static_cast<PictureWidget*>(widget_)->set_picture(picture);
    }
}

void Control::set_picture(const Artwork& artwork) {
    if (kind_ == ControlKind::picture) {
        static_cast<PictureWidget*>(widget_)->set_artwork(artwork);
    }
}

void Control::detach() {
    // eventFilter checks this flag as well, so no handler runs after it is set, including focus,
    // key and double-click handlers.
    detached_ = true;
    if (timer_) {
        timer_->stop();
    }
}
