// What a control is to the keyboard and to a screen reader: its accessible name and
// description, how it takes the focus, and the events that run its handlers.

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>

#include "base/spoken.h"
#include "forms/access.h"
#include "forms/control.h"

void Control::set_accessible_name(const QString& name) {
    if (widget_) {
        widget_->setAccessibleName(name);
    }
}

void Control::set_description(const QString& description) {
    if (widget_) {
        widget_->setAccessibleDescription(description);
    }
}

void Control::describe_whole_text() {
    // A screen reader reads a multi-line box by its line at the caret; a text that is only
    // read is given whole as its description, so that all of it is heard.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
        set_description(box->isReadOnly() ? spoken_text(box->toPlainText().split(QLatin1Char('\n')))
                                          : QString());
    }
}

void Control::set_decoration() {
    if (widget_) {
        ::set_decoration(widget_);
    }
}

void Control::set_focus_by(Qt::FocusPolicy policy) {
    if (widget_) {
        widget_->setFocusPolicy(policy);
    }
}

void Control::set_caption_of(Control* value) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setBuddy(value->widget());
    }
}

void Control::focus() {
    if (widget_) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

bool Control::has_focus() const {
    return widget_ && widget_->window()->focusWidget() == widget_;
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    if (detached_) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize && watched != widget_ && has_caption()) {
        fit_caption();  // its window or frame
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched != widget_ &&
        kind_ == ControlKind::list_box) {
        if (on_double_click) {
            on_double_click();
        }
        return true;
    }
    if (watched == widget_) {
        if (event->type() == QEvent::FocusIn && on_focus) {
            on_focus();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (on_key && on_key(key)) {
                return true;
            }
            // Enter presses the button that has the focus, as Space does.
            auto* button = qobject_cast<QPushButton*>(widget_);
            if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                button->click();
                return true;
            }
        } else if (event->type() == QEvent::Shortcut) {
            // An access key acts when it is pressed: left to Qt, it would press the button a
            // moment later (a drawn click), and keys typed meanwhile would act first on the
            // window as it was. A key shared by two controls still only moves the focus.
            auto* button = qobject_cast<QAbstractButton*>(widget_);
            if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                button->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
