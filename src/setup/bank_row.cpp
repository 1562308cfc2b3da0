// The options screen's line of the bank: which bank the quizzes come from, and opening a bank
// file, read in the background while the window waits, and checked before it is used.

#include <QEventLoop>
#include <QFutureWatcher>
#include <QListWidget>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "bank/bank_file.h"
#include "program.h"
#include "setup/pick_a_quiz.h"

void PickAQuiz::show_bank() {
    if (!is_loaded()) {
        return;
    }
    const QuestionBank& bank = program.bank;
    const bool built_in = bank.is_built_in();
    for (int q = 1; q <= 4; ++q) {
        c_.which_quiz[std::size_t(q)]->set_visible(built_in);
    }
    auto* list = c_.quiz_list->as<QListWidget>();
    list->clear();
    for (int q = 1; !built_in && q <= bank.quiz_count(); ++q) {
        const int size = bank.quiz_place(q).size;
        list->addItem(QStringLiteral("%1 (%2 question%3)")
                          .arg(bank.quiz_names.at(q - 1))
                          .arg(size)
                          .arg(size == 1 ? "" : "s"));
    }
    list->setCurrentRow(0);
    c_.quiz_list->set_visible(!built_in);
    c_.built_in_bank->widget()->setEnabled(!built_in);
    const QString name = built_in ? QStringLiteral("Bank: %1 (built in)").arg(program.bank_name())
                                  : QStringLiteral("Bank: %1").arg(program.bank_name());
    c_.bank_label->set_text(name);
    c_.open_bank->set_description(name);
    set_caption(built_in ? QStringLiteral("Start the QUIZ")
                         : QStringLiteral("Start the QUIZ - ") + program.bank_name());
    refresh_missed();
}

void PickAQuiz::open_bank() {
    if (cancel_reading_) {
        return cancel_reading_();  // the button reads Cancel while a file is read
    }
    Platform& platform = program.platform;
    const QString file =
        platform.open_file_name(QStringLiteral("Open Bank"),
                                QStringLiteral("Bank files (*.xml *.gift *.txt);;All files (*)"));
    if (file.isEmpty()) {
        return;
    }
    std::optional<BankReading> read = read_in_background(file, platform.cache_folder());
    if (!read) {
        return;  // cancelled: the bank in use stays
    }
    BankReading reading = std::move(*read);
    if (!reading.error.isEmpty()) {
        program.message_box(QStringLiteral("The bank could not be opened: ") + reading.error,
                            QStringLiteral("veltrixtest"));
        return;
    }
    // The check first: the learner goes on with what can be used, or goes back.
    if (!program.bank_report.ask(file, bank_summary(reading), report_lines(reading),
                                 reading.bank.question_count(), *this)) {
        return;
    }
    program.use_bank(opened_bank(file, std::move(reading)));
    focus_start();
}

std::optional<BankReading> PickAQuiz::read_in_background(const QString& file,
                                                         const QString& cache_folder) {
    QEventLoop loop;
    QFutureWatcher<BankReading> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The readers are pure functions of the file: a cancelled reading runs on to its end (in
    // time linear in the file) and is dropped.
    watcher.setFuture(QtConcurrent::run([file, cache_folder] {
        BankReading reading = read_bank_file(file);
        if (reading.error.isEmpty()) {
            keep_pictures_for_use(reading, cache_folder);
        }
        return reading;
    }));
    // Meanwhile Open Bank is the Cancel button and nothing else of the window takes input,
    // so that no test starts on a bank about to be replaced.
    std::vector<QWidget*> waiting;
    for (Control* control : controls()) {
        QWidget* widget = control->widget();
        if (control != c_.open_bank && widget->isEnabled()) {
            widget->setEnabled(false);
            waiting.push_back(widget);
        }
    }
    const QString caption = c_.open_bank->text();
    c_.open_bank->set_text(QStringLiteral("&Cancel"));
    set_busy(true);
    QPointer<QWidget> window = c_.open_bank->widget();
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    cancel_reading_ = [&loop] { loop.exit(1); };
    const bool cancelled = loop.exec() != 0;
    cancel_reading_ = nullptr;
    if (window.isNull()) {
        return std::nullopt;  // the window was closed meanwhile
    }
    set_busy(false);
    c_.open_bank->set_text(caption);
    for (QWidget* widget : waiting) {
        widget->setEnabled(true);
    }
    if (cancelled || !watcher.isFinished()) {
        return std::nullopt;
    }
    return watcher.result();
}
