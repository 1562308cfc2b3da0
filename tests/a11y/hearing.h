#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "forms/access.h"

// What a screen reader hears, as far as the program decides it: the object it finds under the
// focus (asked through the accessible interfaces, from the window down, as a reader asks when
// it is told the focus moved), and the texts spoken on their own: a window's notification each
// time it shows, and a dialog's description each time the dialog becomes the active window.
class Hearing : public QObject {
  public:
    struct Focus {
        QAccessible::Role role;
        QString name;
        QString description;
        QString parent;  // the name of what holds it: the list of a list entry
    };

    Hearing() { qApp->installEventFilter(this); }
    ~Hearing() override { qApp->removeEventFilter(this); }
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;

    // The object under the focus in the active window once the step's posted events are done.
    static Focus focus() {
        settle();
        QWidget* window = QApplication::activeWindow();
        QAccessibleInterface* object =
            window ? QAccessible::queryAccessibleInterface(window) : nullptr;
        for (int depth = 0; object && depth < 8; ++depth) {
            QAccessibleInterface* inner = object->focusChild();
            if (!inner || inner == object) {
                break;
            }
            object = inner;
        }
        if (!object) {
            return {};
        }
        QAccessibleInterface* parent = object->parent();
        return {object->role(), object->text(QAccessible::Name),
                object->text(QAccessible::Description),
                parent ? parent->text(QAccessible::Name) : QString()};
    }
    // What was said since the last call.
    QStringList said() {
        settle();
        return std::exchange(said_, {});
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* announcer = qobject_cast<Announcer*>(watched)) {
                said_ << announcer->text();
            }
        } else if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window);
            if (window->isWindow() && view && view->role() == QAccessible::Dialog) {
                said_ << loose_labels(view);
                if (!view->text(QAccessible::Description).isEmpty()) {
                    said_ << view->text(QAccessible::Description);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // A reader opening a dialog reads its labels of three words or more that label nothing
    // and are labelled by nothing.
    static QStringList loose_labels(QAccessibleInterface* dialog) {
        QStringList labels;
        for (int i = 0; i < dialog->childCount(); ++i) {
            QAccessibleInterface* child = dialog->child(i);
            if (!child || child->state().invisible || child->role() != QAccessible::StaticText ||
                !child->relations().isEmpty()) {
                continue;
            }
            const QString text = child->text(QAccessible::Name);
            if (text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
                labels << text;
            }
        }
        return labels;
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    QStringList said_;
};
