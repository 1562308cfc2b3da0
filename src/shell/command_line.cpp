#include "shell/command_line.h"

#include <cstring>

EarlyCommand early_request(int argc, const char* const argv[]) {
    bool bank_command = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return {EarlyRequest::help, {}, {}, {}};
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            return {EarlyRequest::version, {}, {}, {}};
        }
        bank_command = bank_command || std::strcmp(argv[i], "--check-bank") == 0 ||
                       std::strcmp(argv[i], "--export-bank") == 0;
    }
    if (!bank_command) {
        return {};
    }
    // A bank command stands alone: the options of windows mean nothing to it.
    const auto argument = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    if (argc == 3 && std::strcmp(argv[1], "--check-bank") == 0) {
        return {EarlyRequest::check_bank, {}, argument(2), {}};
    }
    if (argc == 4 && std::strcmp(argv[1], "--export-bank") == 0 &&
        (std::strcmp(argv[2], "moodle") == 0 || std::strcmp(argv[2], "gift") == 0)) {
        return {EarlyRequest::export_bank, argument(2), argument(3), {}};
    }
    return {EarlyRequest::wrong,
            {},
            {},
            QStringLiteral("veltrix-quiz: use --check-bank FILE or --export-bank moodle|gift "
                           "FILE alone (see veltrix-quiz --help)\n")};
}

QString help_text() {
    return QStringLiteral(
        "Usage: veltrix-quiz [Qt options]\n"
        "       veltrix-quiz --check-bank FILE\n"
        "       veltrix-quiz --export-bank moodle|gift FILE\n"
        "Corvane Intro Quiz 2.4, a practice test for an introductory Linux course, on the\n"
        "Veltrix Test Engine " VELTRIX_VERSION
        ". The test and its options are chosen in its "
        "windows.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "  --check-bank FILE\n"
        "             read a bank file (Moodle XML, GIFT or Aiken, known by its content) and\n"
        "             print a line for each question skipped or changed, then the count;\n"
        "             exit status 0 when at least one question can be used, else 1\n"
        "  --export-bank moodle|gift FILE\n"
        "             write the built-in questions to FILE as Moodle XML or GIFT, one\n"
        "             category for each quiz\n"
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
