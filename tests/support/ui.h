#pragma once

#include <QtTest>
#include <stdexcept>

#include "program.h"

// A window's control by name; a missing one fails the test at once with its name.
inline Control* control_of(Form& form, const QString& name) {
    Control* c = form.control(name);
    if (!c) {
        throw std::runtime_error(
            QStringLiteral("%1 has no control %2").arg(form.name(), name).toStdString());
    }
    return c;
}

// Clicks a control as the user does.
inline void click(Form& form, const QString& name) {
    QTest::mouseClick(control_of(form, name)->widget(), Qt::LeftButton);
}

// The names of the program's windows that are loaded, in shutdown order.
inline QStringList loaded_windows(Program& program) {
    QStringList names;
    for (Form* form : program.forms()) {
        if (form->is_loaded()) {
            names << form->name();
        }
    }
    return names;
}
