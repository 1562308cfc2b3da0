#include "forms/access.h"

#include "forms/list_access.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

namespace {

const char* const decoration_property = "decoration";

bool hidden_from_readers(const QWidget* widget) {
    return is_decoration(widget) || qobject_cast<const Announcer*>(widget) ||
           qobject_cast<const FocusMark*>(widget);
}

// A window of the program: a window or a dialog by its kind, named by its caption, and with
// its decorations and helpers left out of what a screen reader can walk through.
class WindowAccessible : public QAccessibleWidget, public OwnInterface {
  public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return widget()->property("dialog").toBool() ? QAccessible::Dialog : QAccessible::Window;
    }
    int childCount() const override { return int(readable_children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readable_children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        return int(readable_children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> readable_children() const {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !hidden_from_readers(w)) {
                children.append(w);
            }
        }
        return children;
    }
};

class AnnouncerAccessible : public QAccessibleWidget, public OwnInterface {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(object())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

class SpinnerAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public OwnInterface {
  public:
    explicit SpinnerAccessible(SpinnerBar* bar) : QAccessibleWidget(bar, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return currentValue().toString();
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override {
        return bar()->shown_value ? bar()->shown_value() : 0.0;
    }
    void setCurrentValue(const QVariant&) override {}  // the arrows set it, as for a user
    QVariant maximumValue() const override { return bar()->maximum_shown; }
    QVariant minimumValue() const override { return bar()->minimum_shown; }
    QVariant minimumStepSize() const override { return 1.0; }

  private:
    const SpinnerBar* bar() const { return static_cast<const SpinnerBar*>(object()); }
};

// A one-line text box as Qt describes it, but with text attribute runs that cover the text:
// Qt's own give every character an empty run, and a screen reader that splits the text by
// those runs then drops its last character ("30" is read as "3").
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public OwnInterface {
  public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + int(box()->selectedText().size());
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QRect characterRect(int) const override {
        return QRect(box()->mapToGlobal(QPoint(0, 0)), box()->size());
    }
    int offsetAtPoint(const QPoint&) const override { return box()->cursorPosition(); }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

  private:
    TextBox* box() const { return static_cast<TextBox*>(object()); }
};

QAccessibleInterface* program_interfaces(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("FormWindow")) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    if (class_name == QLatin1String("Announcer")) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    if (class_name == QLatin1String("TextBox")) {
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    }
    if (class_name == QLatin1String("ListBox")) {
        return list_box_accessible(static_cast<ListBox*>(object));
    }
    if (class_name == QLatin1String("SpinnerBar")) {
        return new SpinnerAccessible(static_cast<SpinnerBar*>(object));
    }
    return nullptr;
}

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(program_interfaces);
        return true;
    }();
    (void)installed;
}

void refresh_accessible(QWidget* widget) {
    // A screen reader that is already listening may have asked for the widget while its
    // constructor ran, and got Qt's plain interface; replace it by ours.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    if (!cached || dynamic_cast<OwnInterface*>(cached)) {
        return;
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    QAccessibleEvent created(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

void set_decoration(QWidget* widget, bool decoration) {
    widget->setProperty(decoration_property, decoration);
}

bool is_decoration(const QWidget* widget) {
    return widget->property(decoration_property).toBool();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    refresh_accessible(this);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    const bool by_keys = event->reason() == Qt::TabFocusReason ||
                         event->reason() == Qt::BacktabFocusReason ||
                         event->reason() == Qt::ShortcutFocusReason;
    if (isReadOnly() && by_keys) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
        return;
    }
    QLineEdit::focusInEvent(event);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    refresh_accessible(this);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // Reached by keys, the list has an entry under the focus (the first, or the one chosen
    // before), and it is told after the list itself, so that the reader ends on the entry.
    entering_ = true;
    QListWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && currentRow() < 0 && count() > 0) {
        setCurrentRow(0);
    }
    entering_ = false;
    QTimer::singleShot(0, this, [this] { tell_current_entry(); });
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (entering_) {
        // Told once the focus has arrived, not before.
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QListWidget::currentChanged(current, previous);
}

void ListBox::tell_current_entry() {
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

SpinnerBar::SpinnerBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    refresh_accessible(this);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    refresh_accessible(this);
}

void Announcer::announce(const QString& text) {
    text_ = text;
    waiting_ = true;
    if (window()->isActiveWindow()) {
        // After the handler that changed the screen: its focus change is told first.
        QTimer::singleShot(0, this, [this] { speak(); });
    }
}

void Announcer::window_activated() {
    if (waiting_) {
        QTimer::singleShot(0, this, [this] { speak(); });
    }
}

void Announcer::speak() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    // A screen reader reads a notification each time it starts showing.
    hide();
    show();
}

FocusMark::FocusMark(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    // Only where the mark was and where it goes: the mark lies over the whole window, which
    // would otherwise be painted anew at every Tab.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        QRegion changed;
        for (const QRect& mark : {painted_, marked_rect()}) {
            if (!mark.isEmpty()) {
                changed += mark.adjusted(-2, -2, 2, 2);  // the band over its edge
            }
        }
        update(changed);
    });
}

QRect FocusMark::marked_rect() const {
    const QWidget* focus = window()->focusWidget();
    if (!focus || focus == window() || !focus->isVisible()) {
        return {};
    }
    return QRect(focus->mapTo(window(), QPoint(0, 0)), focus->size()).adjusted(-2, -2, 1, 1);
}

void FocusMark::paintEvent(QPaintEvent*) {
    const QRect mark = marked_rect();
    painted_ = mark;
    if (mark.isEmpty()) {
        return;
    }
    // A band two pixels wide over the rectangle's edge, one pixel outside it and one inside,
    // square at the corners. Filled rather than stroked: a stroke works out its corners with the
    // math library, whose pages the first window would read in for this alone.
    const QRect outer = mark.adjusted(-1, -1, 1, 1);
    const QColor colour = palette().color(QPalette::Highlight);
    QPainter painter(this);
    painter.fillRect(outer.left(), outer.top(), outer.width(), 2, colour);
    painter.fillRect(outer.left(), outer.bottom() - 1, outer.width(), 2, colour);
    painter.fillRect(outer.left(), outer.top(), 2, outer.height(), colour);
    painter.fillRect(outer.right() - 1, outer.top(), 2, outer.height(), colour);
}
