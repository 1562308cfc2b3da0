#include "setup/exhibit.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "base/numbers.h"
#include "program.h"

QString unreadable_file_message(const QString& file) {
    return QStringLiteral("The file \"%1\" cannot be opened.").arg(file);
}

void Exhibit::build() {
    design(10305, 5550, Border::sizable, QStringLiteral("Exhibit"));
    Text1_ = add(ControlKind::multi_line_text, QStringLiteral("Text1"), 120, 120, 10095, 4695);
    Text1_->set_scroll_bar(true);
    Text1_->set_read_only(true);
    Text1_->set_accessible_name(QStringLiteral("Exhibit text"));
    Command1_ = add(ControlKind::button, QStringLiteral("Command1"), 4080, 5040, 1935, 375,
                    QStringLiteral("close"));
    make_dialog(Command1_);
    // The exhibit can be read and scrolled but never holds the caret: Tab passes it by, and
    // the scrolling keys work while the close button has the focus.
    Text1_->set_focus_by(Qt::ClickFocus);
    window()->scrolled_by_keys = Text1_->as<QAbstractScrollArea>();
    Text1_->on_focus = [this] { Command1_->focus(); };
    Command1_->on_click = [this] { hide(); };
}

void Exhibit::show_file(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        program.message_box(unreadable_file_message(file), QStringLiteral("veltrixtest"));
        return;
    }
    show();
    program.center_form(*this);
    const QString text = exhibit_text(QTextStream(&in).readAll());
    Text1_->set_text(text);
    Command1_->focus();
    announce(text);
}

QString exhibit_text(const QString& contents) {
    // Files come from any system: CR LF, a lone LF and a lone CR each end a line.
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = contents.split(line_end);
    if (lines.back().isEmpty()) {
        lines.removeLast();  // the end of the last line, or an empty file
    }
    QString text;
    for (const QString& line : lines) {
        text += line + crlf;
    }
    return text;
}
