#pragma once

#include <QString>

// The command-line uses of bank files, with no display: each prints what it has to say and
// gives the exit status.

// Prints the report and the count to standard output; status 0 when at least one question
// can be used, 1 when none can or the file cannot be read (one line on standard error).
int check_bank_command(const QString& file);

// Writes the built-in bank as "moodle" (Moodle XML) or "gift"; status 0, or 1 with one line on
// standard error when the file cannot be written.
int export_bank_command(const QString& format, const QString& file);
