#include <QProcess>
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
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
