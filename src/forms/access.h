#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <functional>

// What keeps the program usable with the keyboard alone and with a screen reader: the
// widgets that behave better than Qt's defaults for our windows, the accessible interfaces
// that tell screen readers what a window and a control really are, a visible focus mark and
// a way to speak what appears on screen.

// Puts the program's accessible interfaces in front of Qt's own. Called before any window
// is built; calling it again does nothing.
void install_accessibility();

// Makes sure the widget is described by the program's own interface, even when a screen
// reader asked for one while the widget was still being built.
void refresh_accessible(QWidget* widget);

// A widget a screen reader should not see: pictures, dividers, bars that repeat a number.
void set_decoration(QWidget* widget, bool decoration = true);
bool is_decoration(const QWidget* widget);

// A one-line text box. A read-only one is read, not edited: tabbing into it leaves the text
// unselected, so a screen reader reads it once and nothing can be overwritten.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A list box without type-ahead: every entry of the results list begins with a blank, so
// Space would otherwise jump to the next entry instead of selecting the current one. A list
// reached by keys always has an entry under the focus, and the screen reader hears it.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent);
    void keyboardSearch(const QString&) override {}

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void tell_current_entry();
    bool entering_ = false;
};

// A scroll bar used as a spinner. It reports to screen readers the number the spinner stands
// for (given by its window), not its own position.
class SpinnerBar : public QScrollBar {
    Q_OBJECT
  public:
    SpinnerBar(Qt::Orientation orientation, QWidget* parent);

    std::function<double()> shown_value;
    double minimum_shown = 0;
    double maximum_shown = 0;
};

// Speaks a short text to the screen reader without moving the focus: a notification object
// that is shown afresh with every text. It waits until its window is the active one, and
// speaks after the window's focus has been announced, so the two never cut each other off.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
    const QString& text() const { return text_; }
    void set_text(const QString& text) { text_ = text; }
    // The window became active: a waiting text is spoken now.
    void window_activated();

  private:
    void speak();

    QString text_;
    bool waiting_ = false;
};

// Draws a frame round the window's focused control from the moment the window opens, for
// every kind of control (Qt's own mark appears only after the first Tab, and never on labels
// or frameless text boxes).
class FocusMark : public QWidget {
    Q_OBJECT
  public:
    explicit FocusMark(QWidget* window);
    QRect marked_rect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect painted_;  // the mark as last painted
};
