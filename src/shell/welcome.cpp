/*
 * Builds and runs the welcome screen that shows the test's title, author and terms. Loading it
 * clears the screens left from an earlier test, fills the product texts and shows the bank's name.
 * Agreeing fills the bank, sets the quiz length and hands over to the options screen. Its controls
 * are reached through ui(), which loads the form first. Because of that, show_bank_name checks
 * is_loaded before it touches them.
 */
#include "shell/welcome.h"

#include "base/numbers.h"
#include "program.h"
#include "shell/artwork.h"

namespace {

// Shown in the description box only for the built-in bank. A bank file gets bank_file_terms in its
// place. Lines end in CRLF.
const QString licence_text = QStringLiteral(
    "END-USER LICENSE AGREEMENT\r\n"
    "\r\n"
    "This practice test is licensed to you, not sold, for your own personal study.\r\n"
    "\r\n"
    "1. You may install and use it on the computers you use yourself.\r\n"
    "2. You may not copy, publish, resell or share its questions, answers or explanations, "
    "in whole or in part.\r\n"
    "3. The questions help you prepare for an examination; they are not the examination "
    "itself, and a good score here does not promise any result there.\r\n"
    "4. The test is provided as it is, without warranty of any kind. The authors are not "
    "liable for any loss arising from its use.\r\n"
    "5. If you find an error in a question, please tell us with the \"E-mail corrections to "
    "author\" button of the answer window.\r\n"
    "\r\n"
    "Pressing the agree button on this screen means that you accept these terms.");

// A bank file's questions are not the product's: neither its licence nor its author speak
// for them.
QString bank_file_terms(const QString& bank_name) {
    // %1 becomes the bank's name, so the terms name the file being asked.
    return QStringLiteral(
               "QUESTIONS FROM A BANK FILE\r\n"
               "\r\n"
               "This test asks the questions of the bank file %1. They were written by whoever "
               "made the file, not by the authors of this practice test, and the file's own "
               "terms apply to them; the file names no author.\r\n"
               "\r\n"
               "The program is provided as it is, without warranty of any kind.\r\n"
               "\r\n"
               "Pressing the agree button on this screen means that you accept these terms.")
        .arg(bank_name);
}

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

}  // namespace

void Welcome::build() {
    design(9195, 6045, Border::fixed_dialog, QStringLiteral("Welcome"));
    // Without auto-fill the white Window colour set below would not be painted behind the
    // controls.
    window()->setAutoFillBackground(true);
    QPalette palette = window()->palette();
    palette.setColor(QPalette::Window, white);
    window()->setPalette(palette);

    c_.Image1 = add(ControlKind::picture, QStringLiteral("Image1"), 120, 0, 9165, 3015);
    c_.Image1->set_picture(banner_picture());
    c_.Image1->set_decoration();
    add(ControlKind::label, QStringLiteral("Label2"), 120, 3120, 5775, 255,
        QStringLiteral("This practice test covers concepts that are necessary for:"));
    c_.test_name = add(ControlKind::text_box, QStringLiteral("test_name"), 240, 3360, 7575, 435,
                       QStringLiteral("Please Wait........"));
    c_.test_name->set_font(QStringLiteral("Arial"), 15.75, true);
    c_.test_name->set_accessible_name(QStringLiteral("Test name"));
    c_.About = add(ControlKind::button, QStringLiteral("About"), 8400, 3360, 735, 255,
                   QStringLiteral("About"));
    add(ControlKind::label, QStringLiteral("Label3"), 120, 3840, 5295, 255,
        QStringLiteral("This practice test is not sponsored or endorsed by the product vendor."));
    add(ControlKind::label, QStringLiteral("lblLabels(2)"), 1800, 4080, 855, 255,
        QStringLiteral("Written By"));
    c_.author_name2 =
        add(ControlKind::text_box, QStringLiteral("author_name2"), 2880, 4080, 2055, 195);
    c_.author_name2->set_accessible_name(QStringLiteral("Author's address"));
    c_.test_description = add(ControlKind::multi_line_text, QStringLiteral("test_description"), 120,
                              4320, 4695, 1605);
    c_.test_description->set_font(QStringLiteral("Arial"), 8.25, false);
    c_.test_description->set_scroll_bar(true);
    // Its text, the licence or a bank file's terms, comes with the bank's name on loading:
    // laid out once.
    c_.test_description->set_accessible_name(QStringLiteral("License agreement"));
    add(ControlKind::label, QStringLiteral("Label1"), 5400, 4800, 3735, 255,
        QStringLiteral("Do you agree to the license agreement to the left?"));
    c_.Start_Quiz = add(ControlKind::button, QStringLiteral("Start_Quiz"), 5040, 5280, 2175, 615,
                        QStringLiteral("I Agree"));
    c_.Start_Quiz->set_font(QStringLiteral("MS Sans Serif"), 12, true);
    c_.Command1 = add(ControlKind::button, QStringLiteral("Command1"), 7920, 5280, 1095, 615,
                      QStringLiteral("Exit"));
    c_.Command1->set_font(QStringLiteral("MS Sans Serif"), 12, true);

    // Runs after every add so that it reaches each control. Text boxes are made borderless and
    // read-only so they read as labels. Everything but the buttons and the picture is set to black
    // on white to match the window.
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::text_box || c->kind() == ControlKind::multi_line_text) {
            c->set_border(false);
            c->set_read_only(true);
        }
        if (c->kind() != ControlKind::button && c->kind() != ControlKind::picture) {
            c->set_colours(white, black);
        }
    }

    // This order is the welcome chain that the keyboard tests expect Tab to follow.
    set_tab_chain(
        {c_.test_name, c_.About, c_.author_name2, c_.test_description, c_.Start_Quiz, c_.Command1});

    c_.Start_Quiz->on_click = [this] { agree(); };
    // Exit closes the other windows before it ends the program.
    c_.Command1->on_click = [this] {
        program.shutdown_windows();
        program.end();
    };
    c_.About->on_click = [this] { program.about1.show(); };
}

