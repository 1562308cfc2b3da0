#pragma once

#include <QString>
#include <QStringList>

// The program keeps no settings on its command line: it answers --help and --version, and
// leaves every other option to Qt, which takes its own (-platform, -display, -style, ...) out
// of the arguments while the application starts.
enum class EarlyRequest { none, help, version };

// Looked for before the application starts, so that both work without a display.
EarlyRequest early_request(int argc, const char* const argv[]);

QString help_text();
QString version_text();

// What is left once Qt has taken its own options: empty, or one line for standard error.
QString unknown_arguments_message(const QStringList& arguments);
