/*
 * Drives the bank readers, writers, picture keeper and markup converters through Qt Test
 * data-driven slots, where each *_data slot builds rows and the matching slot fetches one row and
 * checks it. Banks come from example files in one folder, from small byte strings built here, or
 * from the built-in bank. Most checks read, write and read again, then compare field by field.
 * Each picture test works in a fresh QTemporaryDir and compares a full listing of it before and
 * after, so any stray write shows. The one check that needs a folder root cannot write into takes
 * other filesystem rights for its thread while the keeper runs.
 */
#include <sys/fsuid.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include "bank/bank_file.h"
#include "bank/bank_reading.h"
#include "bank/markup.h"
#include "bank_dump.h"

namespace {

// The examples folder is a string macro fixed when the test is built; every path below joins it
// with a slash and a file name.
QString files_dir() {
    return QStringLiteral(VELTRIX_BANK_FILES);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 1x1 PNG, and a question that shows it.
const QByteArray tiny_png = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");

// The file element sits on the fourth line of the text built here (quiz, question, questiontext,
// then file), which is why the reports checked against this question cite f:4.
QByteArray moodle_question_with_picture(const QByteArray& name, const QByteArray& base64) {
    return "<quiz>\n<question type=\"truefalse\">\n"
           "<questiontext format=\"html\"><text>A picture?</text>\n"
           "<file name=\"" +
           name + "\" path=\"/\" encoding=\"base64\">" + base64 +
           "</file>\n"
           "</questiontext>\n"
           "<answer fraction=\"100\"><text>true</text></answer>\n"
           "<answer fraction=\"0\"><text>false</text></answer>\n"
           "</question>\n</quiz>\n";
}

// One quiz of one question, with one picture in slot 1.
BankFile bank_with_picture(const QString& name, const QByteArray& bytes) {
    BankFile bank;
    // The one question is default-built; only its diagram slots matter to the checks.
    bank.quizzes.push_back({QStringLiteral("q"), std::vector<QuestionRecord>(1)});
    // Quiz 0, question 0 and slot 1 place the picture, and the 4 and the f are what the keeper's
    // report cites as f:4; slot 1 is where the checks later look in diagram_file.
    bank.pictures.push_back({0, 0, 1, 4, QStringLiteral("f"), name, bytes});
    return bank;
}

// Every file and folder under `root`, with the size and time of each file.
QStringList listing(const QString& root) {
    QStringList out;
    // Hidden and system entries are included, so a dot file or a link whose target is missing
    // would still appear in the listing.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The size and the modification time in milliseconds go into each line, so a rewritten
        // file shows as a changed line even when the set of names stays the same.
        out << QStringLiteral("%1 %2 %3")
                   .arg(info.filePath())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes the result independent of the order the iterator walks in, so two listings of
    // an unchanged tree compare equal.
    out.sort();
    return out;
}

// Root writes into any folder; the filesystem rights of nobody make a read-only folder
// refuse it too, for the calling thread alone.
class FileRightsOfNobody {
  public:
    // Only root changes anything; any other user is already refused writes to a read-only folder
    // by its own rights.
    FileRightsOfNobody() {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
            // setfsuid and setfsgid return the previous id and report no error, so each is called
            // a second time with the same id: it returns 65534 only if the first call took, and
            // that is how active_ learns the switch worked.
            active_ = setfsuid(65534) == 65534 && setfsgid(65534) == 65534;
        }
    }
    // Setting the ids back to 0 restores root's filesystem rights for the thread once the guarded
    // block ends.
    ~FileRightsOfNobody() {
        if (geteuid() == 0) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // Copying is deleted so that exactly one object restores the ids.
    FileRightsOfNobody(const FileRightsOfNobody&) = delete;
    FileRightsOfNobody& operator=(const FileRightsOfNobody&) = delete;
    // True for a user other than root, or for root when the switch took; false only for root whose
    // switch failed, where a read-only folder would not refuse the write.
    bool works() const { return geteuid() != 0 || active_; }

  private:
    // Stays false for users other than root, and works() does not consult it for them.
    bool active_ = false;
};

}  // namespace

// The readers on small files of each format, one feature a file, and the writers on the
// built-in bank.
class TestBankFiles : public QObject {
    Q_OBJECT
  private slots:
    // Each example is read and compared, field by field and with its report, with the
    // .expected file beside it.
    void examples_data() {
        QTest::addColumn<QString>("name");
        // Every .gift, .xml and .txt file in the folder becomes a row, in name order; the
        // .expected files match none of these patterns and so never become rows.
        const QStringList names = QDir(files_dir())
                                      .entryList({QStringLiteral("*.gift"), QStringLiteral("*.xml"),
                                                  QStringLiteral("*.txt")},
                                                 QDir::Files, QDir::Name);
        // Guards against a wrong or empty folder, which would give zero rows and let the test pass
        // with nothing checked.
        QVERIFY(names.size() >= 10);
        for (const QString& name : names) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void examples() {
        QFETCH(QString, name);
        // The file's own name goes to the reader, so its report lines cite that name, and
        // bank_dump renders the bank together with the report as text.
        const QString actual =
            bank_dump(read_bank_bytes(name, contents(files_dir() + u'/' + name)));
        const QString expected_path = files_dir() + u'/' + name + QStringLiteral(".expected");
        // With the variable set, each .expected file is rewritten from what the reader gives now,
        // so the comparison below passes by construction; without it the file is only read.
        if (qEnvironmentVariableIsSet("VELTRIX_WRITE_EXPECTED")) {
            QFile out(expected_path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
        }
        QCOMPARE(actual, QString::fromUtf8(contents(expected_path)));
    }

    void sniffing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        const int xml = int(BankFormat::moodle_xml), gift = int(BankFormat::gift),
                  aiken = int(BankFormat::aiken);
        QTest::newRow("xml") << "<?xml version=\"1.0\"?>\n<quiz/>" << xml;
        // Blank lines and spaces before the first angle bracket still count as XML.
        QTest::newRow("xml after blanks") << "\n  <quiz></quiz>" << xml;
        QTest::newRow("aiken") << "Q?\nA. a\nB) b\nANSWER: B\n" << aiken;
        // An ANSWER line alone does not make Aiken: the sniffer wants lettered choices before it,
        // and a brace makes GIFT even when lettered lines are present.
        QTest::newRow("answer line after no choice") << "Q?\nANSWER: A\n" << gift;
        QTest::newRow("gift") << "::t::Q? {=a ~b}" << gift;
        QTest::newRow("gift with lettered lines") << "A. first {=a ~b}\nB. x\n" << gift;
    }
    void sniffing() {
        QFETCH(QString, text);
        QFETCH(int, format);
        // Both sides are compared as int, since the row stores the format as an int.
        QCOMPARE(int(sniff_bank_format(text)), format);
    }

    // read(write(bank)) gives the same questions.
    void round_trip_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("moodle") << "moodle";
        QTest::newRow("gift") << "gift";
    }
    void round_trip() {
        QFETCH(QString, format);
        const BankFile bank = built_in_bank_file();
        // Pinning the built-in count at 204 makes a change to the built-in bank show here rather
        // than as a later field mismatch.
        QCOMPARE(bank.question_count(), 204);
        const QByteArray written = format == u"gift" ? write_gift(bank) : write_moodle_xml(bank);
        // The name bank only labels reports; an empty error and an empty report mean the written
        // file reads back without a single note.
        const BankReading read = read_bank_bytes(QStringLiteral("bank"), written);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.report, QStringList());
        QCOMPARE(read.bank.quizzes.size(), bank.quizzes.size());
        for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
            const BankQuiz& was = bank.quizzes[q];
            const BankQuiz& is = read.bank.quizzes[q];
            // Quiz names are checked against position rather than against the originals: index 0
            // must read back as Quiz #1, index 1 as Quiz #2, and so on.
            QCOMPARE(is.name, QStringLiteral("Quiz #%1").arg(q + 1));
            QCOMPARE(is.questions.size(), was.questions.size());
            for (std::size_t i = 0; i < was.questions.size(); ++i) {
                const QuestionRecord& a = was.questions[i];
                const QuestionRecord& b = is.questions[i];
                QCOMPARE(b.question_type, a.question_type);
                QCOMPARE(b.question_text, a.question_text);
                // Answers are compared in slots 1 through 6.
                for (std::size_t k = 1; k <= 6; ++k) {
                    QCOMPARE(b.answer_text[k], a.answer_text[k]);
                }
                // The program takes every answer of a typed-answer question as right, so
                // that is what the file says.
                if (!is_fill_in(a)) {
                    QCOMPARE(b.is_correct, a.is_correct);
                }
                QCOMPARE(b.explanation, a.explanation);
                QCOMPARE(b.clue, a.clue);
                QCOMPARE(b.topic, a.topic);
            }
        }
    }

    // Written out, each choice keeps its own feedback, and the general feedback stays as
    // the file had it, with no letters folded in.
    void choice_feedback_round_trip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        // Five example files times two writers give ten rows, named like "gift_choice.gift as
        // moodle".
        for (const char* name : {"gift_choice.gift", "gift_truefalse.gift", "gift_multi.gift",
                                 "moodle_multichoice.xml", "moodle_truefalse.xml"}) {
            for (const char* format : {"moodle", "gift"}) {
                QTest::addRow("%s as %s", name, format) << name << format;
            }
        }
    }
    void choice_feedback_round_trip() {
        QFETCH(QString, name);
        QFETCH(QString, format);
        // Only the bank is taken from each reading; errors and reports are not checked in this
        // test.
        const BankFile bank = read_bank_bytes(name, contents(files_dir() + u'/' + name)).bank;
        const QByteArray written = format == u"gift" ? write_gift(bank) : write_moodle_xml(bank);
        const BankFile back = read_bank_bytes(QStringLiteral("back"), written).bank;
        // Equal counts must hold before the loop below pairs questions by quiz and position.
        QCOMPARE(back.question_count(), bank.question_count());
        int feedback = 0;
        for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
            for (std::size_t i = 0; i < bank.quizzes[q].questions.size(); ++i) {
                const QuestionRecord& a = bank.quizzes[q].questions[i];
                const QuestionRecord& b = back.quizzes[q].questions[i];
                QCOMPARE(b.choice_feedback, a.choice_feedback);
                QCOMPARE(b.explanation, a.explanation);
                for (const QString& said : a.choice_feedback) {
                    feedback += said.isEmpty() ? 0 : 1;
                }
            }
        }
        // At least one nonempty choice feedback must be seen, so a reader that dropped feedback on
        // both passes cannot pass by comparing empty to empty.
        QVERIFY(feedback > 0);
    }

    // A question's topic: the first tag, a "// topic:" line just before it, else its quiz.
    void topics_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("topics");
        // Q1 takes its topic line, with a hint line between it and the question; Q2 has none and
        // gets Basics, the last part of the category path; Q3's topic has its inner run of blanks
        // folded to one and its ends trimmed.
        QTest::newRow("gift") << QByteArray(
                                     "$CATEGORY: $course$/top/Basics\n\n"
                                     "// topic: Shell\n// hint: h\n::a::Q1? {=a ~b}\n\n"
                                     "::b::Q2? {=a ~b}\n\n// topic:   Two  words \nQ3? {T}\n")
                              << QStringList{"Shell", "Basics", "Two words"};
        // A topic line followed by a category line rather than a question is dropped, so the
        // question gets the category Top.
        QTest::newRow("gift topic of a category line stays unused")
            << QByteArray("// topic: Lost\n$CATEGORY: Top\n\nQ? {T}\n") << QStringList{"Top"};
        // Only the first tag counts, so Q1 gets Networking and not Second; Q2 has no tags and gets
        // Net from the category.
        QTest::newRow("moodle")
            << QByteArray(
                   "<quiz><question type=\"category\"><category><text>$course$/top/Net"
                   "</text></category></question>"
                   "<question type=\"truefalse\"><questiontext><text>Q1?</text>"
                   "</questiontext><answer fraction=\"100\"><text>true</text></answer>"
                   "<answer fraction=\"0\"><text>false</text></answer><tags><tag><text>"
                   "Networking</text></tag><tag><text>Second</text></tag></tags>"
                   "</question><question type=\"truefalse\"><questiontext><text>Q2?"
                   "</text></questiontext><answer fraction=\"100\"><text>true</text>"
                   "</answer><answer fraction=\"0\"><text>false</text></answer>"
                   "</question></quiz>")
            << QStringList{"Networking", "Net"};
        // Aiken has no categories or tags, so the topic is the quiz, named from the file name
        // topics.txt without its extension.
        QTest::newRow("aiken, the file's name")
            << QByteArray("Q?\nA. a\nB. b\nANSWER: A\n") << QStringList{"topics"};
    }
    void topics() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, topics);
        // Every row reads under the name topics.txt, which is where the Aiken row's expected topic
        // comes from.
        const BankReading reading = read_bank_bytes(QStringLiteral("topics.txt"), file);
        QStringList got;
        for (const BankQuiz& quiz : reading.bank.quizzes) {
            for (const QuestionRecord& r : quiz.questions) {
                got << r.topic;
            }
        }
        QCOMPARE(got, topics);
    }

    // A picture's name from the file never becomes a path: a name that would leave the
    // folder is refused when read, and again when kept, and nothing is written anywhere.
    void hostile_picture_names_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("up and out") << "../../x.png";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("into a folder") << "a/b.png";
        QTest::newRow("backslash") << "a\\..\\b.png";
        QTest::newRow("parent") << "..";
        QTest::newRow("self") << ".";
        QTest::newRow("hidden") << ".x.png";
        // Up to the NUL this name looks like a plain file name; the rest would climb out of the
        // folder.
        QTest::newRow("NUL") << QStringLiteral("x.png%1/../y").arg(QChar(0));
    }
    void hostile_picture_names() {
        QFETCH(QString, name);
        // A NUL character cannot appear in XML text, so that row skips the reading half and tests
        // only keeping.
        if (!name.contains(QChar(0))) {
            const BankReading reading =
                read_bank_bytes(QStringLiteral("f"),
                                moodle_question_with_picture(name.toUtf8(), tiny_png.toBase64()));
            QCOMPARE(reading.bank.question_count(), 1);
            QVERIFY(reading.bank.pictures.empty());
            QCOMPARE(reading.report, QStringList{QStringLiteral("f:4: note: picture \"%1\" is "
                                                                "refused: its name is not a "
                                                                "plain file name")
                                                     .arg(name)});
        }
        QTemporaryDir root;
        // The picture folder is made before the first listing, so the keeper has nothing to create
        // and any new entry in the tree would break the comparison.
        const QString folder = root.filePath(QStringLiteral("cache/pictures"));
        QVERIFY(QDir().mkpath(folder));
        const QStringList before = listing(root.path());
        // The time of /etc/passwd is taken before keeping and compared after, which covers the
        // absolute-name row reaching outside the temporary folder.
        const QFileInfo passwd(QStringLiteral("/etc/passwd"));
        // The bank is built directly with the name, so the keeper faces the name even though the
        // reader would have refused it.
        BankFile bank = bank_with_picture(name, tiny_png);
        const QStringList report = keep_bank_pictures(bank, folder);
        QCOMPARE(report.size(), 1);
        // Only the start and end of the report are pinned, since the name between the quotes
        // differs from row to row.
        QVERIFY2(report[0].startsWith(QStringLiteral("f:4: note: picture \"")) &&
                     report[0].endsWith(QStringLiteral("is not kept: its name is not a plain "
                                                       "file name")),
                 qPrintable(report[0]));
        // Slot 1 stays empty, so no question is pointed at a file.
        QCOMPARE(bank.quizzes[0].questions[0].diagram_file[1], QString());
        QCOMPARE(listing(root.path()), before);
        QCOMPARE(QFileInfo(QStringLiteral("/etc/passwd")).lastModified(), passwd.lastModified());
    }

    // Each picture of the file is written once, under its content's name, into a folder made
    // for it, and its question's Diagram button finds it there.
    void keeping_pictures() {
        const QString name = QStringLiteral("moodle_pictures.xml");
        BankReading reading = read_bank_bytes(name, contents(files_dir() + u'/' + name));
        BankFile& bank = reading.bank;
        // The example holds five pictures, two of them with the same bytes, so four distinct files
        // are expected below.
        QCOMPARE(bank.pictures.size(), std::size_t(5));
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("cache/pictures"));
        // An empty report means every picture was kept.
        QCOMPARE(keep_bank_pictures(bank, folder), QStringList());
        // The mask drops Qt's owner bits and keeps the user, group and other bits, so the check
        // demands read, write and search for the user and nothing for group or others.
        QCOMPARE(QFile(folder).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QSet<QString> paths;
        for (const BankPicture& picture : bank.pictures) {
            // Each picture's quiz, question and slot lead to the diagram_file entry the keeper
            // filled in.
            const QString path = bank.quizzes[std::size_t(picture.quiz)]
                                     .questions[std::size_t(picture.question)]
                                     .diagram_file[std::size_t(picture.slot)];
            QVERIFY(QFileInfo(path).isAbsolute());
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
            // The extension follows the bytes as picture_format reads them, not the name the
            // picture had in the file.
            QVERIFY(path.endsWith(u'.' + picture_format(picture.bytes)));
            QCOMPARE(contents(path), picture.bytes);
            paths << path;
        }
        // The plug and the first of the four are the same picture.
        QCOMPARE(paths.size(), 4);
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            4);
        // The picture in quiz 1, question 0, slot 3 must be kept as a .bmp file.
        QCOMPARE(bank.quizzes[1].questions[0].diagram_file[3].right(4), QStringLiteral(".bmp"));
        // Keeping again finds every picture in place and adds nothing.
        const QStringList before = listing(root.path());
        // A second bank read from the same file is kept into the same folder; an unchanged
        // listing, times included, shows that no file was rewritten.
        BankFile again = read_bank_bytes(name, contents(files_dir() + u'/' + name)).bank;
        QCOMPARE(keep_bank_pictures(again, folder), QStringList());
        QCOMPARE(listing(root.path()), before);
        QCOMPARE(again.quizzes[1].questions[0].diagram_file,
                 bank.quizzes[1].questions[0].diagram_file);
        // A picture spoiled since (cut short by a power cut) is written again.
        const QString spoiled = bank.quizzes[1].questions[0].diagram_file[2];
        QFile cut(spoiled);
        // Cutting the file to 10 bytes leaves the right name with the wrong content, so the keeper
        // can only notice by checking what the file holds.
        QVERIFY(cut.open(QIODevice::ReadWrite) && cut.resize(10));
        cut.close();
        QCOMPARE(keep_bank_pictures(again, folder), QStringList());
        // The check expects the picture at index 2 to be the one behind that slot, with its full
        // bytes back on disk.
        QCOMPARE(contents(spoiled), bank.pictures[2].bytes);
        // Still four entries: the rewrite replaced the file and left nothing beside it.
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            4);
    }

    // A folder that cannot take the pictures is reported, picture by picture; nothing is
    // written elsewhere and no Diagram button is given a file.
    void keeping_faults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "cannot be written: ";
        QTest::newRow("folder is a file") << "folder is a file"
                                          << "is not a folder";
        QTest::newRow("folder cannot be made") << "parent is a file"
                                               << "cannot be made";
        QTest::newRow("a folder in the picture's place") << "folder in place"
                                                         << "cannot be written: ";
        QTest::newRow("a link in the folder's place") << "link to a folder"
                                                      << "is a link, not a folder";
        QTest::newRow("a link in the picture's place") << "link in place"
                                                       << "a link stands at ";
        QTest::newRow("not a picture") << "not a picture"
                                       << "not a picture the program shows";
        QTest::newRow("no such question") << "no such question"
                                          << "it belongs to no question";
    }
    void keeping_faults() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir root;
        // Others get read and search on the root so that, under the other id of the read-only row,
        // the keeper can still reach the pictures folder and only the write inside it is refused.
        QVERIFY(QFile(root.path())
                    .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther));
        QString folder = root.filePath(QStringLiteral("pictures"));
        // place is the exact path the keeper would write the picture to, named by
        // picture_file_name from the bytes and png, so faults can be planted right there.
        const QString place = folder + u'/' + picture_file_name(tiny_png, QStringLiteral("png"));
        // Each row starts from the same one-picture bank and changes exactly one thing.
        BankFile bank = bank_with_picture(QStringLiteral("p.png"), tiny_png);
        if (fault == u"read-only folder") {
            QVERIFY(QDir().mkdir(folder));
            // The folder loses its write bits for everyone; root's rights would ignore that, which
            // is why the keeping below runs under other rights.
            QVERIFY(QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther));
        } else if (fault == u"folder is a file" || fault == u"parent is a file") {
            // An empty file takes the folder's name; for the parent row the folder path then goes
            // one level below that file, where no folder can be made.
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder += fault == u"parent is a file" ? QStringLiteral("/pictures") : QString();
        } else if (fault == u"folder in place") {
            // mkpath makes a folder at the picture's own path, so no file can be written there.
            QVERIFY(QDir().mkpath(place));
        } else if (fault == u"link to a folder") {
            // A real folder the pictures would land in if the link were followed.
            QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("elsewhere"))));
            // The link stands where the folder should be; following it would write into elsewhere,
            // which the unchanged listing would catch.
            QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), folder));
        } else if (fault == u"link in place") {
            QVERIFY(QDir().mkdir(folder));
            // The link points at outside.png, which does not exist; the last check makes sure
            // nothing created it through the link.
            QVERIFY(QFile::link(root.filePath(QStringLiteral("outside.png")), place));
        } else if (fault == u"not a picture") {
            // These are valid bytes of a kind the program does not show, so the picture is refused
            // by its content.
            bank.pictures[0].bytes = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        } else {
            // The bank has only question 0, so index 1 names a question that is not there.
            bank.pictures[0].question = 1;
        }
        const QStringList before = listing(root.path());
        QStringList report;
        if (fault == u"read-only folder") {
            // The other rights hold only inside this block; the destructor gives root's back
            // before the checks run and the temporary folder is removed.
            const FileRightsOfNobody nobody;
            if (!nobody.works()) {
                // For root whose switch failed, the row is skipped rather than letting root write
                // into the read-only folder.
                QSKIP("the file rights of another user cannot be taken");
            }
            report = keep_bank_pictures(bank, folder);
        } else {
            report = keep_bank_pictures(bank, folder);
        }
        // Every fault gives exactly one report line, cited as f:4 from the picture's own fields.
        QCOMPARE(report.size(), 1);
        QVERIFY2(
            report[0].startsWith(QStringLiteral("f:4: note: picture \"p.png\" is not kept: ")) &&
                report[0].contains(reason),
            qPrintable(report[0]));
        QCOMPARE(bank.quizzes[0].questions[0].diagram_file[1], QString());
        // For these two rows the folder was not made beforehand and nothing was planted, so only
        // the other rows must leave the tree exactly as it was.
        if (fault != u"not a picture" && fault != u"no such question") {
            QCOMPARE(listing(root.path()), before);
        }
        // Checked for every row, though only the link-in-place row creates the link to
        // outside.png.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("outside.png"))));
    }

    // Pictures go out with their questions and come back to the same slots, whether the bank
    // holds them from its file or finds them as kept diagram files.
    void pictures_round_trip_data() {
        QTest::addColumn<bool>("from_files");
        QTest::newRow("the bank's own") << false;
        QTest::newRow("kept diagram files") << true;
    }
    void pictures_round_trip() {
        QFETCH(bool, from_files);
        const QString name = QStringLiteral("moodle_pictures.xml");
        BankFile bank = read_bank_bytes(name, contents(files_dir() + u'/' + name)).bank;
        // A text that HTML would fold: blanks at the start of a line and in runs, tabs, markup,
        // lines. (A text read never starts with a blank.)
        bank.quizzes[0].questions[0].question_text =
            QStringLiteral("two  <b>blanks</b> &amp;\ttab\r\n\r\n   indented & < > \"q\"");
        // The pictures are copied first, because the comparison needs them even after the second
        // row clears the list.
        const std::vector<BankPicture> pictures = bank.pictures;
        QTemporaryDir root;
        // For the second row the pictures go to disk and leave the list, so the writer can find
        // them only through the diagram file paths the keeper set.
        if (from_files) {
            QCOMPARE(keep_bank_pictures(bank, root.filePath(QStringLiteral("p"))), QStringList());
            bank.pictures.clear();
        }
        const BankReading back = read_bank_bytes(QStringLiteral("back"), write_moodle_xml(bank));
        QCOMPARE(back.report, QStringList());
        QCOMPARE(back.bank.quizzes.size(), bank.quizzes.size());
        for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
            for (std::size_t i = 0; i < bank.quizzes[q].questions.size(); ++i) {
                // The text with doubled blanks, tabs, CRLFs and markup characters must come back
                // unchanged through the HTML the writer produces.
                QCOMPARE(back.bank.quizzes[q].questions[i].question_text,
                         bank.quizzes[q].questions[i].question_text);
            }
        }
        // The file holds the pictures quiz by quiz.
        const auto by_place = [](std::vector<BankPicture> list) {
            std::stable_sort(list.begin(), list.end(),
                             [](const BankPicture& a, const BankPicture& b) {
                                 return std::tie(a.quiz, a.question, a.slot) <
                                        std::tie(b.quiz, b.question, b.slot);
                             });
            return list;
        };
        const std::vector<BankPicture> read_back = by_place(back.bank.pictures);
        const std::vector<BankPicture> written = by_place(pictures);
        QCOMPARE(read_back.size(), written.size());
        for (std::size_t k = 0; k < written.size(); ++k) {
            const BankPicture& was = written[k];
            const BankPicture& is = read_back[k];
            QCOMPARE(is.quiz, was.quiz);
            QCOMPARE(is.question, was.question);
            QCOMPARE(is.slot, was.slot);
            QCOMPARE(is.bytes, was.bytes);
            // Names are compared only for the bank's own pictures, since files the keeper wrote
            // are named after their content.
            if (!from_files) {
                QCOMPARE(is.name, was.name);
            }
        }
    }

    // Files that are not banks get one line, and no questions.
    void hostile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "f: the file is empty";
        // A byte order mark followed only by blanks still counts as empty.
        QTest::newRow("byte order mark only")
            << QByteArray("\xEF\xBB\xBF \n") << "f: the file is empty";
        // The bad byte sits on the second line, and the error names that line.
        QTest::newRow("latin-1") << QByteArray("Q?\n{=caf\xE9 ~b}") << "f: line 2 is not UTF-8";
        // An overlong form, an encoded surrogate and a sequence cut off at the end are each
        // refused, with the line they are on.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << "f: line 1 is not UTF-8";
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << "f: line 1 is not UTF-8";
        QTest::newRow("cut short") << QByteArray("ok\n\xE2\x82") << "f: line 2 is not UTF-8";
        QTest::newRow("binary") << QByteArray("a\0b", 3) << "f: line 1 holds a NUL";
        QTest::newRow("not well-formed") << QByteArray("<quiz>\n  <question type=\"x\">\n</quiz>")
                                         << "f:3:7: not well-formed XML: ";
        // Rows like this pin only the place, leaving the wording after it to the reader.
        QTest::newRow("doctype")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"aaaa\">]>\n"
                   "<quiz>&a;</quiz>")
            << "f:2:";
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE quiz SYSTEM \"/etc/passwd\">\n<quiz/>") << "f:1:";
        QTest::newRow("undeclared entity")
            << QByteArray("<quiz><question type=\"multichoice\">&x;</question></quiz>") << "f:1:";
        // 65 attributes is one over the limit of 64 given in the message.
        QTest::newRow("too many attributes")
            << QByteArray("<quiz>\n<question ") + QByteArray("a=\"1\" ").repeated(65) + "/></quiz>"
            << "f:2: an element with more than 64 attributes";
        QTest::newRow("other root") << QByteArray("<html><body/></html>")
                                    << "f:1:6: an XML document with root <html>, not a bank";
        // A hundred thousand nested elements must end in an error with a place rather than in a
        // result.
        QTest::newRow("deep nesting")
            << QByteArray("<quiz><question>") + QByteArray("<a>").repeated(100000) +
                   QByteArray("</a>").repeated(100000) + "</question></quiz>"
            << "f:1:";
        // Each blank-line-separated Q{T} is one GIFT question, so this is one past the limit; the
        // XML row spells the same limit out as 100001 elements.
        QTest::newRow("too many gift questions")
            << QByteArray("Q{T}\n\n").repeated(bank_file_question_limit + 1)
            << "f: more than 100,000 questions";
        QTest::newRow("too many xml questions")
            << QByteArray("<quiz>") + QByteArray("<question/>").repeated(100001) + "</quiz>"
            << "f: more than 100,000 questions";
        // One space past the byte limit must give the size error and not the empty-file error that
        // a file of blanks would otherwise get.
        QTest::newRow("over 50 MB")
            << QByteArray(bank_file_byte_limit + 1, ' ') << "f: the file is over 50 MB";
    }
    void hostile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const BankReading reading = read_bank_bytes(QStringLiteral("f"), bytes);
        // startsWith lets each row pin only the start of the message, and the reader may add
        // detail after it.
        QVERIFY2(reading.error.startsWith(error), qPrintable(reading.error));
        QVERIFY(!reading.error.contains(u'\n'));
        // No partial bank survives an error, not even in the rows that overflow the question
        // limit.
        QCOMPARE(reading.bank.question_count(), 0);
    }

    void file_errors() {
        QTemporaryDir dir;
        // A path that does not exist and a path that is a folder give different errors, checked by
        // their endings only.
        QVERIFY(read_bank_file(dir.path() + QStringLiteral("/none"))
                    .error.endsWith(QStringLiteral("no such file")));
        QVERIFY(read_bank_file(dir.path()).error.endsWith(QStringLiteral("not a bank file")));
    }

    void markup_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Runs of blanks and newlines fold to one space within a paragraph, paragraph ends and br
        // become CRLF, and two br in a row leave an empty line.
        QTest::newRow("paragraphs and breaks")
            << "html"
            << "<p>one  \n two</p><p>three<br>four<br><br>six</p>"
            << "one two\r\nthree\r\nfour\r\n\r\nsix";
        QTest::newRow("list items") << "html"
                                    << "Pick:<ul><li>a</li><li>b</li></ul>end"
                                    << "Pick:\r\na\r\nb\r\nend";
        // &lt;, &gt; and &amp; decode, &#65; and &#x42; give A and B, &nbsp; gives a plain space,
        // and the unknown &bogus; and the lone & stay as written.
        QTest::newRow("entities") << "html"
                                  << "a &lt;b&gt; &amp;&#65;&#x42;&nbsp;&bogus; &"
                                  << "a <b> &AB &bogus; &";
        // A < or > that does not form a tag stays as text.
        QTest::newRow("lone angle bracket") << "html"
                                            << "cat < in > out"
                                            << "cat < in > out";
        // Script and style content and comments vanish entirely, so a and b join.
        QTest::newRow("scripts and comments")
            << "html"
            << "a<script>alert(1)</script><!-- x -->b<style>p{}</style>"
            << "ab";
        // Inside pre the blanks survive and each newline becomes CRLF.
        QTest::newRow("pre keeps blanks") << "html"
                                          << "<pre>a  b\n  c</pre>"
                                          << "a  b\r\n  c";
        // A tag that is never closed comes out as the text it was.
        QTest::newRow("unclosed tag") << "html"
                                      << "a <b"
                                      << "a <b";
        // The hash, bold, emphasis and code marks go while code keeps its inner characters, a
        // single newline joins lines with a space, list items keep their dash, links keep only
        // their text, and two trailing blanks make a hard break.
        QTest::newRow("markdown") << "markdown"
                                  << "# Title\nsome **bold** and *em* and `a_b*`\njoined\n\n"
                                     "- one\n- [two](http://x)\n\nhard  \nbreak"
                                  << "Title\r\nsome bold and em and a_b* joined\r\n"
                                     "- one\r\n- two\r\nhard\r\nbreak";
    }
    void markup() {
        QFETCH(QString, kind);
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Any kind other than html goes to markdown_to_text.
        QCOMPARE(kind == u"html" ? html_to_text(in) : markdown_to_text(in), out);
    }
};

// Runs the tests under a core application with no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestBankFiles)
#include "test_bank_files.moc"
