/*
 * Runs the built program as a child process, the way a user runs it from a terminal, and checks
 * its exit code, standard output and standard error for many argument combinations, with or
 * without a display. The `start` helper shapes every child's environment: display variables are
 * removed, an offscreen platform is optionally added, and the data folder is redirected.
 * Data-driven rows cover version, help, usage errors, bank checks and exports. Further tests call
 * `first_unknown_argument` directly, round-trip exported banks through `--check-bank`, probe
 * `--export-history` against missing, unwritable and damaged history files, and prove that a check
 * leaves no files behind.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/command_line.h"
namespace {
// The program started with no display and its data folder in `data_home`.
QProcess* start(QProcess& program, const QStringList& arguments, const QString& data_home,
                bool offscreen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's own session variables are dropped, so only `offscreen` decides whether the
    // child can find a display; otherwise the test machine's desktop would change the outcome.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // The child's data folder becomes the given directory, so any history it reads or creates
    // stays in a temporary folder (see `export_history`, where it lies at
    // veltrixtest/history.sqlite).
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_home);
    program.setProcessEnvironment(environment);
    // VELTRIX_PROGRAM is a macro supplied to the build. The returned pointer is the same object
    // the caller passed in, and no caller uses it.
    program.start(QStringLiteral(VELTRIX_PROGRAM), arguments);
    return &program;
}
// The exact bytes of an empty history export, with CRLF line endings; it is compared byte for
// byte, both in a table row and in `export_history`.
const QByteArray csv_header =
    "started,bank,quiz,kind,ended,questions,answered,right,percent,seconds\r\n";
}  // namespace

// The real program, started as a user starts it from a terminal.
class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

  private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");  // else no display at all
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // what standard output contains
        QTest::addColumn<QString>("err");  // all of standard error
        // The same version line is expected with and without a display, with status 0, so
        // `--version` must be answered before any display is needed.
        const QString version = QStringLiteral(
            "veltrix-quiz 2.40 (Corvane Intro Quiz 2.4, Veltrix Test Engine 2.40)\n");
        const QString no_display = QStringLiteral(
            "veltrix-quiz: no display could be opened (is this a graphical session?)\n");
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << version << "";
        QTest::newRow("version without a display")
            << QStringList{"--version"} << false << 0 << version << "";
        QTest::newRow("help names the manual page")
            << QStringList{"--help"} << false << 0 << "See the manual page veltrix-quiz(1)."
            << "";
        QTest::newRow("unknown argument")
            << QStringList{"--bogus"} << true << 2 << ""
            << "veltrix-quiz: unknown argument '--bogus' (see veltrix-quiz --help)\n";
        QTest::newRow("unknown argument without a display")
            << QStringList{"--bogus"} << false << 2 << ""
            << "veltrix-quiz: unknown argument '--bogus' (see veltrix-quiz --help)\n";
        // Qt's window options are accepted without a display, yet the stray word still gives
        // status 2 rather than the no-display status 1, so argument checking runs first.
        QTest::newRow("Qt's options without a display, then a stray word")
            << QStringList{"-style", "fusion", "--reverse", "quiz1"} << false << 2 << ""
            << "veltrix-quiz: unknown argument 'quiz1' (see veltrix-quiz --help)\n";
        // With only Qt's options left, the arguments pass and the run then fails for want of a
        // display, with status 1.
        QTest::newRow("Qt's options alone without a display")
            << QStringList{"-style", "fusion", "-display", ":99"} << false << 1 << "" << no_display;
        // With the offscreen platform, `-display` counts as unknown rather than as one of Qt's
        // options.
        QTest::newRow("an X11 option on another platform")
            << QStringList{"-display", ":99"} << true << 2 << ""
            << "veltrix-quiz: unknown argument '-display' (see veltrix-quiz --help)\n";
        // A platform named on the command line does not excuse the stray word: status 2 still
        // wins.
        QTest::newRow("Qt's options are Qt's")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "quiz1"} << false << 2
            << ""
            << "veltrix-quiz: unknown argument 'quiz1' (see veltrix-quiz --help)\n";
        QTest::newRow("no display") << QStringList{} << false << 1 << "" << no_display;
        // VELTRIX_BANK_FILES is the build's folder of sample banks, used both for input paths and
        // for the file prefix in the expected messages.
        const QString files = QStringLiteral(VELTRIX_BANK_FILES "/");
        const QString wrong_bank = QStringLiteral(
            "veltrix-quiz: use --check-bank FILE or --export-bank moodle|gift FILE alone "
            "(see veltrix-quiz --help)\n");
        // A check runs without a display and reports on standard output: each skipped question
        // with its file and line, then the totals.
        QTest::newRow("check a bank without a display")
            << QStringList{"--check-bank", files + "gift_skipped.gift"} << false << 0
            << files +
                   "gift_skipped.gift:16: skipped: \"Unclosed\": the answers' { is never "
                   "closed by }\n"
                   "1 question in 1 quiz, 7 skipped\n"
            << "";
        // Here the check exits with 1, yet standard error must stay empty; only the start of the
        // totals line is matched on standard output.
        QTest::newRow("check a bank of nothing usable")
            << QStringList{"--check-bank", files + "gift_skipped.gift.expected"} << false << 1
            << "0 questions in 0 quizzes, "
            << "";
        QTest::newRow("check a file that is not there")
            << QStringList{"--check-bank", "/nonexistent/bank.gift"} << false << 1 << ""
            << "veltrix-quiz: /nonexistent/bank.gift: no such file\n";
        QTest::newRow("check without a file")
            << QStringList{"--check-bank"} << false << 2 << ""
            << "veltrix-quiz: --check-bank needs a file name (see veltrix-quiz --help)\n";
        QTest::newRow("export without a file")
            << QStringList{"--export-bank", "gift"} << false << 2 << ""
            << "veltrix-quiz: --export-bank needs moodle or gift and a file name (see "
               "veltrix-quiz --help)\n";
        QTest::newRow("check with a window option")
            << QStringList{"--check-bank", "a.gift", "-style", "fusion"} << false << 2 << ""
            << wrong_bank;
        QTest::newRow("export to an unknown format")
            << QStringList{"--export-bank", "csv", "a.csv"} << false << 2 << "" << wrong_bank;
        // The message ends with the system's own error text for the failed write.
        QTest::newRow("export where nothing can be written")
            << QStringList{"--export-bank", "gift", "/nonexistent/bank.gift"} << false << 1 << ""
            << "veltrix-quiz: /nonexistent/bank.gift: cannot be written: No such file or "
               "directory\n";
        QTest::newRow("a bank that is not there")
            << QStringList{"--bank", "/nonexistent/bank.gift"} << false << 1 << ""
            << "veltrix-quiz: /nonexistent/bank.gift: no such file\n";
        // Unlike `--check-bank` on the same file, `--bank` puts the skip report, the totals and
        // the final refusal all on standard error and leaves standard output empty.
        QTest::newRow("a bank of nothing usable")
            << QStringList{"--bank=" + files + "gift_skipped.gift.expected"} << false << 1 << ""
            << files +
                   "gift_skipped.gift.expected:1: skipped: \"quiz: gift_skipped "
                   "single_answer: The\": answers that are not understood\n"
                   "0 questions in 0 quizzes, 1 skipped\nveltrix-quiz: " +
                   files + "gift_skipped.gift.expected: no question can be used\n";
        QTest::newRow("a bank without a file")
            << QStringList{"--bank"} << false << 2 << ""
            << "veltrix-quiz: --bank needs a file name (see veltrix-quiz --help)\n";
        // `--check-bank` must stand alone, even beside `--bank`.
        QTest::newRow("a bank to check")
            << QStringList{"--bank", files + "gift_categories.gift", "--check-bank", "a.gift"}
            << false << 2 << "" << wrong_bank;
        QTest::newRow("a bank, then a stray word")
            << QStringList{"--bank", files + "gift_categories.gift", "quiz1"} << false << 2 << ""
            << "veltrix-quiz: unknown argument 'quiz1' (see veltrix-quiz --help)\n";
        // The environment asks for offscreen, but the `-platform xcb` argument is followed and
        // then no display is found, giving status 1.
        QTest::newRow("-platform before the environment")
            << QStringList{"-platform", "xcb"} << true << 1 << "" << no_display;
        // With no history kept yet and `-` as the target, only the CSV header reaches standard
        // output.
        QTest::newRow("history without a display, none kept yet")
            << QStringList{"--export-history", "-"} << false << 0 << QString::fromLatin1(csv_header)
            << "";
        QTest::newRow("history without a file name")
            << QStringList{"--export-history"} << false << 2 << ""
            << "veltrix-quiz: --export-history needs a file name (see veltrix-quiz --help)\n";
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcess program;
        start(program, arguments, data_home_.path(), offscreen);
        QVERIFY(program.waitForFinished(20000));
        // A crash must fail here instead of being read as an exit code.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString standard_out = QString::fromLocal8Bit(program.readAllStandardOutput());
        // An empty expectation demands empty output; otherwise the expected text need only appear
        // somewhere in it, so longer help text still passes.
        QVERIFY2(out.isEmpty() ? standard_out.isEmpty() : standard_out.contains(out),
                 qPrintable(standard_out));
        // Standard error, in contrast, must match exactly.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
    }

    // Which arguments are left over once Qt's own options and their values are set apart.
    void unknown_arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("unknown");  // null: none
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("ours") << QStringList{"--version", "-h", "--help"} << QString();
        // `-qwindowtitle` takes the next word as its value even though that word starts with a
        // dash.
        QTest::newRow("options with values, one or two dashes")
            << QStringList{"-platform",       "xcb",
                           "--platformtheme", "gtk3",
                           "-qwindowtitle",   "-not-an-option",
                           "--display",       ":0",
                           "-session",        "s_1"}
            << QString();
        QTest::newRow("values after an equals sign")
            << QStringList{"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}
            << QString();
        QTest::newRow("flags") << QStringList{"-reverse", "--widgetcount", "-nograb"} << QString();
        QTest::newRow("a stray word after a value")
            << QStringList{"-style", "fusion", "quiz1"} << "quiz1";
        // A flag that takes no value is unknown once it is given one with `=`.
        QTest::newRow("a flag given a value") << QStringList{"-reverse=1"} << "-reverse=1";
        QTest::newRow("a near miss") << QStringList{"-platforms", "xcb"} << "-platforms";
        QTest::newRow("three dashes") << QStringList{"---style", "fusion"} << "---style";
        QTest::newRow("a lone dash") << QStringList{"-"} << "-";
        // `--` is itself reported as unknown; it does not end option parsing.
        QTest::newRow("the end of options") << QStringList{"--", "x"} << "--";
    }
    void unknown_arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, unknown);
        // The "none" row expects a null result, so the first element, standing for the program
        // path, is never checked.
        arguments.prepend(QStringLiteral("/usr/bin/veltrix-quiz"));
        const QString found = first_unknown_argument(arguments);
        // QString equality treats null and empty as equal, so nullness is compared on its own, to
        // tell "none found" apart from an empty unknown argument.
        QCOMPARE(found.isNull(), unknown.isNull());
        QCOMPARE(found, unknown);
    }

    // The export writes a file, tells why it could not, and never repairs the history.
    void export_history() {
        QTemporaryDir home;
        const QString history = home.filePath(QStringLiteral("veltrixtest/history.sqlite"));
        const QString target = home.filePath(QStringLiteral("out.csv"));
        QProcess program;
        // No history exists yet: the export writes only the header, and the check on the line
        // after the file comparison proves that exporting does not create the history file.
        start(program, {QStringLiteral("--export-history"), target}, home.path(), false);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), csv_header);
        QVERIFY(!QFile::exists(history));

        QProcess nowhere;
        // The `--export-history=FILE` form is used here, with a target whose folder is missing;
        // the run must fail with status 1 and a prefixed message.
        start(nowhere, {QStringLiteral("--export-history=") + home.filePath("no/such/x.csv")},
              home.path(), false);
        QVERIFY(nowhere.waitForFinished(20000));
        QCOMPARE(nowhere.exitCode(), 1);
        QVERIFY(nowhere.readAllStandardError().startsWith("veltrix-quiz: "));

        // A history file of 4096 `#` bytes stands in for a damaged database at the path the
        // program uses.
        QDir().mkpath(QFileInfo(history).absolutePath());
        QFile damaged(history);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, '#'));
        damaged.close();
        QProcess refused;
        start(refused, {QStringLiteral("--export-history"), QStringLiteral("-")}, home.path(),
              false);
        QVERIFY(refused.waitForFinished(20000));
        QCOMPARE(refused.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(refused.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("damaged")) && err.contains(history), qPrintable(err));
        // Said as a command says it, not as the windows tell the learner during a test.
        QVERIFY2(err.startsWith("veltrix-quiz: the history file ") &&
                     !err.contains(QStringLiteral("Your ")),
                 qPrintable(err));
        // A refused export must leave standard output empty, so that nothing half-written reaches
        // a pipe.
        QVERIFY(refused.readAllStandardOutput().isEmpty());
        // The size is unchanged, so the damaged file was neither rewritten nor replaced.
        QCOMPARE(QFileInfo(history).size(), qint64(4096));
    }

    // What the program writes, the program reads back whole.
    // The built-in bank, or with --bank a file's, written out and read back.
    void export_then_check_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("bank");
        QTest::addColumn<QByteArray>("count");
        const QString categories = QStringLiteral(VELTRIX_BANK_FILES "/gift_categories.gift");
        // Two formats, each with the built-in bank and with a sample file, give four rows.
        for (const char* format : {"moodle", "gift"}) {
            QTest::addRow("built-in, %s", format)
                << format << QStringList{} << QByteArray("204 questions in 4 quizzes, 0 skipped\n");
            QTest::addRow("a bank file, %s", format)
                << format << QStringList{"--bank", categories}
                << QByteArray("3 questions in 2 quizzes, 0 skipped\n");
        }
    }
    void export_then_check() {
        QFETCH(QString, format);
        QFETCH(QStringList, bank);
        QFETCH(QByteArray, count);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bank"));
        QProcess program;
        // Unlike the tests that use `start`, these runs inherit the test's own environment
        // unchanged.
        program.start(QStringLiteral(VELTRIX_PROGRAM),
                      bank + QStringList{"--export-bank", format, file});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        // The same QProcess is reused once the export has finished.
        program.start(QStringLiteral(VELTRIX_PROGRAM), {"--check-bank", file});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        // The check of the exported file must count exactly what the source holds (204 questions
        // in 4 quizzes built in, 3 in 2 for the sample file), so nothing is lost on the way out
        // and back.
        QCOMPARE(program.readAllStandardOutput(), count);
    }

    // An export of a bank file says on standard error what it leaves out, as the check says
    // it, and writes nothing when nothing can be used.
    void export_says_what_is_left_out_data() {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("some skipped")
            << "aiken_skipped.txt" << 0 << "aiken_skipped.txt:1: skipped: \"No such answer?\"";
        QTest::newRow("nothing usable")
            << "nothing.gift" << 1 << "nothing.gift: no question can be used";
    }
    void export_says_what_is_left_out() {
        QFETCH(QString, bank);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString in = QStringLiteral(VELTRIX_BANK_FILES "/") + bank;
        // This bank is not among the sample files, so it is written into the temporary folder
        // first.
        if (bank == u"nothing.gift") {
            in = dir.filePath(bank);
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Only a description.\n\n::Essay::Tell me. {}\n");
        }
        const QString out = dir.filePath(QStringLiteral("out.gift"));
        QProcess program;
        program.start(QStringLiteral(VELTRIX_PROGRAM),
                      {"--bank", in, "--export-bank", "gift", out});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), code);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.contains(said), qPrintable(err));
        // The totals appear on standard error in both cases, not just the skip lines.
        QVERIFY2(err.contains(code == 0 ? QStringLiteral("1 question in 1 quiz, 4 skipped")
                                        : QStringLiteral("0 questions in 0 quizzes, 2 skipped")),
                 qPrintable(err));
        // An output file exists exactly when the export succeeded; when nothing can be used,
        // nothing is written.
        QCOMPARE(QFileInfo::exists(out), code == 0);
    }

    // A check reads the file and its pictures, and keeps nothing: no cache, no data, no
    // settings, nothing beside the program.
    void check_writes_nothing() {
        QTemporaryDir home;
        QTemporaryDir work;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        // HOME, every XDG folder, the runtime folder and TMPDIR all point at one empty directory,
        // so any file the check writes anywhere would show up there.
        for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            environment.insert(QString::fromLatin1(name), home.path());
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        program.start(QStringLiteral(VELTRIX_PROGRAM),
                      {"--check-bank", QStringLiteral(VELTRIX_BANK_FILES "/moodle_pictures.xml")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        // Only the end is matched, because the skip lines are printed before the totals.
        QVERIFY(program.readAllStandardOutput().endsWith("3 questions in 2 quizzes, 2 skipped\n"));
        // Hidden and system entries are listed too, so a dot-file or a socket would still fail the
        // test.
        const auto flags = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(home.path()).entryList(flags), QStringList());
        QCOMPARE(QDir(work.path()).entryList(flags), QStringList());
    }
};

// The test process itself makes no QApplication; each child program under test sets up its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
