// The options screen's line of the class: which class the results go to and how far they
// got, joining one from a teacher's class file and leaving it.

#include <QFileInfo>

#include "class/sender.h"
#include "program.h"
#include "setup/pick_a_quiz.h"

void PickAQuiz::build_class_row() {
    c_.class_label = add(ControlKind::label, QStringLiteral("class_label"), 120, 4530, 4935, 255);
    // Letting the label take Tab focus makes the status line reachable from the keyboard.
    c_.class_label->set_focus_by(Qt::TabFocus);
    c_.join_class = add(ControlKind::button, QStringLiteral("join_class"), 5160, 4470, 1335, 375,
                        QStringLiteral("&Join a Class…"));
    c_.leave_class = add(ControlKind::button, QStringLiteral("leave_class"), 6600, 4470, 1380, 375,
                         QStringLiteral("&Leave the Class"));
    c_.join_class->on_click = [this] { join_class(); };
    c_.leave_class->on_click = [this] { leave_the_class(); };
}

void PickAQuiz::show_class() {
    if (!is_loaded()) {
        return;
    }
    const std::optional<JoinedClass>& joined = program.joined_class;
    OutboxSender* sender = program.class_sender.get();
    // Leaving is offered only while a class is joined.
    c_.leave_class->widget()->setEnabled(joined.has_value());
    if (!joined) {
        c_.class_label->set_text(QStringLiteral("Class: none, your results stay here"));
        return;
    }
    // A joined class without a sender has nowhere to send results, and the line says so.
    if (!sender) {
        c_.class_label->set_text(
            QStringLiteral("Class: %1 — no history is kept, so nothing is sent")
                .arg(joined->file.name));
        return;
    }
    // watched_sender_ keeps repeated calls from connecting the same sender again; the label's
    // widget is the context, so the connection ends when that widget is destroyed.
    if (sender != watched_sender_) {
        watched_sender_ = sender;
        QObject::connect(sender, &OutboxSender::changed, c_.class_label->widget(),
                         [this] { show_class(); });
    }
    const OutboxCounts counts = sender->counts();
    const SendProblem problem = sender->problem();
    QString line = class_status_line(joined->file.name, counts, problem);
    // The silent-store wording replaces the status only while nothing waits and no problem is
    // known, so real counts and problems still show.
    if (store_silent_ && counts.waiting == 0 && problem == SendProblem::none) {
        line = QStringLiteral("Class: %1 — joined; the school's server does not answer yet")
                   .arg(joined->file.name);
    }
    c_.class_label->set_text(line);
    // A refused key or a refused result is told once a run, when the learner is here to read
    // it; the line keeps saying it.
    if ((problem == SendProblem::key_refused || problem == SendProblem::rejected) &&
        !told_class_problem_ && visible()) {
        told_class_problem_ = true;
        program.message_box(
            problem == SendProblem::key_refused
                ? QStringLiteral("The school's server refused the class's key, so your results "
                                 "are not sent. They stay on this computer: ask your teacher "
                                 "for a new class file and join the class again.")
                : QStringLiteral("The school's server refused a result: %1. It stays on this "
                                 "computer; tell your teacher.")
                      .arg(counts.last_rejection),
            QStringLiteral("veltrixtest"));
    }
}

void PickAQuiz::join_class() {
    const QString path = program.platform.open_file_name(
        QStringLiteral("Join a Class"),
        QStringLiteral("Class files (*.ini *.class);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    const ClassFileReading reading = read_class_file(path);
    if (!reading.file) {
        program.message_box(QStringLiteral("This is not a class file: ") + reading.error,
                            QStringLiteral("Join a Class"));
        return;
    }
    // The learner already joined, if any, is offered as the starting answer; join_class.ask gives
    // nothing when the learner cancels.
    const Learner before = program.joined_class ? program.joined_class->learner : Learner{};
    const std::optional<Learner> learner = program.join_class.ask(*reading.file, before, *this);
    if (!learner) {
        return;
    }
    const JoinedClass joined{*reading.file, *learner};
    const QString folder = program.platform.class_folder();
    // An empty reason means the class was kept; without a configuration folder it cannot be kept
    // at all.
    const QString why = folder.isEmpty() ? QStringLiteral("no configuration folder")
                                         : keep_joined_class(folder, joined);
    if (!why.isEmpty()) {
        program.message_box(QStringLiteral("The class could not be kept: %1.").arg(why),
                            QStringLiteral("Join a Class"));
        return;
    }
    // A new class starts with no silent store and no problem told.
    store_silent_ = false;
    told_class_problem_ = false;
    program.use_class(joined);
    show_class();
    // Offline first: the class is joined whether or not its store answers now.
    ask_store_about(joined.file, c_.class_label->widget(), [this](bool answered) {
        store_silent_ = !answered;
        show_class();
    });
}

void PickAQuiz::leave_the_class() {
    if (!program.joined_class) {
        return;
    }
    if (!program.platform.confirm(
            QStringLiteral("Leave the class %1? Results not yet sent stay on this computer.")
                .arg(program.joined_class->file.name),
            QStringLiteral("veltrixtest"), QStringLiteral("Leave the Class"),
            QStringLiteral("Stay"))) {
        return;
    }
    // The saved class is removed first, then the program stops using it.
    leave_class(program.platform.class_folder());
    program.use_class(std::nullopt);
    // Forgetting the sender lets show_class connect to whichever sender a later join brings.
    watched_sender_ = nullptr;
    show_class();
    // Focus goes to Join, the button still enabled once Leave is disabled.
    c_.join_class->focus();
}
