/*
 * Reads the command line before Qt starts. early_request scans argv for the program's own
 * requests: it stops at the first --export-history, --help or --version, keeps --bank's file, and
 * checks that a bank command stands with only its own arguments. When nothing is answered early,
 * the caller removes --bank with without_bank_option. first_unknown_argument then walks past Qt's
 * own options and their values and returns the first argument it does not know.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The file of an option given as "--name FILE" or "--name=FILE" at argv[i]: nothing when
// argv[i] is another argument, an empty text when the file is missing. `next` is set to the
// last argument the option took.
std::optional<QString> option_file(int argc, const char* const argv[], int i, const char* option,
                                   int& next) {
    const std::size_t length = std::strlen(option);
    next = i;
    // Only a prefix is compared here, so an argument such as "--bankfile" passes this test and is
    // turned away by the next-character check below.
    if (std::strncmp(argv[i], option, length) != 0) {
        return std::nullopt;
    }
    // "--bank=q.xml" gives "q.xml"; "--bank=" gives an empty text, which the callers report as a
    // missing file.
    if (argv[i][length] == '=') {
        return QString::fromLocal8Bit(argv[i] + length + 1);
    }
    if (argv[i][length] != '\0') {
        return std::nullopt;
    }
    // The following argument is taken whatever it is, so "--bank --help" names a file called
    // "--help"; only an option in last place has no file.
    if (i + 1 < argc) {
        next = i + 1;
        return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

// Each mistake comes back as the wrong request, its line already prefixed and ended with a newline
// for standard error.
EarlyCommand wrong(const QString& text) {
    return {EarlyRequest::wrong, {}, {}, QStringLiteral("veltrix-quiz: ") + text + u'\n', {}};
}

}  // namespace

EarlyCommand early_request(int argc, const char* const argv[]) {
    QString bank;
    QStringList rest;  // the arguments after the program's name, but for --bank and its file
    // The first --export-history, --help or --version ends the scan, so later arguments go
    // unchecked; a repeated --bank keeps its last file.
    for (int i = 1; i < argc; ++i) {
        int next = i;
        if (const auto file = option_file(argc, argv, i, "--export-history", next)) {
            if (file->isEmpty()) {
                return wrong(
                    QStringLiteral("--export-history needs a file name (see veltrix-quiz --help)"));
            }
            return {EarlyRequest::export_history, {}, *file, {}, {}};
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return {EarlyRequest::help, {}, {}, {}, {}};
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            return {EarlyRequest::version, {}, {}, {}, {}};
        }
        if (const auto file = option_file(argc, argv, i, "--bank", next)) {
            if (file->isEmpty()) {
                return wrong(QStringLiteral("--bank needs a file name (see veltrix-quiz --help)"));
            }
            bank = *file;
            // Moving on to `next` keeps the file out of `rest`, so a bank file named like a
            // command is never read as one.
            i = next;
            continue;
        }
        rest << QString::fromLocal8Bit(argv[i]);
    }
    // Everything else is left in `rest`, such as Qt's options and unknown words; without a bank
    // command, first_unknown_argument judges it later.
    const bool bank_command = rest.contains(QLatin1String("--check-bank")) ||
                              rest.contains(QLatin1String("--export-bank"));
    if (!bank_command) {
        return {EarlyRequest::none, {}, {}, {}, bank};
    }
    // A bank command stands alone: the options of windows mean nothing to it.
    if (rest.last() == u"--check-bank") {
        return wrong(QStringLiteral("--check-bank needs a file name (see veltrix-quiz --help)"));
    }
    // With --export-bank last or second to last, its format and its file cannot both follow:
    // "--export-bank gift" ends here.
    if (rest.last() == u"--export-bank" ||
        (rest.size() >= 2 && rest.at(rest.size() - 2) == u"--export-bank")) {
        return wrong(QStringLiteral(
            "--export-bank needs moodle or gift and a file name (see veltrix-quiz --help)"));
    }
    // --check-bank takes its file as its own argument, so it stands only without --bank:
    // "--check-bank q.gift" leaves `rest` with two items.
    if (rest.size() == 2 && rest.at(0) == u"--check-bank" && bank.isEmpty()) {
        return {EarlyRequest::check_bank, {}, rest.at(1), {}, {}};
    }
    // --export-bank keeps --bank, whose questions it writes: "--bank b.xml --export-bank gift
    // out.gift" leaves three items in `rest`, and the format must be exactly "moodle" or "gift".
    if (rest.size() == 3 && rest.at(0) == u"--export-bank" &&
        (rest.at(1) == u"moodle" || rest.at(1) == u"gift")) {
        return {EarlyRequest::export_bank, rest.at(1), rest.at(2), {}, bank};
    }
    // Any extra argument beside a bank command ends here, a Qt option as much as an unknown word,
    // and so does --check-bank given with --bank.
    return wrong(QStringLiteral(
        "use --check-bank FILE or --export-bank moodle|gift FILE alone (see veltrix-quiz --help)"));
}

// Drops the same two shapes that option_file accepts, so first_unknown_argument never sees the
// bank file; index 0, the program's name, is always kept.
QStringList without_bank_option(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && arguments.at(i) == u"--bank") {
            // This step and the loop's own step leave out the file together; a "--bank" in last
            // place simply ends the loop.
            ++i;
        } else if (i == 0 || !arguments.at(i).startsWith(QLatin1String("--bank="))) {
            kept << arguments.at(i);
        }
    }
    return kept;
}

QString help_text() {
    // VELTRIX_VERSION must expand to a string literal, since it is joined to its neighbouring
    // literals at compile time.
    return QStringLiteral(
        "Usage: veltrix-quiz [--bank FILE] [Qt options]\n"
        "       veltrix-quiz --export-history FILE\n"
        "       veltrix-quiz --check-bank FILE\n"
        "       veltrix-quiz [--bank FILE] --export-bank moodle|gift FILE\n"
        "       veltrix-quiz --join-class FILE --name NAME --email EMAIL\n"
        "       veltrix-quiz --leave-class | --send-results\n"
        "       veltrix-quiz --class-report FILE [--bank BANK]\n"
        "Corvane Intro Quiz 2.4, a practice test for an introductory Linux course, on the\n"
        "Veltrix Test Engine " VELTRIX_VERSION
        ". The test and its options are chosen in its "
        "windows.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "  --bank FILE\n"
        "             take the tests from the questions of a bank file (Moodle XML, GIFT\n"
        "             or Aiken, known by its content) instead of the built-in ones\n"
        "  --export-history FILE\n"
        "             write the history of your tests to FILE as CSV (- for standard\n"
        "             output) and exit\n"
        "  --check-bank FILE\n"
        "             read a bank file (Moodle XML, GIFT or Aiken, known by its content) and\n"
        "             print a line for each question skipped or changed, then the count;\n"
        "             exit status 0 when at least one question can be used, else 1\n"
        "  --export-bank moodle|gift FILE\n"
        "             write the built-in questions, or those of --bank, to FILE as Moodle\n"
        "             XML or GIFT, one category for each quiz\n"
        "  --join-class FILE --name NAME --email EMAIL\n"
        "             join the class of a teacher's class file: your tests are sent to the\n"
        "             school's learning record store from then on\n"
        "  --leave-class   forget the class\n"
        "  --send-results  send the results that wait for the class's store and exit\n"
        "  --class-report FILE\n"
        "             the teacher's report of the class as CSV (and FILE.questions.csv),\n"
        "             of the built-in questions or of the tests taken from bank file BANK\n"
        "The last seven need no display.\n"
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
// Matched as prefixes of the name, so "-style=fusion" passes as one argument, while "-style
// fusion" goes through the list above.
const QStringList qt_options_with_inline_value = {
    QStringLiteral("style="), QStringLiteral("stylesheet="), QStringLiteral("qmljsdebugger=")};
// Flags take no value, so nothing after them is skipped.
const QStringList qt_flags = {QStringLiteral("reverse"), QStringLiteral("testability"),
                              QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb")};

}  // namespace

QString first_unknown_argument(const QStringList& arguments) {
    // Starting at 1 passes over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
            argument == QLatin1String("--version")) {
            continue;
        }
        // One dash and two are treated alike: "-platform" and "--platform" give the same name. An
        // argument with no dash is unknown at once, because every expected value has already been
        // skipped along with its option.
        QStringView name(argument);
        if (name.startsWith(QLatin1String("--"))) {
            name = name.mid(2);
        } else if (name.startsWith(QLatin1Char('-'))) {
            name = name.mid(1);
        } else {
            return argument;
        }
        // The value is skipped whatever it looks like, so "-display -x" passes, and such an option
        // in last place just ends the loop.
        if (qt_options_with_value.contains(name)) {
            ++i;
            continue;
        }
        // "--stylesheet=a.qss" gives the name "stylesheet=a.qss", which starts with "stylesheet="
        // and passes.
        const bool inline_value =
            std::any_of(qt_options_with_inline_value.cbegin(), qt_options_with_inline_value.cend(),
                        [name](const QString& option) { return name.startsWith(option); });
        // Other names must match exactly, so "-platformx" is returned as unknown.
        if (!inline_value && !qt_flags.contains(name)) {
            return argument;
        }
    }
    // A default QString is null, which the caller reads as no unknown argument.
    return {};
}

QString unknown_argument_message(const QString& argument) {
    return QStringLiteral("veltrix-quiz: unknown argument '%1' (see veltrix-quiz --help)\n")
        .arg(argument);
}
