#include "grading/theanswer.h"

#include <QAbstractScrollArea>

#include "grading/rules.h"
#include "program.h"

void TheAnswer::build() {
    design(9450, 5880, Border::sizable, QStringLiteral("The Answer"));
    const QString courier = QStringLiteral("Courier New");
    Text1_ = add(ControlKind::multi_line_text, QStringLiteral("Text1"), 120, 0, 9255, 5175,
                 QStringLiteral("Text1"));
    Text1_->set_font(courier, 9, false);
    Text1_->set_scroll_bar(true);
    Text1_->set_read_only(true);
    Text1_->set_accessible_name(QStringLiteral("The answer"));
    Control* mail = add(ControlKind::button, QStringLiteral("Command1"), 120, 5280, 3615, 375,
                        QStringLiteral("E-mail corrections to author"));
    mail->set_font(courier, 8.25, false);
    Closeb_ = add(ControlKind::button, QStringLiteral("Closeb"), 7320, 5280, 2055, 495,
                  QStringLiteral("Close"));
    Closeb_->set_font(QStringLiteral("MS Sans Serif"), 8.25, true);
    make_dialog(Closeb_);
    // The text hands the focus on, so Tab passes it by and the keys that scroll it work
    // while Close has the focus.
    Text1_->set_focus_by(Qt::ClickFocus);
    window()->scrolled_by_keys = Text1_->as<QAbstractScrollArea>();

    // The text is read and scrolled, never edited: Enter or Space closes the window.
    Text1_->on_focus = [this] { Closeb_->focus(); };
    Closeb_->on_click = [this] { hide(); };
    mail->on_click = [this] {
        const ProductInfo& info = program.info;
        // The built-in author answers for the built-in questions only.
        if (program.opened_bank) {
            program.message_box(no_author_message(program.bank_name()), info.product_name);
            return;
        }
        const int question_id = program.run.current_question.question_id;
        if (!program.platform.open_url(corrections_link(info.author_email, question_id,
                                                        info.test_title, info.product_id))) {
            program.message_box(
                no_mail_program_message(
                    info.author_email,
                    corrections_subject(question_id, info.test_title, info.product_id)),
                info.product_name);
        }
    };
}

void TheAnswer::on_load() {
    layout_ = record_layout(*this);
    program.center_form(*this);
    Closeb_->focus();
}

void TheAnswer::set_text(const QString& text) {
    load();
    Text1_->set_text(text);
}

QString TheAnswer::text() {
    load();
    return Text1_->text();
}
