/*
 * Builds the About dialog. about_text turns the product information into six labelled lines. build
 * lays out a fixed-pitch, read-only block, a line of thanks and a Close button. Each time the
 * dialog opens, on_load fills the block again, centres the dialog, moves focus to Close and
 * announces the same text.
 */
#include "shell/about.h"

#include "base/numbers.h"
#include "program.h"

QString about_text(const ProductInfo& info) {
    // Every label is padded to eleven characters, so in the fixed-pitch font all six values start
    // in the same column.
    const std::pair<const char*, const QString*> lines[] = {
        {"ProductID: ", &info.product_id},      {"Prod Name: ", &info.product_name},
        {"Version:   ", &info.product_version}, {"Price:     ", &info.product_price},
        {"Test Name: ", &info.test_title},      {"E-mail:    ", &info.contact_email},
    };
    QString text;
    for (const auto& [label, value] : lines) {
        text += QLatin1String(label) + *value + crlf;
    }
    return text;
}

void About::build() {
    design(4680, 3435, Border::fixed_dialog, QStringLiteral("About"));
    Text1_ = add(ControlKind::multi_line_text, QStringLiteral("Text1"), 120, 120, 4335, 2415);
    Text1_->set_font(QStringLiteral("Courier New"), 8.25, false);
    Text1_->set_accessible_name(QStringLiteral("Product information"));
    auto* text2 = add(ControlKind::text_box, QStringLiteral("Text2"), 120, 2520, 4335, 375,
                      QStringLiteral("Thanks for Using Our Software!"));
    text2->set_font(QStringLiteral("Courier New"), 8.25, false);
    text2->set_accessible_name(QStringLiteral("Thanks"));
    // Both boxes lose their border and take the window's background colour, so they read as
    // printed text rather than as fields.
    for (Control* box : {Text1_, text2}) {
        box->set_border(false);
        box->set_read_only(true);
        box->set_colours(window()->palette().color(QPalette::Window));
    }
    Command1_ = add(ControlKind::button, QStringLiteral("Command1"), 3240, 3000, 1215, 375,
                    QStringLiteral("Close"));
    make_dialog(Command1_);
    Text1_->set_focus_by(Qt::ClickFocus);
    // Text1 is left out of the tab chain, so the keyboard moves only between the line of thanks
    // and Close.
    set_tab_chain({text2, Command1_});

    // The information can be read but never holds the caret.
    Text1_->on_focus = [this] { Command1_->focus(); };
    Command1_->on_click = [this] { hide(); };
}

void About::on_load() {
    program.center_form(*this);
    // The block is filled on every load rather than once in build, so each opening shows the
    // program's current information.
    control(QStringLiteral("Text1"))->set_text(about_text(program.info));
    repaint();
    Command1_->focus();
    // Focus goes to Close and not to the block, so the information is announced instead of being
    // reached with the caret.
    announce(about_text(program.info));
}
