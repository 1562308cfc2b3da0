#include "shell/command_line.h"

#include <cstring>

EarlyRequest early_request(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return EarlyRequest::help;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            return EarlyRequest::version;
        }
    }
    return EarlyRequest::none;
}

QString help_text() {
    return QStringLiteral(
        "Usage: veltrix-quiz [Qt options]\n"
        "Corvane Intro Quiz 2.4, a practice test for an introductory Linux course, on the\n"
        "Veltrix Test Engine " VELTRIX_VERSION
        ". The test and its options are chosen in its "
        "windows.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform, -display and -style, are accepted.\n"
        "See the manual page veltrix-quiz(1).\n");
}

QString version_text() {
    return QStringLiteral("veltrix-quiz " VELTRIX_VERSION
                          " (Corvane Intro Quiz 2.4, Veltrix Test Engine " VELTRIX_VERSION ")\n");
}

QString unknown_arguments_message(const QStringList& arguments) {
    if (arguments.size() < 2) {
        return {};
    }
    return QStringLiteral("veltrix-quiz: unknown argument '%1' (see veltrix-quiz --help)\n")
        .arg(arguments.at(1));
}
