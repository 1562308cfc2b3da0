/*
 * Records each message box and modal form, lets the test's hook act while it is up, and afterwards
 * hides a form still shown.
 */
#include "scripted_platform.h"

#include "forms/form.h"

void ScriptedPlatform::message_box(const QString& text, const QString& title) {
    messages.push_back({text, title});
    if (on_message) {
        on_message(messages.back());
    }
}

void ScriptedPlatform::run_modal(Form& form) {
    modal_forms << form.name();
    form.show();
    if (on_modal) {
        on_modal(form);
    }
    if (form.is_loaded() && form.visible()) {
        form.hide();
    }
}
