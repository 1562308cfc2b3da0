#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "base/numbers.h"
#include "program.h"
#include "scripted_platform.h"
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
        // The scripted screen and message boxes, over the real store.
        struct RealStore : ScriptedPlatform {
            QtPlatform* real = nullptr;
            QString read_setting(const QString& key) override { return real->read_setting(key); }
            void write_setting(const QString& key, const QString& text) override {
                real->write_setting(key, text);
            }
            bool sync_settings() override { return real->sync_settings(); }
            QString settings_file() override { return real->settings_file(); }
        } platform;
        platform.real = &store;
        {
            Program program(platform);
            PickAQuiz& options = open_options(program);
            verify_sane(options);
            click(options, "timeron");
            click(options, "savesettings");
            if (breakage == "folder") {
                // Once the user has mended the store, saving works again.
                QVERIFY(QDir(file).removeRecursively());
                click(options, "savesettings");
                QCOMPARE(platform.messages.size(), std::size_t(1));
                QCOMPARE(QtPlatform(file).read_setting("timedtest"), QStringLiteral(" 1"));
            }
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        if (platform.messages.empty()) {
            // Saved, then: a fresh reading finds it.
            QtPlatform again(file);
            QCOMPARE(again.read_setting("timedtest"), QStringLiteral(" 1"));
        } else {
            QCOMPARE(platform.messages.size(), std::size_t(1));
            QVERIFY(platform.messages[0].text.contains(QDir::toNativeSeparators(file)));
        }
        if (breakage == "folder" || breakage == "proc") {
            QVERIFY2(!platform.messages.empty(), "a store that cannot exist must say so");
        }
    }
};

QTEST_MAIN(TestStoredSettings)
#include "test_stored_settings.moc"
