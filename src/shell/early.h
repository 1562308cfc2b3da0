#pragma once

#include <QString>
#include <cstdio>
#include <optional>

#include "bank/bank_file.h"

// What the command line asks before any window opens: --help, --version, the history and
// bank commands, and mistakes, each answered on the terminal. Returns the exit status when
// the program is done; nothing when its windows are to start, then with the bank file of
// --bank in `bank`, read and checked.
std::optional<int> answer_before_windows(int argc, char* argv[], std::optional<OpenedBank>& bank);

// Prints the text and gives the status back.
int print(std::FILE* stream, const QString& text, int status);
