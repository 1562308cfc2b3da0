#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The real program, started as a user starts it from a terminal.
class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");  // else no display at all
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // what standard output contains
        QTest::addColumn<QString>("err");  // all of standard error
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
        QTest::newRow("Qt's options are Qt's")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "quiz1"} << false << 2
            << ""
            << "veltrix-quiz: unknown argument 'quiz1' (see veltrix-quiz --help)\n";
        QTest::newRow("no display") << QStringList{} << false << 1 << "" << no_display;
        const QString files = QStringLiteral(VELTRIX_BANK_FILES "/");
        const QString wrong_bank = QStringLiteral(
            "veltrix-quiz: use --check-bank FILE or --export-bank moodle|gift FILE alone "
            "(see veltrix-quiz --help)\n");
        QTest::newRow("check a bank without a display")
            << QStringList{"--check-bank", files + "gift_skipped.gift"} << false << 0
            << files +
                   "gift_skipped.gift:16: skipped: \"Unclosed\": the answers' { is never "
                   "closed by }\n"
                   "1 question in 1 quiz, 7 skipped\n"
            << "";
        QTest::newRow("check a bank of nothing usable")
            << QStringList{"--check-bank", files + "gift_skipped.gift.expected"} << false << 1
            << "0 questions in 0 quizzes, "
            << "";
        QTest::newRow("check a file that is not there")
            << QStringList{"--check-bank", "/nonexistent/bank.gift"} << false << 1 << ""
            << "veltrix-quiz: /nonexistent/bank.gift: no such file\n";
        QTest::newRow("check without a file")
            << QStringList{"--check-bank"} << false << 2 << "" << wrong_bank;
        QTest::newRow("check with a window option")
            << QStringList{"--check-bank", "a.gift", "-style", "fusion"} << false << 2 << ""
            << wrong_bank;
        QTest::newRow("export to an unknown format")
            << QStringList{"--export-bank", "csv", "a.csv"} << false << 2 << "" << wrong_bank;
        QTest::newRow("export where nothing can be written")
            << QStringList{"--export-bank", "gift", "/nonexistent/bank.gift"} << false << 1 << ""
            << "veltrix-quiz: /nonexistent/bank.gift: cannot be written: No such file or "
               "directory\n";
        QTest::newRow("-platform before the environment")
            << QStringList{"-platform", "xcb"} << true << 1 << "" << no_display;
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        if (offscreen) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELTRIX_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString standard_out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(out.isEmpty() ? standard_out.isEmpty() : standard_out.contains(out),
                 qPrintable(standard_out));
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
    }

    // What the program writes, the program reads back whole.
    void export_then_check_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("moodle") << "moodle";
        QTest::newRow("gift") << "gift";
    }
    void export_then_check() {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bank"));
        QProcess program;
        program.start(QStringLiteral(VELTRIX_PROGRAM), {"--export-bank", format, file});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        program.start(QStringLiteral(VELTRIX_PROGRAM), {"--check-bank", file});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(),
                 QByteArray("204 questions in 4 quizzes, 0 skipped\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
