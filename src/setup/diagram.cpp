/*
 * Builds a resizable window with one picture control and a Close button that only hides it,
 * records its layout on load so later resizes can scale it, and shows a chosen picture file in it.
 */
#include "setup/diagram.h"

#include <QPixmap>

#include "program.h"
#include "setup/exhibit.h"

void Diagram::build() {
    design(10920, 7245, Border::sizable, QStringLiteral("Diagram"));
    Image1_ = add(ControlKind::picture, QStringLiteral("Image1"), 120, 120, 10695, 6495);
    Image1_->set_accessible_name(QStringLiteral("Diagram picture"));
    Control* close = add(ControlKind::button, QStringLiteral("Command1"), 4320, 6720, 2055, 375,
                         QStringLiteral("Close"));
    close->on_click = [this] { hide(); };
    make_dialog(close);
}

void Diagram::on_load() {
    program.center_form(*this);
    layout_ = record_layout(*this);
}

void Diagram::show_picture(const QString& file) {
    QPixmap picture;
    // The picture is loaded before anything is shown, so an unreadable file is reported while the
    // window stays exactly as it was.
    if (!picture.load(file)) {
        program.message_box(unreadable_file_message(file), QStringLiteral("veltrixtest"));
        return;
    }
    show();
    Image1_->set_picture(picture);
    Image1_->set_visible(true);
    repaint();
}
