#include "shell/command_line.h"

#include <cstring>

EarlyRequest early_request(int argc, const char* const argv[], QString* file) {
    for (int i = 1; i < argc; ++i) {
        const char* const option = "--export-history";
        if (std::strcmp(argv[i], option) == 0) {
            if (i + 1 >= argc) {
                return EarlyRequest::missing_file;
            }
            if (file) {
                *file = QString::fromLocal8Bit(argv[i + 1]);
            }
            return EarlyRequest::export_history;
        }
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0 &&
            argv[i][std::strlen(option)] == '=') {
            if (argv[i][std::strlen(option) + 1] == '\0') {
                return EarlyRequest::missing_file;
            }
            if (file) {
                *file = QString::fromLocal8Bit(argv[i] + std::strlen(option) + 1);
            }
            return EarlyRequest::export_history;
        }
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
        "       veltrix-quiz --export-history FILE\n"
        "Corvane Intro Quiz 2.4, a practice test for an introductory Linux course, on the\n"
        "Veltrix Test Engine " VELTRIX_VERSION
        ". The test and its options are chosen in its "
        "windows.\n"
        "\n"
        "  --help                 show this text and exit\n"
        "  --version              show the version and exit\n"
        "  --export-history FILE  write the history of your tests to FILE as CSV (- for\n"
        "                         standard output) and exit; no display is needed\n"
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
