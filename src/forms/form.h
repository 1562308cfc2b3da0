#pragma once

#include <QMarginsF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "forms/control.h"
#include "forms/form_host.h"

class Announcer;
class FocusMark;
class Form;
class QAbstractButton;
class QAbstractScrollArea;

// The top-level widget of a loaded window. It hands closing, resizing and moving back to its
// form, so that the close box unloads the window and the form's twips geometry follows the user.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(Form& form);

    // Called once the controls are built: the focus mark goes on top of them.
    void controls_built();
    Announcer* announcer() const { return announcer_; }
    FocusMark* focus_mark() const { return focus_mark_; }

    // Keys that no control took: Escape presses this button (a dialog's Close) ...
    QPointer<QAbstractButton> escape_button;
    // ... and the arrows, Page Up, Page Down, Home and End scroll this text, which never keeps
    // the focus itself.
    QPointer<QAbstractScrollArea> scrolled_by_keys;

  signals:
    void hidden();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    Form& form_;
    Announcer* announcer_ = nullptr;
    FocusMark* focus_mark_ = nullptr;
};

// One window of the program. The instance lives as long as the program; its widget and
// controls exist only while it is loaded. Touching a property of an unloaded window loads it
// first, running its load step; unloading runs the unload step at once and is ignored for a
// window that is unloaded or still loading or unloading.
class Form {
  public:
    enum class Phase { unloaded, loading, loaded, unloading };
    enum class Border { fixed_dialog, fixed_single, sizable };

    Form(FormHost& host, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    Phase phase() const { return phase_; }
    bool is_loaded() const { return phase_ != Phase::unloaded; }

    void load();
    void unload();

    // Window geometry in twips, exactly as last set or as the user left it.
    double left();
    double top();
    double width();
    double height();
    void set_left(double twips);
    void set_top(double twips);
    void resize(double width, double height);

    // The window was centred with these offsets and frame; once its own frame turns out to
    // differ, it is centred again. Moving it by code ends that.
    void keep_centred(double left_offset, double top_offset, const QMarginsF& frame);

    QString caption();
    void set_caption(const QString& caption);
    bool visible();
    void show();
    void hide();
    void set_busy(bool busy);
    void repaint();

    // Tells the screen reader what has just appeared, without moving the focus: a window
    // speaks it once it is active, a dialog is read with it whenever it opens. The last such
    // text, for tests.
    void announce(const QString& text);
    // Speaks through the notification in a dialog too: heard once when the window is active,
    // and not read again with the dialog when it gets the focus back.
    void announce_once(const QString& text);
    QString announcement();

    // The loaded window's widget (for modal display and tests) and its controls in order.
    FormWindow* window();
    const std::vector<Control*>& controls();
    Control* control(const QString& name);

  protected:
    // Builds the controls at their design geometry; called at every load.
    virtual void build() = 0;
    virtual void on_load() {}
    virtual void on_unload() {}
    virtual void on_resize() {}

    // For build(): the window's look and its controls, registered in order.
    void design(double width, double height, Border border, const QString& caption);
    Control* add(ControlKind kind, const QString& name, double left, double top, double width,
                 double height, const QString& text = {}, Control* container = nullptr);
    Control* add_line(const QString& name, double x1, double y1, double x2, double y2);
    // A side window: a dialog to screen readers, closed by Escape through its close button.
    void make_dialog(Control* close_button);
    // The order in which Tab visits the controls; Shift+Tab runs it backwards.
    static void set_tab_chain(std::initializer_list<Control*> chain);

  private:
    friend class FormWindow;
    void ensure_loaded();
    void apply_geometry();
    void window_resized(QSize pixels);
    void window_moved(QPoint pixels);
    bool recentre_once_framed();

    FormHost& host_;
    QString name_;
    Phase phase_ = Phase::unloaded;
    FormWindow* window_ = nullptr;
    std::vector<Control*> controls_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool shown_since_load_ = false;
    bool placing_ = false;
    struct Centring {
        double left_offset, top_offset;
        QMarginsF frame;
    };
    std::optional<Centring> centring_;
};
