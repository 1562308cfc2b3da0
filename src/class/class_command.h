#pragma once

#include <optional>

// The class's commands, answered without a display: --join-class FILE --name NAME --email
// EMAIL, --leave-class, --send-results and --class-report FILE. Nothing when the command line
// names none of them; otherwise the exit status, once done.
std::optional<int> class_command(int argc, char* argv[]);
