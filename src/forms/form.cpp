/*
 * Ties a form's lifetime to a Qt widget. load() creates a FormWindow, lets the subclass build its
 * controls, applies the stored twips geometry and runs on_load(); unload() detaches the controls,
 * hands the widget to deleteLater and clears the pixmap cache. The FormWindow passes close,
 * resize, move and show events back to its Form, which keeps left_, top_, width_ and height_ in
 * twips in step with the user, while placing_ stops the form's own geometry changes from echoing
 * back. Almost every public accessor goes through ensure_loaded(), so reading a property of an
 * unloaded form runs its load step first.
 */
#include "forms/form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScrollBar>
#include <cmath>

#include "base/numbers.h"
#include "base/spoken.h"
#include "forms/access.h"
#include "forms/fonts.h"

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {
    install_accessibility();
    setObjectName(form.name());
    announcer_ = new Announcer(this);
    refresh_accessible(this);
}

void FormWindow::controls_built() {
    // Created after build() so that, as the last child and raised, it is drawn over every control;
    // it stays null until then, which resizeEvent checks.
    focus_mark_ = new FocusMark(this);
    focus_mark_->raise();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Losing activation raises the same event type with isActiveWindow() false, so only gaining
    // activation reaches the announcer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        announcer_->window_activated();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Only an Escape that no control consumed gets here; the QPointer reads null once the button
    // is deleted, and a hidden button is never pressed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && escape_button &&
        escape_button->isVisible()) {
        escape_button->click();
        return;
    }
    // Only unmodified keys scroll, so a key such as Ctrl+Home goes on to QWidget.
    if (scrolled_by_keys && event->modifiers() == Qt::NoModifier) {
        QScrollBar* bar = scrolled_by_keys->verticalScrollBar();
        const std::pair<int, QAbstractSlider::SliderAction> actions[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        };
        // The first matching key triggers its slider action and stops the event; any other key
        // falls through to the base class.
        for (const auto& [key, action] : actions) {
            if (event->key() == key) {
                bar->triggerAction(action);
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box unloads the window; the widget goes away with the unload.
    event->ignore();
    // unload() itself hides the widget and schedules its deletion, and does nothing while the form
    // is loading or already unloaded, so the close box can never destroy a window mid-load.
    form_.unload();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (focus_mark_) {
        focus_mark_->setGeometry(rect());
    }
    // Reported after the mark has been resized, so whatever on_resize() moves is then redrawn by
    // the update below.
    form_.window_resized(size());
    if (focus_mark_) {
        focus_mark_->update();  // the focused control may have moved with the scaling
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    form_.window_moved(pos());
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing is one moment at which the desktop's frame may first be known, so a pending centring
    // is checked here as well as on each move.
    form_.recentre_once_framed();
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hides come from the windowing system, such as minimising; only hides by the
    // program, from hide() or unload(), clear the announcer and emit hidden().
    if (!event->spontaneous()) {
        // A window shown again must not repeat what was said the last time.
        announcer_->hide();
        emit hidden();
    }
}

Form::Form(FormHost& host, QString name) : host_(host), name_(std::move(name)) {}

Form::~Form() {
    // After an unload window_ is already null, since the widget went to deleteLater; deleting null
    // does nothing.
    delete window_;
}

void Form::ensure_loaded() {
    if (phase_ == Phase::unloaded) {
        load();
    }
}

void Form::load() {
    if (phase_ != Phase::unloaded) {
        return;
    }

    // The loading phase keeps a nested ensure_loaded() from build() or on_load() from loading
    // again, and makes unload() ignore the window until loading ends.
    phase_ = Phase::loading;
    // Runs before the first window's controls lay out their text, so they start in the dialog
    // face.
    use_dialog_font();
    window_ = new FormWindow(*this);
    controls_.clear();
    // Reset so that the first show() after this load calls on_resize() again.
    shown_since_load_ = false;
    build();
    window_->controls_built();
    // build() has set width_ and height_ through design(); left_ and top_ keep their values from
    // the previous load, so a reloaded window returns where it was.
    apply_geometry();
    on_load();
    phase_ = Phase::loaded;
}

void Form::unload() {
    if (phase_ != Phase::loaded) {
        return;
    }
    // Makes a second unload() from on_unload() or from the hide below return at once.
    phase_ = Phase::unloading;
    on_unload();
    // A handler of this very window may still be running: the widget goes on the next turn,
    // and until then its controls ignore whatever the windowing system still sends them.
    for (Control* c : controls_) {
        c->detach();
    }
    // This hide is not spontaneous, so the announcer is cleared and hidden() is emitted before the
    // widget is scheduled for deletion.
    window_->hide();
    window_->deleteLater();
    // Cleared at once so that a later load() builds a fresh widget while Qt deletes the old one
    // from its event loop.
    window_ = nullptr;
    controls_.clear();
    // The style keeps the drawn pieces of controls under keys made from each widget's own
    // palette. A window is built afresh with new palettes at every load, so the old pieces
    // could never be drawn again, yet would pile up with every test until the cache's 10 MB.
    QPixmapCache::clear();
    phase_ = Phase::unloaded;
    host_.schedule_liveness_check();
}

void Form::design(double width, double height, Border border, const QString& caption) {
    width_ = width;
    height_ = height;
    // Every border keeps caption, system menu and close box; only a sizable border adds the
    // minimise and maximise buttons.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::sizable) {
        flags |= Qt::WindowMinMaxButtonsHint;
    }
    window_->setWindowFlags(flags);
    // Read by apply_geometry(): fixed borders pin the window to its size, a sizable one only
    // resizes it.
    window_->setProperty("fixed_size", border != Border::sizable);
    window_->setWindowTitle(caption);
}

Control* Form::add(ControlKind kind, const QString& name, double left, double top, double width,
                   double height, const QString& text, Control* container) {
    // A null container puts the control straight on the window.
    QWidget* parent = container ? container->widget() : window_;
    auto* control = new Control(kind, name, parent);
    control->place(left, top, width, height);
    // An empty text leaves the control's own default text untouched.
    if (!text.isEmpty()) {
        control->set_text(text);
    }
    // Registration order is the order controls() returns and the order control() searches.
    controls_.push_back(control);
    return control;
}

Control* Form::add_line(const QString& name, double x1, double y1, double x2, double y2) {
    auto* control = new Control(ControlKind::line, name, window_);
    control->place_line(x1, y1, x2, y2);
    set_decoration(control->widget());
    controls_.push_back(control);
    return control;
}

void Form::make_dialog(Control* close_button) {
    // announce() reads this property to choose between the description and the notification.
    window_->setProperty("dialog", true);
    window_->escape_button = close_button->as<QAbstractButton>();
}

// Each neighbouring pair is linked, so n controls make n-1 links; a chain of zero or one control
// sets nothing.
void Form::set_tab_chain(std::initializer_list<Control*> chain) {
    const Control* previous = nullptr;
    for (const Control* c : chain) {
        if (previous) {
            QWidget::setTabOrder(previous->widget(), c->widget());
        }
        previous = c;
    }
}

void Form::announce(const QString& text) {
    ensure_loaded();
    // A dialog is read with its description each time it opens; a window, which a screen
    // reader introduces by its caption only, speaks through its notification.
    const QString spoken =
        spoken_text(QString(text).replace(crlf, QStringLiteral("\n")).split(u'\n'));
    if (window_->property("dialog").toBool()) {
        window_->setAccessibleDescription(spoken);
        window_->announcer()->set_text(spoken);
    } else {
        window_->announcer()->announce(spoken);
    }
}

void Form::announce_once(const QString& text) {
    ensure_loaded();
    // Clearing the description keeps an earlier announce() text from being read again when the
    // dialog gets the focus back.
    window_->setAccessibleDescription(QString());
    window_->announcer()->announce(
        spoken_text(QString(text).replace(crlf, QStringLiteral("\n")).split(u'\n')));
}

QString Form::announcement() {
    ensure_loaded();
    return window_->announcer()->text();
}

void Form::apply_geometry() {
    // The resize and move this raises must not be taken as the user's, or rounded pixel values
    // would be written back over the exact twips fields.
    placing_ = true;
    const QSize size(to_pixels(width_), to_pixels(height_));
    if (window_->property("fixed_size").toBool()) {
        window_->setFixedSize(size);
    } else {
        window_->resize(size);
    }
    window_->move(to_pixels(left_), to_pixels(top_));
    placing_ = false;
}

void Form::window_resized(QSize pixels) {
    if (placing_ || phase_ == Phase::unloaded) {
        return;
    }
    // Only a dimension whose pixels differ from the stored value's conversion is overwritten, so a
    // twips width that rounds to the same pixels stays exactly as it was set.
    if (pixels.width() != to_pixels(width_)) {
        width_ = pixels.width() * twips_per_pixel();
    }
    if (pixels.height() != to_pixels(height_)) {
        height_ = pixels.height() * twips_per_pixel();
    }
    // Before the first show the fields follow the widget but on_resize() waits; show() calls it
    // then.
    if (shown_since_load_) {
        on_resize();
    }
}

void Form::window_moved(QPoint pixels) {
    if (placing_ || phase_ == Phase::unloaded) {
        return;
    }
    // The desktop framing a window moves it; a centred window then takes its place again.
    if (recentre_once_framed()) {
        return;
    }
    if (pixels.x() != to_pixels(left_)) {
        left_ = pixels.x() * twips_per_pixel();
    }
    if (pixels.y() != to_pixels(top_)) {
        top_ = pixels.y() * twips_per_pixel();
    }
}

void Form::keep_centred(double left_offset, double top_offset, const QMarginsF& frame) {
    centring_ = Centring{left_offset, top_offset, frame};
}

bool Form::recentre_once_framed() {
    // Nothing to do with no centring pending, while loading or unloading, while hidden, or while
    // the desktop's frame still equals the one the centring assumed.
    if (!centring_ || phase_ != Phase::loaded || !window_->isVisible() ||
        host_.frame_margins(*this) == centring_->frame) {
        return false;
    }
    // A maximised window has lost its frame to the desktop, not to a first framing: the
    // learner placed it, and it stays where it is.
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        centring_.reset();
        return false;
    }
    // Returns true so that window_moved() does not store the position the framing produced.
    host_.center_form(*this, centring_->left_offset, centring_->top_offset);
    return true;
}

double Form::left() {
    ensure_loaded();
    return left_;
}

double Form::top() {
    ensure_loaded();
    return top_;
}

double Form::width() {
    ensure_loaded();
    return width_;
}

double Form::height() {
    ensure_loaded();
    return height_;
}

void Form::set_left(double twips) {
    ensure_loaded();
    // A position set by code ends any pending recentring, as keep_centred() promises.
    centring_.reset();
    left_ = twips;
    apply_geometry();
}

void Form::set_top(double twips) {
    ensure_loaded();
    centring_.reset();
    top_ = twips;
    apply_geometry();
}

void Form::resize(double width, double height) {
    ensure_loaded();
    // Negative sizes clamp to zero: resize(-100, 300) stores a width of 0 and a height of 300.
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    apply_geometry();
    if (shown_since_load_) {
        on_resize();
    }
}

QString Form::caption() {
    ensure_loaded();
    return window_->windowTitle();
}

void Form::set_caption(const QString& caption) {
    ensure_loaded();
    window_->setWindowTitle(caption);
}

bool Form::visible() {
    ensure_loaded();
    return window_->isVisible();
}

void Form::show() {
    ensure_loaded();
    window_->show();
    // The offscreen platform has no window manager to raise or activate windows; elsewhere the
    // shown window comes to the front.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
        window_->activateWindow();
    }
    if (!shown_since_load_) {
        // The first showing raises the window's first resize.
        shown_since_load_ = true;
        on_resize();
    }
}

void Form::hide() {
    ensure_loaded();
    window_->hide();
    // Hiding may leave the user with no visible window, so the host looks again once this event is
    // done.
    host_.schedule_liveness_check();
}

void Form::set_busy(bool busy) {
    ensure_loaded();
    if (busy) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void Form::repaint() {
    ensure_loaded();
    // update() only schedules a paint for the next turn of the event loop.
    window_->update();
}

FormWindow* Form::window() {
    ensure_loaded();
    return window_;
}

const std::vector<Control*>& Form::controls() {
    ensure_loaded();
    return controls_;
}

Control* Form::control(const QString& name) {
    // Goes through controls(), so a lookup loads the window first; the first control registered
    // under the name wins, and nullptr means no control has it.
    for (Control* c : controls()) {
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}
