#pragma once

#include <QString>

#include "bank/bank_file.h"

// The command-line uses of bank files, with no display: each prints what it has to say and
// gives the exit status.

// Prints the report and the count to standard output; status 0 when at least one question
// can be used, 1 when none can or the file cannot be read (one line on standard error).
int check_bank_command(const QString& file);

// Writes the built-in bank, or the bank of the file `bank` when one is named, as "moodle"
// (Moodle XML) or "gift"; status 0, or 1 with one line on standard error when a file cannot be
// read or written.
int export_bank_command(const QString& format, const QString& file, const QString& bank = {});

// Reads the bank the program is started on (--bank) and keeps its pictures in the cache
// folder: the check's report goes to standard error when it has something to say. Status 0
// and the bank in `opened` when at least one question can be used; else 1, with the reason
// on standard error.
int open_bank_command(const QString& file, const QString& cache_folder, OpenedBank& opened);