void Welcome::on_load() {
    // Drops the results screen of any earlier test before the screen is prepared again.
    program.finalscore.unload();
    set_busy(true);
    // The window shows the bank's name only: its questions are filled on agreeing.
    program.fill_product_texts();
    program.quest.unload();
    // A product id whose text reads as 0 falls back to the product number.
    if (text_value(program.info.product_id) == 0) {
        program.info.product_id = program.info.product_number;
    }
    // The texts are set and painted before the window is centred and shown. The agree button gets
    // the focus only after the window is shown, so the window opens with I Agree under the focus.
    show_bank_name();
    repaint();
    set_busy(false);
    program.center_form(*this);
    show();
    focus_agree();
}

void Welcome::show_bank_name() {
    // Returns early because ui() would otherwise load the form. A call while the welcome screen is
    // unloaded must not bring it back.
    if (!is_loaded()) {
        return;
    }
    ui().test_name->set_text(program.bank_name());
    // When no bank file has been opened, the built-in bank is in use, with its own author and
    // licence.
    const bool built_in = !program.opened_bank;
    ui().author_name2->set_text(built_in ? program.info.author_email
                                         : QStringLiteral("not named in the file"));
    ui().test_description->set_text(built_in ? licence_text : bank_file_terms(program.bank_name()));
    set_caption(program.bank_name() + QStringLiteral("    --  Veltrix Test Engine 2.40"));
}

void Welcome::focus_agree() {
    ui().Start_Quiz->focus();
}

// Unloading the welcome screen takes down every other window of the test and clears the busy
// pointer before it unloads itself.
void Welcome::on_unload() {
    program.quest.unload();
    program.pick_a_quiz.unload();
    program.finalscore.unload();
    program.exhibit.unload();
    program.diagram.unload();
    program.platform.set_busy_pointer(false);
    unload();
}

void Welcome::agree() {
    // The bank must be filled before its question count is read. The length uses integer division,
    // so 803 questions give 200 per quiz.
    program.fill_bank();
    program.run.questions_per_quiz = program.bank.question_count / 4;
    // The options screen is hidden and loaded again before the test state is reset from the bank.
    // It is centred, shown and focused before the welcome screen hides.
    program.pick_a_quiz.hide();
    program.pick_a_quiz.load();
    reset_test_state(program.bank);
    program.center_form(program.pick_a_quiz);
    program.pick_a_quiz.show();
    program.pick_a_quiz.focus_start();
    hide();
}
