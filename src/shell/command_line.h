#pragma once

#include <QString>
#include <QStringList>

// The program keeps no settings on its command line: it answers --help and --version, checks
// and writes bank files, and leaves every other option to Qt, which takes its own (-platform,
// -display, -style, ...) out of the arguments while the application starts.
enum class EarlyRequest { none, help, version, check_bank, export_bank, wrong };

// What is asked before the application starts, so that all of it works without a display:
// for the bank commands their format ("moodle" or "gift") and file, for a wrong command line
// the one line for standard error.
struct EarlyCommand {
    EarlyRequest request = EarlyRequest::none;
    QString format;
    QString file;
    QString message;
};
EarlyCommand early_request(int argc, const char* const argv[]);

QString help_text();
QString version_text();

// What is left once Qt has taken its own options: empty, or one line for standard error.
QString unknown_arguments_message(const QStringList& arguments);
