/*
 * Creates the Qt widget that shows each control kind, parented to the given widget so that the
 * parent owns it. A few kinds get settings here that make them look and behave as fixed-size form
 * controls. A timer gets no widget, so callers must allow for null.
 */
#include "forms/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/access.h"

QWidget* make_widget(ControlKind kind, QWidget* parent) {
    switch (kind) {
        case ControlKind::label: {
            auto* label = new QLabel(parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::text_box:
            return new TextBox(parent);
        case ControlKind::multi_line_text: {
            auto* box = new QPlainTextEdit(parent);
            // Tab moves focus on rather than typing a tab. With both scroll bars off, the box
            // keeps to its set size like the other controls.
            box->setTabChangesFocus(true);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return box;
        }
        case ControlKind::button:
            return new QPushButton(parent);
        case ControlKind::check_box:
            return new QCheckBox(parent);
        case ControlKind::option_button:
            return new QRadioButton(parent);
        case ControlKind::frame: {
            // A frame's line runs through the middle of its caption, and its controls are
            // placed from its top corner, caption included.
            auto* frame = new QGroupBox(parent);
            // The 7-pixel top margin leaves room for the title. Because the title is placed in
            // that margin, the border line runs through its middle, and the 2-pixel padding clears
            // the line around the text.
            frame->setStyleSheet(QStringLiteral(
                "QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
            return frame;
        }
        case ControlKind::list_box:
            return new ListBox(parent);
        case ControlKind::picture:
            return new PictureWidget(parent);
        case ControlKind::box: {
            auto* box = new QWidget(parent);
            // Without background filling, a plain QWidget paints nothing, and the box would not
            // show its palette colour.
            box->setAutoFillBackground(true);
            return box;
        }
        case ControlKind::line:
            return new LineWidget(parent);
        case ControlKind::scroll_bar:
            return new SpinnerBar(Qt::Vertical, parent);
        case ControlKind::timer:
            return nullptr;
    }
    // Reached only for a value outside the listed kinds; it returns null like a timer.
    return nullptr;
}
