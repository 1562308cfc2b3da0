// The class's commands on the command line, for the learner and for scripts.

#include "class/class_command.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "class/class_file.h"
#include "class/report.h"
#include "class/sender.h"
#include "history/store.h"

namespace {

// Prints the text and a line feed in the local encoding, then hands back the status, so callers
// can print and return in one statement.
int say(std::FILE* stream, const QString& text, int status) {
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
    return status;
}

// Status 2 marks a misused command line, unlike the 1 of a command that failed.
int wrong(const QString& text) {
    return say(
        stderr,
        QStringLiteral("veltrix-quiz: ") + text + QStringLiteral(" (see veltrix-quiz --help)"), 2);
}

// Asks the store for its version: true when it answered as an xAPI store.
bool store_answers(const ClassFile& file) {
    // Blocks in a local event loop until ask_store_about calls back; the callback records the
    // answer and quits the loop.
    QEventLoop loop;
    bool answered = false;
    ask_store_about(file, &loop, [&](bool ok) {
        answered = ok;
        loop.quit();
    });
    loop.exec();
    return answered;
}

// Every check runs before anything is kept, so a bad file or learner returns before
// keep_joined_class is reached; an unreachable store only prints a note and still exits 0.
int join(const QString& path, const Learner& learner) {
    const ClassFileReading reading = read_class_file(path);
    if (!reading.file) {
        return say(stderr, QStringLiteral("veltrix-quiz: ") + reading.error, 1);
    }
    if (const QString why = learner_problem(learner); !why.isEmpty()) {
        return say(stderr, QStringLiteral("veltrix-quiz: ") + why, 1);
    }
    const JoinedClass joined{*reading.file, learner};
    if (const QString why = keep_joined_class(default_class_folder(), joined); !why.isEmpty()) {
        return say(stderr, QStringLiteral("veltrix-quiz: ") + why, 1);
    }
    say(stdout,
        QStringLiteral("Joined the class %1 as %2 <%3>.")
            .arg(joined.file.name, learner.name.trimmed(), learner.email.trimmed()),
        0);
    if (!store_answers(joined.file)) {
        say(stdout,
            QStringLiteral("The school's server does not answer now; your results wait on this "
                           "computer until it does."),
            0);
    }
    return 0;
}

int send_results() {
    const std::optional<JoinedClass> joined = joined_class(default_class_folder());
    if (!joined) {
        return say(stderr, QStringLiteral("veltrix-quiz: no class joined (see --join-class)"), 1);
    }
    OutboxSender sender(*joined, default_history_file());
    sender.give_up_after = 3;
    sender.first_delay_ms = 500;
    QEventLoop loop;
    QObject::connect(&sender, &OutboxSender::done, &loop, &QEventLoop::quit);
    // Queued with a zero delay, so send_now runs only once loop.exec is running and its done
    // signal cannot arrive before the loop listens.
    QTimer::singleShot(0, &sender, &OutboxSender::send_now);
    loop.exec();
    const OutboxCounts counts = sender.counts();
    say(stdout,
        QStringLiteral("%1 results sent, %2 waiting")
            .arg(sender.sent_this_run())
            .arg(counts.waiting),
        0);
    // Success needs both an empty outbox and no recorded problem; otherwise the problem text goes
    // to standard error with status 1.
    if (counts.waiting == 0 && sender.problem() == SendProblem::none) {
        return 0;
    }
    return say(stderr, QStringLiteral("veltrix-quiz: ") + sender.problem_text(), 1);
}

}  // namespace

std::optional<int> class_command(int argc, char* argv[]) {
    QString join_file, name, email, report, bank_file;
    bool joining = false, leaving = false, sending = false, reporting = false;
    bool any = false;
    // Unknown arguments are skipped; they still count in argc, so the count check below rejects
    // them beside a class command.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        QString* value = nullptr;
        if (std::strcmp(a, "--join-class") == 0) {
            value = &join_file;
            joining = true;
        } else if (std::strcmp(a, "--name") == 0) {
            value = &name;
        } else if (std::strcmp(a, "--email") == 0) {
            value = &email;
        } else if (std::strcmp(a, "--class-report") == 0) {
            value = &report;
            reporting = true;
        } else if (std::strcmp(a, "--bank") == 0 && i + 1 < argc) {
            // The bank of a report; without a class command, the windows' bank.
            bank_file = QString::fromLocal8Bit(argv[++i]);
            // Leaving the any flag unset means --bank on its own still yields nothing, leaving the
            // command line to the rest of the program.
            continue;
        } else if (std::strcmp(a, "--leave-class") == 0) {
            leaving = true;
        } else if (std::strcmp(a, "--send-results") == 0) {
            sending = true;
        } else {
            continue;
        }
        any = true;
        if (value) {
            // A value option at the end of the line is a misuse, status 2.
            if (i + 1 >= argc) {
                return wrong(QStringLiteral("%1 needs a value").arg(QString::fromLatin1(a)));
            }
            *value = QString::fromLocal8Bit(argv[++i]);
        }
    }
    if (!any) {
        return std::nullopt;
    }
    // Each command stands alone, with nothing else on the line.
    const int commands = int(joining) + int(leaving) + int(sending) + int(reporting);
    // Arguments each command must have after the program name: --join-class FILE --name NAME
    // --email EMAIL is 6, --class-report FILE is 2, or 4 with --bank BANK, the others 1; a
    // repeated option or anything extra breaks the count.
    const int expected = 1 + (joining ? 5 : reporting ? (bank_file.isEmpty() ? 1 : 3) : 0);
    if (commands != 1 || argc - 1 != expected) {
        return wrong(
            QStringLiteral("use --join-class FILE --name NAME --email EMAIL, "
                           "--leave-class, --send-results or --class-report FILE [--bank BANK] "
                           "alone"));
    }
    // The application object is made only once the line is accepted; the event loops and network
    // requests below need it.
    QCoreApplication app(argc, argv);
    if (joining) {
        return join(join_file, {name, email});
    }
    if (leaving) {
        // Finding no class to leave still exits 0, with its own message.
        return leave_class(default_class_folder())
                   ? say(stdout,
                         QStringLiteral(
                             "Left the class; results not yet sent stay on this computer."),
                         0)
                   : say(stdout, QStringLiteral("No class was joined."), 0);
    }
    if (sending) {
        return send_results();
    }
    // Only reporting is left once exactly one command was counted.
    return class_report_command(report, bank_file);
}
