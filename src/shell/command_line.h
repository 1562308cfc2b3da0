#pragma once

#include <QString>
#include <QStringList>

// The program keeps no settings on its command line: it answers --help and --version, writes
// the learner's history out with --export-history, runs on a bank file with --bank, checks
// and writes bank files, and leaves
// Qt's own options (-platform, -display, -style, ...) to Qt, which takes them out of the
// arguments while the application starts. Anything else is a mistake.
enum class EarlyRequest { none, help, version, export_history, check_bank, export_bank, wrong };

// What is asked before the application starts, so that all of it works without a display:
// the file of --export-history (--export-history=FILE too) and of the bank commands, the
// bank format ("moodle" or "gift"), the bank file of --bank (--bank=FILE too; for the windows
// or for --export-bank), and for a wrong command line the one line for standard error.
struct EarlyCommand {
    EarlyRequest request = EarlyRequest::none;
    QString format;
    QString file;
    QString message;
    QString bank;
};
EarlyCommand early_request(int argc, const char* const argv[]);

QString help_text();
QString version_text();

// The first argument (after the program's name) that is neither ours nor one of Qt's own
// options or its value; a null text when there is none. Looked for before Qt starts, so that
// a mistyped option is reported the same way with or without a display.
QString first_unknown_argument(const QStringList& arguments);

// The arguments without --bank and its file.
QStringList without_bank_option(const QStringList& arguments);

// One line for standard error.
QString unknown_argument_message(const QString& argument);
