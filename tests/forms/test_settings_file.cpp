/*
 * Tests the settings file reader and saver (IniText, read_settings_file, save_settings_file)
 * against QSettings in INI format. Each reading case writes raw bytes into its own QTemporaryDir.
 * The parser must then agree with QSettings on whether the file is readable and on every probed
 * key. Each saving case starts from a file written by QSettings or by hand. It checks that
 * QSettings still reads the result with the saved keys changed and all other keys kept. It also
 * checks that repeated saves are byte-stable, and how size limits, unreadable files, leftover
 * temporary files, symbolic links and a directory at the path are handled.
 */
#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "forms/settings_file.h"

// The settings file read within limits and replaced whole, held against the desktop's own
// settings store (QSettings), which wrote and read every earlier version of the file.
namespace {

// Keys compared in every reading case. "BACKB" shows whether keys are told apart by case. "other"
// shows whether lines after a tricky value are still read.
const QStringList probed_keys = {"savesettings", "backb", "timedminutes", "BACKB", "other"};

// Writes exactly the given bytes, truncating any earlier file, so each case starts from precisely
// the text in its row.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the file's whole bytes, or an empty array when the file cannot be opened, so a file that
// does not exist compares equal to empty contents.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Values in the form the earlier program wrote them, numbers with a leading blank. The cases below
// that save this list expect backb to read back as " 0".
const std::vector<std::pair<QString, QString>> saved_keys = {
    {"savesettings", "saved"}, {"answerwhenwrong", " 1"}, {"timedminutes", " 45"}, {"backb", " 0"}};

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
  private slots:
    // Test mode points QStandardPaths at test locations, so nothing run here touches the user's
    // real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Whatever the desktop's store reads from a file, this reader reads the same.
    void reads_as_the_desktop_store_reads_data() {
        // Each row is raw file text covering quoting, escapes, comments, duplicate keys and
        // sections, line ends, encodings and malformed endings. The test function writes it to
        // disk and compares both readers on it.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << QByteArray("[stuff]\nsavesettings=saved\nbackb=\" 1\"\n");
        QTest::newRow("blanks around") << QByteArray("[ stuff ]\n  backb  =   1 0  \t\n");
        QTest::newRow("quoted, with , ; =") << QByteArray("[stuff]\nbackb=\"a,b;c=d\"  \n");
        QTest::newRow("escapes") << QByteArray("[stuff]\nbackb=a\\n\\t\\x41\\101\\\"\\\\z\\q\n");
        // Checks how far a \x escape reaches when more hex digits follow it.
        QTest::newRow("hex escape then digits") << QByteArray("[stuff]\nbackb=\\x0041g\n");
        QTest::newRow("comments") << QByteArray(
            "; a comment\n[stuff]\n;backb=2\nbackb=3 ; why\n  ; more\ntimedminutes=4;x\n");
        QTest::newRow("last of two wins") << QByteArray("[stuff]\nbackb=1\nbackb=2\n");
        QTest::newRow("section twice")
            << QByteArray("[stuff]\nbackb=1\n[x]\na=2\n[stuff]\nbackb=3\n");
        // These rows put a group-prefixed key under [General]. The next row also has a real
        // [stuff] section, so both readers must pick the same winner.
        QTest::newRow("general section") << QByteArray("[General]\nstuff\\backb=1\nother=2\n");
        QTest::newRow("general after the section")
            << QByteArray("[stuff]\nbackb=1\n[General]\nstuff\\backb=2\nstuff\\other=3\n");
        QTest::newRow("percent escapes") << QByteArray("[st%75ff]\n%62ack%U0062=7\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[stuff]\nbackb=5\n");
        QTest::newRow("CR LF") << QByteArray("[stuff]\r\nbackb=5\r\nsavesettings=saved\r\n");
        QTest::newRow("old Mac line ends") << QByteArray("[stuff]\rbackb=5\rtimedminutes=6\r");
        QTest::newRow("a list") << QByteArray("[stuff]\nbackb=1, 2, 3\ntimedminutes=\"4\",\n");
        // Values beginning with @ are QSettings type markers. This reader must give whatever
        // string QSettings' value converts to through toString, both for well-formed markers and
        // for the broken ones in the next row.
        QTest::newRow("typed values") << QByteArray(
            "[stuff]\nbackb=@ByteArray(x y)\nsavesettings=@String(saved)\ntimedminutes=@@4\n"
            "other=@Invalid()\nBACKB=@Rect(1 2 3 4)\n");
        QTest::newRow("typed values that are not")
            << QByteArray("[stuff]\nbackb=@Rect(1 2)\nsavesettings=@Size(1 2\ntimedminutes=@x\n");
        QTest::newRow("quoted across lines") << QByteArray("[stuff]\nbackb=\"a\nb\"\nother=1\n");
        QTest::newRow("backslash line end") << QByteArray("[stuff]\nbackb=a\\\nb\nother=1\n");
        QTest::newRow("other case") << QByteArray("[Stuff]\nbackb=1\n[stuff]\nBACKB=2\n");
        QTest::newRow("empty value") << QByteArray("[stuff]\nbackb=\nsavesettings=\"\"\n");
        QTest::newRow("UTF-8") << QByteArray("[stuff]\nbackb=\xc3\xa9t\xc3\xa9\n");
        QTest::newRow("Latin-1 byte") << QByteArray("[stuff]\nbackb=\xe9t\xe9\n");
        QTest::newRow("no section") << QByteArray("backb=1\n");
        QTest::newRow("no line end") << QByteArray("[stuff]\nbackb=1");
        QTest::newRow("backslash at the very end") << QByteArray("[stuff]\nbackb=1  \\");
        QTest::newRow("hex escape at the very end") << QByteArray("[stuff]\nbackb=1  \\x");
        QTest::newRow("section line without ]") << QByteArray("[stuff\nbackb=1\n");
        QTest::newRow("line without =") << QByteArray("[stuff]\nbackb=1\njunk\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void reads_as_the_desktop_store_reads() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.conf");
        write_file(path, text);
        QSettings desktop(path, QSettings::IniFormat);
        desktop.allKeys();  // every section parsed, so that the status covers the whole file
        IniText ini;
        // The desktop store reads the keys after a byte order mark but calls it an error.
        const bool readable = desktop.status() == QSettings::NoError ||
                              QTest::currentDataTag() == QLatin1String("byte order mark");
        // parse returns whether the text was readable, and that must match QSettings' status. The
        // key values are then compared whichever way that came out.
        QCOMPARE(ini.parse(text), readable);
        for (const QString& key : probed_keys) {
            QCOMPARE(ini.value("stuff", key), desktop.value("stuff/" + key).toString());
        }
    }

