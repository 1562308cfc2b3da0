/*
 * Answers everything the command line can ask without windows, in a fixed order: class commands,
 * then the requests early_request recognises, then a check for unknown arguments, and last the
 * reading of --bank's file. Each answer becomes an exit status, and only when none applies does
 * the caller go on to open its windows.
 */
#include "shell/early.h"

#include <QCoreApplication>
#include <cstdio>

#include "bank/bank_command.h"
#include "class/class_command.h"
#include "forms/platform.h"
#include "history/store.h"
#include "shell/command_line.h"

int print(std::FILE* stream, const QString& text, int status) {
    // The text is written in the local eight-bit encoding, the same one the arguments are read in.
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

std::optional<int> answer_before_windows(int argc, char* argv[], std::optional<OpenedBank>& bank) {
    // Class commands see the arguments untouched, and any status they return ends the program
    // before the other requests are looked at.
    if (const std::optional<int> status = class_command(argc, argv)) {
        return status;
    }
    const EarlyCommand command = early_request(argc, argv);
    switch (command.request) {
        case EarlyRequest::help:
            return print(stdout, help_text(), 0);
        case EarlyRequest::version:
            return print(stdout, version_text(), 0);
        case EarlyRequest::export_history: {
            // No window: the database driver needs only the core application.
            QCoreApplication app(argc, argv);
            const QString why = export_history(default_history_file(), command.file);
            return why.isEmpty() ? 0
                                 : print(stderr, QStringLiteral("veltrix-quiz: ") + why + u'\n', 1);
        }
        case EarlyRequest::check_bank:
            return check_bank_command(command.file);
        case EarlyRequest::export_bank:
            return export_bank_command(command.format, command.file, command.bank);
        case EarlyRequest::wrong:
            // Status 2 marks a wrong command line, as with an unknown argument below; a failed
            // history export gives 1.
            return print(stderr, command.message, 2);
        case EarlyRequest::none:
            break;
    }
    // Before Qt starts, so that a mistake is reported alike with or without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // --bank and its file are taken out first, since otherwise the file name would be reported as
    // unknown.
    if (const QString unknown = first_unknown_argument(without_bank_option(arguments));
        !unknown.isNull()) {
        return print(stderr, unknown_argument_message(unknown), 2);
    }
    if (!command.bank.isEmpty()) {
        // emplace gives the command a fresh OpenedBank to fill; a nonzero status ends the program
        // and no windows open.
        if (const int status =
                open_bank_command(command.bank, default_cache_folder(), bank.emplace());
            status != 0) {
            return status;
        }
    }
    return std::nullopt;
}
