#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "base/numbers.h"
#include "forms/settings_file.h"
#include "opposite_options.h"
#include "program.h"
#include "scripted_platform.h"
#include "setup/options_rules.h"
#include "ui.h"

// Saved settings that were tampered with, and stores that cannot be read or written: the
// program starts, shows sane options, keeps every other key, and never leaves the user
// believing that options were saved when they were not.
namespace {

const QStringList check_boxes = {"timeron",          "answer_when_wrong", "answer_when_right",
                                 "random_questions", "random_answers",    "backb",
                                 "scoregraph"};
const QStringList keys = {"answerwhenwrong", "answerwhenright",  "timedtest",   "timedminutes",
                          "randomanswers1",  "randomquestions1", "scoregraph1", "backb"};

// A store as "Save Settings" leaves it with the design options.
QMap<QString, QString> sound_store() {
    QMap<QString, QString> store{{"savesettings", "saved"}};
    for (const QString& key : keys) {
        store[key] = key == QLatin1String("timedminutes") ? " 45" : " 1";
    }
    store["answerwhenright"] = " 0";
    store["timedtest"] = " 0";
    return store;
}

PickAQuiz& open_options(Program& program) {
    program.start();
    click(program.welcome, "Start_Quiz");
    return program.pick_a_quiz;
}

// Every check box ticked or not, the minutes a plain number, and the timer controls following
// "Timed Test".
void verify_sane(PickAQuiz& options) {
    for (const QString& name : check_boxes) {
        const int value = control_of(options, name)->value();
        QVERIFY2(value == 0 || value == 1, qPrintable(name));
    }
    const QString minutes = control_of(options, "timeamount")->text();
    QVERIFY2(!minutes.contains(u'e') && !minutes.contains(u'E') && !minutes.startsWith(u' '),
             qPrintable(minutes.left(40)));
    QCOMPARE(control_of(options, "timeamount")->visible(),
             control_of(options, "timeron")->value() == 1);
}

// The scripted screen and message boxes, over the real store in a file.
struct RealStore : ScriptedPlatform {
    explicit RealStore(QtPlatform& real) : real(real) {}
    QtPlatform& real;
    StoredSettings read_settings() override { return real.read_settings(); }
    bool write_settings(const SettingTexts& texts) override { return real.write_settings(texts); }
    QString settings_file() override { return real.settings_file(); }
};

QList<int> checks(Form& options) {
    QList<int> values;
    for (const QString& name : check_boxes) {
        values << control_of(options, name)->value();
    }
    return values;
}
const QList<int> design_checks = {0, 1, 0, 1, 1, 1, 1};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder that a save in progress writes.
QStringList temporaries(const QString& path) {
    QStringList found;
    for (const QString& name : QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden)) {
        if (is_settings_save_in_progress_name(path, name)) {
            found << name;
        }
    }
    return found;
}

QByteArray random_bytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

qsizetype count_failures(const ScriptedPlatform& platform) {
    return std::count_if(platform.messages.begin(), platform.messages.end(),
                         [](const auto& m) { return m.text.contains("could not be saved"); });
}

}  // namespace