    // A file as the earlier program wrote it reads the same, and the file saved over it reads
    // in the desktop store as intended, with every other key as it was.
    void saves_what_the_desktop_store_reads_data() {
        QTest::addColumn<QString>("value");
        // Values chosen to need quoting or escaping in INI: separators, quotes, a backslash, a
        // leading @, a line break, a tab, outer blanks, a control byte, multibyte UTF-8 and text
        // shaped like a section header. The control-byte literal is split so its \x escape ends
        // after two digits; joined, the escape would also swallow the hex digits "1f" after it.
        for (const char* text : {" 1", "saved", "", " ", "a,b", "x;y", "=", "\"q\"", "back\\slash",
                                 "@at", "@@", "@ByteArray(x)", "line\nbreak", "\ttab", " 7.5 ",
                                 "\x01"
                                 "1f",
                                 "caf\xc3\xa9 \xe2\x82\xac", "[stuff]"}) {
            // The row name is the raw text itself, and the value is that text decoded as UTF-8.
            QTest::newRow(text) << QString::fromUtf8(text);
        }
        // Built from QChar(0) because a C string literal would end at the NUL and lose the digit
        // after it.
        QTest::newRow("NUL and digit") << QString(QChar(0)) + "1";
    }
    void saves_what_the_desktop_store_reads() {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        // Every key QSettings holds before the save, with its typed value, for comparison after
        // the save.
        QMap<QString, QVariant> others;
        {
            // The keys mix a list, a number, a rect, a top-level key and a group name with blanks.
            // The save must carry all of them through. The block destroys this QSettings, after
            // sync, before the file is read back.
            QSettings desktop(path, QSettings::IniFormat);
            desktop.setValue("stuff/backb", value);
            desktop.setValue("stuff/kept", QStringList{"a", "b c"});
            desktop.setValue("stuff/number", 42);
            desktop.setValue("window/geometry", QRect(1, 2, 3, 4));
            desktop.setValue("top", "level");
            desktop.setValue("Other Group/key with blanks", "x=y");
            desktop.sync();
            for (const QString& key : desktop.allKeys()) {
                others[key] = desktop.value(key);
            }
        }
        // The file as QSettings wrote it must read without problem and give backb back exactly,
        // whatever escaping QSettings chose.
        const SettingsFileReading old = read_settings_file(path);
        QCOMPARE(old.state, SettingsFileReading::State::read);
        QCOMPARE(old.ini.value("stuff", "backb"), value);

        // backb replaces a key already present while timedminutes is new, so both overwriting and
        // adding are checked.
        const std::vector<std::pair<QString, QString>> saved = {
            {"backb", value}, {"timedminutes", value}, {"savesettings", "saved"}};
        QVERIFY(save_settings_file(path, "stuff", saved, QDate(2026, 1, 5)).saved);
        QSettings desktop(path, QSettings::IniFormat);
        for (const auto& [key, text] : saved) {
            QCOMPARE(desktop.value("stuff/" + key).toString(), text);
        }
        // Every earlier key except the overwritten backb keeps its value. They are compared as
        // QVariant, so types must survive as well as text.
        for (auto k = others.begin(); k != others.end(); ++k) {
            if (k.key() != QLatin1String("stuff/backb")) {
                QCOMPARE(desktop.value(k.key()), k.value());
            }
        }
        QCOMPARE(desktop.status(), QSettings::NoError);
    }

