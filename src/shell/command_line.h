#pragma once

#include <QString>
#include <QStringList>

// The program keeps no settings on its command line: it answers --help and --version, writes
// the learner's history out with --export-history, and leaves every other option to Qt, which takes
// its own (-platform, -display, -style, ...) out of the arguments while the application starts.
enum class EarlyRequest { none, help, version, export_history, missing_file };

// Looked for before the application starts, so that these work without a display. For
// --export-history FILE (or --export-history=FILE), `file` is set to FILE.
EarlyRequest early_request(int argc, const char* const argv[], QString* file = nullptr);

QString help_text();
QString version_text();

// What is left once Qt has taken its own options: empty, or one line for standard error.
QString unknown_arguments_message(const QStringList& arguments);