class TestStoredSettings : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void hostile_stored_values_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("garbage") << "#!?x";
        QTest::newRow("negative") << "-7";
        QTest::newRow("1e308") << "1e308";
        QTest::newRow("99999999999") << "99999999999";
        QTest::newRow("NaN") << "NaN";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("beyond every double") << "1e99999";
        QTest::newRow("binary bytes") << QString::fromLatin1(QByteArray("\x00\x01\xff\xfe\x7f", 5));
        QTest::newRow("1 MB") << QString(1 << 20, u'7');
        QTest::newRow("a list") << "1, 2, 3";
    }
    void hostile_stored_values() {
        QFETCH(QString, stored);
        for (const QString& key : keys) {
            ScriptedPlatform platform;
            platform.settings = sound_store();
            platform.settings[key] = stored;
            const QMap<QString, QString> before = platform.settings;
            Program program(platform);
            PickAQuiz& options = open_options(program);
            verify_sane(options);
            QCOMPARE(control_of(options, "timeamount")->text().size() > 0, true);
            // The test starts with a limit the timer can count down.
            click(options, "timeron");
            click(options, "Command1");
            QVERIFY(program.options.time_limit_minutes >= 1);
            QVERIFY(program.quest.visible());
            QVERIFY(platform.settings == before);  // reading changed nothing
            QVERIFY(platform.messages.empty());
        }
    }

    void saving_to_a_store_that_fails_says_so() {
        ScriptedPlatform platform;
        platform.settings_fail = true;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "backb");
        click(options, "savesettings");
        QCOMPARE(platform.messages.size(), std::size_t(1));
        QCOMPARE(platform.messages[0].title, QStringLiteral("veltrixtest"));
        QVERIFY(platform.messages[0].text.contains("could not be saved"));
        QVERIFY(platform.messages[0].text.contains(platform.settings_path));
        // Nothing else changes: the screen and its options stay as they were.
        QVERIFY(options.visible());
        QCOMPARE(control_of(options, "backb")->value(), 0);
        platform.settings_fail = false;
        click(options, "savesettings");
        QCOMPARE(platform.messages.size(), std::size_t(1));
    }

    // A file of junk, or far larger than any the program writes: the options screen starts
    // with the design options at once, says so once, and the next Save keeps the old file
    // under another name and writes a fresh one.
    void unreadable_settings_files_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("100 kB of random bytes") << random_bytes(100 * 1024);
        QTest::newRow("2 kB of random bytes") << random_bytes(2 * 1024);
        QByteArray many = "[stuff]\nsavesettings=saved\nbackb=\" 0\"\n";
        while (many.size() <= largest_settings_file) {
            many += "junk" + QByteArray::number(many.size()) + "=1\n";
        }
        QTest::newRow("well-formed but over 64 kB") << many;
        QTest::newRow("a line that is no setting")
            << QByteArray("[stuff]\nsavesettings=saved\nbackb=\" 0\"\nthis is no setting\n");
        QTest::newRow("a section line without its end") << QByteArray("[stuff\nbackb=\" 0\"\n");
    }
    void unreadable_settings_files() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString file = dir.filePath("veltrixtest.conf");
        {
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(text);
        }
        QtPlatform store(file);
        RealStore platform(store);
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(checks(options), design_checks);
        QCOMPARE(platform.messages.size(), std::size_t(1));
        QVERIFY(platform.messages[0].text.contains("could not be read"));
        QVERIFY(platform.messages[0].text.contains(QDir::toNativeSeparators(file)));
        // Said once: loading the screen again finds the same file and says nothing.
        options.unload();
        options.show();
        QCOMPARE(platform.messages.size(), std::size_t(1));

        click(options, "backb");
        click(options, "savesettings");
        QCOMPARE(platform.messages.size(), std::size_t(1));
        const QStringList aside =
            QDir(dir.path()).entryList({"veltrixtest.conf.unreadable-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contents(dir.filePath(aside[0])), text);
        const StoredSettings fresh = QtPlatform(file).read_settings();
        QVERIFY(!fresh.unreadable);
        QCOMPARE(fresh.values.value("backb"), QStringLiteral(" 0"));
        QCOMPARE(fresh.values.value("savesettings"), QStringLiteral("saved"));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("stuff/backb").toString(),
                 QStringLiteral(" 0"));
    }

    // Two copies of the program with one store: the options screen of the copy that started
    // first, loaded after the other copy saved, shows what was saved.
    void a_second_copy_shows_the_latest_save() {
        QTemporaryDir dir;
        const QString file = dir.filePath("veltrixtest.conf");
        QtPlatform first_store(file);
        QtPlatform second_store(file);
        RealStore first_platform(first_store);
        RealStore second_platform(second_store);
        QVERIFY(first_store.write_settings(options_to_store(OptionsState{})));
        Program first(first_platform);
        first.start();
        {
            Program second(second_platform);
            PickAQuiz& options = open_options(second);
            click(options, "backb");
            click(options, "timeron");
            click(options, "savesettings");
        }
        click(first.welcome, "Start_Quiz");
        QCOMPARE(checks(first.pick_a_quiz), QList<int>({1, 1, 0, 1, 1, 0, 1}));
        // And a save of the first copy is what a later screen of either shows.
        click(first.pick_a_quiz, "backb");
        click(first.pick_a_quiz, "savesettings");
        Program third(second_platform);
        QCOMPARE(checks(open_options(third)), QList<int>({1, 1, 0, 1, 1, 1, 1}));
        QVERIFY(first_platform.messages.empty());
        QVERIFY(second_platform.messages.empty());
    }

    // A save killed at any moment leaves the options of the save before or of the one being
    // made, whole; the next save that completes leaves no temporary file behind.
    void a_killed_save_leaves_old_or_new_options() {
        QTemporaryDir dir;
        const QString file = dir.filePath("veltrixtest.conf");
        const OptionsState opposite = opposite_of_design_options();
        QMap<QString, QString> sets[2];
        for (const auto& [key, text] : options_to_store(OptionsState{})) {
            sets[0][key] = text;
        }
        for (const auto& [key, text] : options_to_store(opposite)) {
            sets[1][key] = text;
        }
        QVERIFY(QtPlatform(file).write_settings(options_to_store(opposite)));

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int kills = 0;
        int cut_short = 0;  // kills that left a save's temporary file: the save was under way
        int found[2] = {0, 0};
        while (kills < 200) {
            QProcess saver;
            saver.start(VELTRIX_SETTINGS_SAVER, {file});
            QVERIFY2(saver.waitForReadyRead(30000), qPrintable(saver.errorString()));
            QThread::usleep(random.bounded(20000));
            QCOMPARE(saver.state(), QProcess::Running);  // still saving
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(30000));
            ++kills;
            cut_short += temporaries(file).isEmpty() ? 0 : 1;
            const StoredSettings stored = QtPlatform(file).read_settings();
            QVERIFY2(!stored.unreadable,
                     qPrintable(QString("seed %1, kill %2").arg(seed).arg(kills)));
            const int which = stored.values == sets[0] ? 0 : stored.values == sets[1] ? 1 : -1;
            QVERIFY2(which >= 0, qPrintable(QString("seed %1, kill %2: %3")
                                                .arg(seed)
                                                .arg(kills)
                                                .arg(QString::fromUtf8(contents(file)))));
            ++found[which];
        }
        qInfo("%d kills: %d left the design options, %d the other set; %d cut a save short", kills,
              found[0], found[1], cut_short);
        QVERIFY(QtPlatform(file).write_settings(options_to_store(OptionsState{})));
        QCOMPARE(temporaries(file), QStringList());
    }

    // A full disk: the save fails, says so, and the file holds the options saved before.
    void a_full_disk_keeps_the_old_options() {
        if (::geteuid() != 0) {
            QSKIP("mounting a small file system to fill needs root");
        }
        QTemporaryDir dir;
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") !=
            0) {
            QSKIP(qPrintable(
                QString("no small file system could be mounted: %1").arg(std::strerror(errno))));
        }
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
        } unmount{QFile::encodeName(dir.path())};

        const QString file = dir.filePath("veltrixtest/veltrixtest.conf");
        QtPlatform store(file);
        RealStore platform(store);
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        click(options, "savesettings");
        QVERIFY(platform.messages.empty());
        const QByteArray saved = contents(file);
        QVERIFY(!saved.isEmpty());

        QFile filler(dir.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        click(options, "backb");
        click(options, "savesettings");
        QCOMPARE(count_failures(platform), 1);
        QVERIFY(platform.messages.back().text.contains(file));
        QCOMPARE(contents(file), saved);
        QCOMPARE(temporaries(file), QStringList());
        // Saved twice more while full: still the same file.
        click(options, "savesettings");
        QCOMPARE(contents(file), saved);

        // With room again, saving works.
        filler.close();
        QVERIFY(filler.remove());
        click(options, "savesettings");
        QCOMPARE(count_failures(platform), 2);
        QCOMPARE(QtPlatform(file).read_settings().values.value("backb"), QStringLiteral(" 0"));
    }

    // The real store in a file that is a folder, a file nobody may read, a folder nobody may
    // write: the options screen shows sane values and saving either works or says it failed.
    void broken_settings_files_data() {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("file is a folder") << "folder";
        QTest::newRow("file cannot be read") << "unreadable";
        QTest::newRow("folder cannot be written") << "read-only folder";
        QTest::newRow("folder on a file system nobody writes") << "proc";
    }
    void broken_settings_files() {
        QFETCH(QString, breakage);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString file = dir.filePath("veltrixtest.conf");
        if (breakage == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (breakage == "unreadable" || breakage == "read-only folder") {
            QSettings seed(file, QSettings::IniFormat);
            seed.setValue("stuff/savesettings", "saved");
            seed.setValue("stuff/backb", " 0");
            seed.sync();
            if (breakage == "unreadable") {
                QFile::setPermissions(file, {});
            } else {
                QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            }
        } else {
            file = "/proc/veltrixtest/veltrixtest.conf";
        }

        QtPlatform store(file);
        RealStore platform(store);
        const auto failures = [&platform] {
            return std::count_if(
                platform.messages.begin(), platform.messages.end(),
                [](const auto& m) { return m.text.contains("could not be saved"); });
        };
        {
            Program program(platform);
            PickAQuiz& options = open_options(program);
            verify_sane(options);
            click(options, "timeron");
            click(options, "savesettings");
            if (breakage == "folder") {
                // Once the user has mended the store, saving works again.
                QCOMPARE(failures(), 1);
                QVERIFY(QDir(file).removeRecursively());
                click(options, "savesettings");
                QCOMPARE(failures(), 1);
            }
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        if (failures() == 0 || breakage == "folder") {
            // Saved, then: a fresh reading finds it.
            QCOMPARE(QtPlatform(file).read_settings().values.value("timedtest"),
                     QStringLiteral(" 1"));
        } else {
            QCOMPARE(failures(), 1);
            QVERIFY(platform.messages.back().text.contains(QDir::toNativeSeparators(file)));
        }
        if (breakage == "proc") {
            QVERIFY2(failures() > 0, "a store that cannot exist must say so");
        }
    }
};

QTEST_MAIN(TestStoredSettings)
#include "test_stored_settings.moc"
