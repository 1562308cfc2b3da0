/*
 * Asks a learner for a name and e-mail to join a class. ask fills the window from the class file
 * and the learner given before, runs it over the opener, then unloads it and returns whatever join
 * stored. join trims both boxes and checks them with learner_problem. A problem is reported and
 * the focus goes back to a box; otherwise the learner is kept and the window hides. Cancel only
 * hides, so given_ stays empty and the caller gets nothing.
 */
#include "setup/join_class.h"

#include <QUrl>

#include "program.h"

void JoinClass::build() {
    design(6600, 2790, Border::fixed_single, QStringLiteral("Join a Class"));
    c_.class_label = add(ControlKind::label, QStringLiteral("class_label"), 120, 120, 6360, 255);
    c_.class_label->set_font(QStringLiteral("MS Sans Serif"), 8.25, true);
    add(ControlKind::label, QStringLiteral("what_is_sent"), 120, 435, 6360, 510,
        QStringLiteral("From now on, the results of your tests are sent to your school's server "
                       "with this name and e-mail. Nothing else of yours is sent."));
    Control* name_label = add(ControlKind::label, QStringLiteral("name_label"), 120, 1110, 1455,
                              255, QStringLiteral("Your &name:"));
    c_.learner_name =
        add(ControlKind::text_box, QStringLiteral("learner_name"), 1680, 1065, 4800, 315);
    Control* email_label = add(ControlKind::label, QStringLiteral("email_label"), 120, 1545, 1455,
                               255, QStringLiteral("Your &e-mail:"));
    c_.learner_email =
        add(ControlKind::text_box, QStringLiteral("learner_email"), 1680, 1500, 4800, 315);
    name_label->set_caption_of(c_.learner_name);
    email_label->set_caption_of(c_.learner_email);
    c_.join = add(ControlKind::button, QStringLiteral("join"), 3480, 2220, 1455, 375,
                  QStringLiteral("&Join"));
    c_.Closeb = add(ControlKind::button, QStringLiteral("Closeb"), 5025, 2220, 1455, 375,
                    QStringLiteral("Cancel"));
    make_dialog(c_.Closeb);
    set_tab_chain({c_.learner_name, c_.learner_email, c_.join, c_.Closeb});
    c_.join->on_click = [this] { join(); };
    // Return in either box joins, as the button next to them would.
    for (Control* box : {c_.learner_name, c_.learner_email}) {
        // A true return marks the key as used; any other key returns false and keeps its usual
        // effect in the box.
        box->on_key = [this](int key) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter) {
                return false;
            }
            join();
            return true;
        };
    }
    c_.Closeb->on_click = [this] { hide(); };
}

void JoinClass::on_load() {
    program.center_form(*this);
}

std::optional<Learner> JoinClass::ask(const ClassFile& file, const Learner& before, Form& opener) {
    // Cleared first so that a cancelled ask returns nothing rather than a learner left over from
    // an earlier ask.
    given_.reset();
    load();
    c_.class_label->set_text(
        QStringLiteral("Class: %1 (%2)").arg(file.name, QUrl(file.endpoint).host()));
    c_.learner_name->set_text(before.name);
    c_.learner_email->set_text(before.email);
    c_.learner_name->focus();
    program.run_modal(*this, opener);
    unload();
    return given_;
}

void JoinClass::join() {
    const Learner learner{c_.learner_name->text().trimmed(), c_.learner_email->text().trimmed()};
    // The check runs on the trimmed texts, so a name of only blanks counts as empty.
    if (const QString why = learner_problem(learner); !why.isEmpty()) {
        // learner_problem's text gets a capital first letter and a full stop. The focus then goes
        // to the name box when the name is empty, and to the e-mail box otherwise.
        program.message_box(why.at(0).toUpper() + why.mid(1) + u'.',
                            QStringLiteral("Join a Class"));
        (learner.name.isEmpty() ? c_.learner_name : c_.learner_email)->focus();
        return;
    }
    given_ = learner;
    hide();
}
