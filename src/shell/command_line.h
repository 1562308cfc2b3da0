#pragma once

#include <QString>
#include <QStringList>

// The program keeps no settings on its command line: it answers --help and --version, writes
// the learner's history out with --export-history, and leaves Qt's own options (-platform,
// -display, -style, ...) to Qt, which takes them out of the arguments while the application
// starts. Anything else is a mistake.
enum class EarlyRequest { none, help, version, export_history, missing_file };

// Looked for before the application starts, so that these work without a display. For
// --export-history FILE (or --export-history=FILE), `file` is set to FILE.
EarlyRequest early_request(int argc, const char* const argv[], QString* file = nullptr);

QString help_text();
QString version_text();

// The first argument (after the program's name) that is neither ours nor one of Qt's own
// options or its value; a null text when there is none. Looked for before Qt starts, so that
// a mistyped option is reported the same way with or without a display.
QString first_unknown_argument(const QStringList& arguments);

// One line for standard error.
QString unknown_argument_message(const QString& argument);
