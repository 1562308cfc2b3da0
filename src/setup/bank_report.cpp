#include "setup/bank_report.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "program.h"

QString report_entry(const QString& line, const QString& file) {
    const QString prefix = file + QLatin1Char(':');
    return line.startsWith(prefix) ? line.mid(prefix.size()) : line;
}

QString bank_verdict(int usable) {
    if (usable <= 0) {
        return QStringLiteral(
            "None of its questions can be used: go back and choose another file.");
    }
    if (usable == 1) {
        return QStringLiteral("Take tests from the one question that can be used, or go back.");
    }
    return QStringLiteral("Take tests from the %1 questions that can be used, or go back.")
        .arg(usable);
}

void BankReport::build() {
    design(9600, 6000, Border::fixed_single, QStringLiteral("Open Bank"));
    c_.file_name = add(ControlKind::label, QStringLiteral("file_name"), 120, 120, 9360, 375);
    c_.file_name->set_font(QStringLiteral("MS Sans Serif"), 12, false);
    c_.summary = add(ControlKind::label, QStringLiteral("summary"), 120, 600, 9360, 255);
    c_.summary->set_font(QStringLiteral("MS Sans Serif"), 8.25, true);
    c_.summary->set_focus_by(Qt::TabFocus);
    c_.verdict = add(ControlKind::label, QStringLiteral("verdict"), 120, 900, 9360, 255);
    // The file's name and the check's words are shown as they are, never as markup.
    for (Control* label : {c_.file_name, c_.summary, c_.verdict}) {
        label->as<QLabel>()->setTextFormat(Qt::PlainText);
    }
    Control* report_label =
        add(ControlKind::label, QStringLiteral("report_label"), 120, 1320, 9360, 255,
            QStringLiteral("Questions skipped or changed, by their line in the file:"));
    c_.report = add(ControlKind::list_box, QStringLiteral("report"), 120, 1575, 9360, 3645);
    c_.report->set_accessible_name(QStringLiteral("Check report"));
    // A line longer than the list wraps, so that its reason is seen without scrolling.
    auto* list = c_.report->as<QListWidget>();
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(true);
    // A file of many thousand questions is reported at once and laid out a batch at a time,
    // while the window already answers.
    list->setLayoutMode(QListView::Batched);
    c_.use = add(ControlKind::button, QStringLiteral("use_bank"), 5160, 5400, 2520, 375,
                 QStringLiteral("&Use These Questions"));
    c_.go_back = add(ControlKind::button, QStringLiteral("go_back"), 7800, 5400, 1680, 375,
                     QStringLiteral("Go &Back"));
    make_dialog(c_.go_back);
    // The summary and the verdict are said with the window when it opens; tied to what they
    // speak of, they are not read a second time as loose labels of the dialog.
    report_label->set_caption_of(c_.report);
    c_.summary->set_caption_of(c_.verdict);
    set_tab_chain({c_.summary, c_.report, c_.use, c_.go_back});

    c_.use->on_click = [this] {
        chosen_ = true;
        hide();
    };
    c_.go_back->on_click = [this] { hide(); };
    c_.summary->on_key = [this](int key) { return press_default(key); };
    c_.report->on_key = [this](int key) { return press_default(key); };
}

bool BankReport::press_default(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    (c_.use->widget()->isEnabled() ? c_.use : c_.go_back)->as<QPushButton>()->click();
    return true;
}

bool BankReport::ask(const QString& file, const QString& summary, const QStringList& lines,
                     int usable, Form& opener) {
    load();
    chosen_ = false;
    const QFileInfo info(file);
    const QString name = info.fileName().isEmpty() ? file : info.fileName();
    const QString path = QDir::toNativeSeparators(info.absoluteFilePath());
    // A name too long for the heading loses its middle; the whole of it and the folder it is
    // in are read out and shown as the tip.
    const QWidget* heading = c_.file_name->widget();
    // Its own title, apart from the file dialog that opened it.
    set_caption(QStringLiteral("Check of ") + name);
    c_.file_name->set_text(
        QFontMetrics(heading->font()).elidedText(name, Qt::ElideMiddle, heading->width() - 2));
    c_.file_name->set_accessible_name(name);
    c_.file_name->set_description(path);
    c_.file_name->widget()->setToolTip(path);
    c_.summary->set_text(summary);
    const QString verdict = bank_verdict(usable);
    c_.verdict->set_text(verdict);

    auto* list = c_.report->as<QListWidget>();
    list->clear();
    if (lines.isEmpty()) {
        list->addItem(usable > 0 ? QStringLiteral("Every question can be used.")
                                 : QStringLiteral("The file holds no questions."));
    } else {
        // The heading names the file: each line gives its line number and what was found.
        QStringList entries;
        entries.reserve(lines.size());
        for (const QString& line : lines) {
            entries << report_entry(line, file);
        }
        list->addItems(entries);
    }
    list->setCurrentRow(0);

    // Return takes the questions; with none to take, it goes back.
    c_.use->widget()->setEnabled(usable > 0);
    Control* choice = usable > 0 ? c_.use : c_.go_back;
    choice->as<QPushButton>()->setDefault(true);
    program.center_form(*this);
    choice->focus();
    announce(QStringList{summary, verdict}.join(QLatin1Char('\n')));
    program.run_modal(*this, opener);
    unload();
    return chosen_;
}
