#include "shell/command_line.h"

#include <algorithm>
#include <cstring>

EarlyCommand early_request(int argc, const char* const argv[]) {
    bool bank_command = false;
    for (int i = 1; i < argc; ++i) {
        const char* const option = "--export-history";
        const std::size_t length = std::strlen(option);
        if (std::strcmp(argv[i], option) == 0 ||
            (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '=')) {
            const char* file = "";
            if (argv[i][length] == '=') {
                file = argv[i] + length + 1;
            } else if (i + 1 < argc) {
                file = argv[i + 1];
            }
            if (*file == '\0') {
                return {EarlyRequest::wrong,
                        {},
                        {},
                        QStringLiteral("veltrix-quiz: --export-history needs a file name (see "
                                       "veltrix-quiz --help)\n")};
            }
            return {EarlyRequest::export_history, {}, QString::fromLocal8Bit(file), {}};
        }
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
        "       veltrix-quiz --export-history FILE\n"
        "       veltrix-quiz --check-bank FILE\n"
        "       veltrix-quiz --export-bank moodle|gift FILE\n"
        "Corvane Intro Quiz 2.4, a practice test for an introductory Linux course, on the\n"
        "Veltrix Test Engine " VELTRIX_VERSION
        ". The test and its options are chosen in its "
        "windows.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "  --export-history FILE\n"
        "             write the history of your tests to FILE as CSV (- for standard\n"
        "             output) and exit\n"
        "  --check-bank FILE\n"
        "             read a bank file (Moodle XML, GIFT or Aiken, known by its content) and\n"
        "             print a line for each question skipped or changed, then the count;\n"
        "             exit status 0 when at least one question can be used, else 1\n"
        "  --export-bank moodle|gift FILE\n"
        "             write the built-in questions to FILE as Moodle XML or GIFT, one\n"
        "             category for each quiz\n"
        "These need no display.\n"
        "\n"
        "Qt's own options, such as -platform, -display and -style, are accepted.\n"
        "See the manual page veltrix-quiz(1).\n");
}

QString version_text() {
    return QStringLiteral("veltrix-quiz " VELTRIX_VERSION
                          " (Corvane Intro Quiz 2.4, Veltrix Test Engine " VELTRIX_VERSION ")\n");
}

namespace {

// The options Qt's application, its widgets and its X11 platform take out of the arguments,
// written with one dash (Qt accepts two as well). The first list takes the next argument as
// its value, whatever it looks like; the second carries its value after "=".
const QStringList qt_options_with_value = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
    QStringLiteral("qwindowicon"),     QStringLiteral("geometry"),
    QStringLiteral("title"),           QStringLiteral("icon"),
    QStringLiteral("session"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("qmljsdebugger"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("visual"),
};
const QStringList qt_options_with_inline_value = {
    QStringLiteral("style="), QStringLiteral("stylesheet="), QStringLiteral("qmljsdebugger=")};
const QStringList qt_flags = {QStringLiteral("reverse"), QStringLiteral("testability"),
                              QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb")};

}  // namespace

QString first_unknown_argument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
            argument == QLatin1String("--version")) {
            continue;
        }
        QStringView name(argument);
        if (name.startsWith(QLatin1String("--"))) {
            name = name.mid(2);
        } else if (name.startsWith(QLatin1Char('-'))) {
            name = name.mid(1);
        } else {
            return argument;
        }
        if (qt_options_with_value.contains(name)) {
            ++i;
            continue;
        }
        const bool inline_value =
            std::any_of(qt_options_with_inline_value.cbegin(), qt_options_with_inline_value.cend(),
                        [name](const QString& option) { return name.startsWith(option); });
        if (!inline_value && !qt_flags.contains(name)) {
            return argument;
        }
    }
    return {};
}

QString unknown_argument_message(const QString& argument) {
    return QStringLiteral("veltrix-quiz: unknown argument '%1' (see veltrix-quiz --help)\n")
        .arg(argument);
}