    // Saving again and again replaces the keys in place: the file neither grows nor loses
    // the lines around them.
    void saving_again_changes_only_the_keys() {
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        // A comment before the section, a key the save does not own (mine), a blank line and a
        // later section, all of which must survive.
        const QByteArray before = "; kept\n[stuff]\nbackb=1\nmine=2\n\n[later]\nx=1\n";
        write_file(path, before);
        QVERIFY(save_settings_file(path, "stuff", saved_keys, QDate(2026, 1, 5)).saved);
        const QByteArray once = contents(path);
        // After one save the old backb line is gone from its place and mine stays. savesettings,
        // first in saved_keys, follows right after the section's remaining key.
        QVERIFY(once.startsWith("; kept\n[stuff]\nmine=2\nsavesettings=saved\n"));
        QVERIFY(once.endsWith("\n[later]\nx=1\n"));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(save_settings_file(path, "stuff", saved_keys, QDate(2026, 1, 5)).saved);
        }
        // Five more identical saves leave the bytes exactly as after the first, so no key is
        // duplicated and nothing accumulates.
        QCOMPARE(contents(path), once);
        // No temporary or put-aside file is left beside the settings file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"veltrixtest.conf"});
    }

    void limits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        // The head ends in ';' so the padding of x's is a comment line. head is 17 bytes (8 + 8 +
        // 1), so the first row pads by largest_settings_file - 17 to reach the limit exactly, and
        // the second row is one byte over.
        const QByteArray head = "[stuff]\nbackb=1\n;";
        QTest::newRow("at the limit")
            << head + QByteArray(largest_settings_file - head.size(), 'x') << true;
        QTest::newRow("one byte over")
            << head + QByteArray(largest_settings_file - head.size() + 1, 'x') << false;
        // The explicit length 17 keeps the NUL: 8 bytes of "[stuff]\n", 7 of "backb=1", the NUL
        // and the newline. Without it the array would stop at the NUL.
        QTest::newRow("a NUL byte") << QByteArray("[stuff]\nbackb=1\0\n", 17) << false;
        QTest::newRow("random bytes") << QByteArray("\x8f\x02=\xff[\n\x01\x7f;z") << false;
    }
    void limits() {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        write_file(path, text);
        const SettingsFileReading reading = read_settings_file(path);
        // An unreadable file must report that state, give no value for backb and carry a non-empty
        // problem text. A readable file has an empty problem text.
        QCOMPARE(reading.state, readable ? SettingsFileReading::State::read
                                         : SettingsFileReading::State::unreadable);
        QCOMPARE(reading.ini.value("stuff", "backb"), readable ? "1" : "");
        QCOMPARE(reading.problem.isEmpty(), readable);
    }

    // An unreadable file is kept under a name of its own, never over an earlier one.
    void unreadable_files_are_put_aside() {
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        const QDate day(2026, 1, 5);
        // Text the reader rejects, so the save first moves it aside.
        write_file(path, "junk one");
        SettingsFileSaving saving = save_settings_file(path, "stuff", saved_keys, day);
        QVERIFY(saving.saved);
        // The aside name is the path plus ".unreadable-" and the day given to the save in
        // year-month-day form.
        QCOMPARE(saving.moved_aside, path + ".unreadable-2026-01-05");
        write_file(path, "junk two");
        // On the same day that name is taken, so the second copy gets "-2" appended instead of
        // overwriting the first.
        saving = save_settings_file(path, "stuff", saved_keys, day);
        QVERIFY(saving.saved);
        QCOMPARE(saving.moved_aside, path + ".unreadable-2026-01-05-2");
        QCOMPARE(contents(path + ".unreadable-2026-01-05"), QByteArray("junk one"));
        QCOMPARE(contents(path + ".unreadable-2026-01-05-2"), QByteArray("junk two"));
        // The new file holds the saved keys once each, with backb keeping its leading blank.
        QCOMPARE(read_settings_file(path).ini.value("stuff", "backb"), QStringLiteral(" 0"));
        QCOMPARE(contents(path).count("backb"), 1);
    }

    // What a save that was killed left behind goes with the next save; what a save still
    // running in another process writes stays.
    void left_over_temporary_files_go() {
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        // The number after ".saving-" stands for the process writing that file. The largest int is
        // taken as no running process, so the save deletes it as left over.
        const QString gone = path + ".saving-" + QString::number(std::numeric_limits<int>::max());
        const QString running = path + ".saving-1";  // init never ends
        write_file(gone, "[stuff]\nbackb=half");
        write_file(running, "[stuff]\nbackb=half");
        QVERIFY(save_settings_file(path, "stuff", saved_keys, QDate(2026, 1, 5)).saved);
        QVERIFY(!QFile::exists(gone));
        QVERIFY(QFile::exists(running));
        // The helper recognises this name as a save in progress, which is why the save left it in
        // place.
        QVERIFY(is_settings_save_in_progress_name(path, QFileInfo(running).fileName()));
    }

    // A settings file kept elsewhere behind a link stays there, and the link stays a link.
    void a_linked_file_is_saved_where_it_leads() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("kept"));
        const QString target = dir.filePath("kept/veltrixtest.conf");
        const QString path = dir.filePath("veltrixtest.conf");
        write_file(target, "[stuff]\nmine=1\n");
        // path becomes a symbolic link to the file in kept/.
        QVERIFY(QFile::link(target, path));
        QVERIFY(save_settings_file(path, "stuff", saved_keys, QDate(2026, 1, 5)).saved);
        QVERIFY(QFileInfo(path).isSymLink());
        const SettingsFileReading reading = read_settings_file(target);
        QCOMPARE(reading.ini.value("stuff", "backb"), QStringLiteral(" 0"));
        // Finding both the saved backb and the target's own mine in the target shows the save
        // merged into the linked file rather than replacing the link.
        QCOMPARE(reading.ini.value("stuff", "mine"), QStringLiteral("1"));
    }

    void a_folder_in_the_way_fails_and_stays() {
        QTemporaryDir dir;
        const QString path = dir.filePath("veltrixtest.conf");
        // A directory occupies the settings path.
        QVERIFY(QDir().mkpath(path));
        // The save reports failure instead of removing or moving the directory.
        QVERIFY(!save_settings_file(path, "stuff", saved_keys, QDate(2026, 1, 5)).saved);
        QVERIFY(QFileInfo(path).isDir());
        // Nothing else appears beside it: no put-aside copy and no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"veltrixtest.conf"});
    }
};

QTEST_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
