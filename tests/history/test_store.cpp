/*
 * Exercises the history store against a real SQLite file: tests are begun, answered, ended, read
 * back, exported to CSV, forgotten, migrated from older schemas and driven into faults. Helpers
 * build a standard quiz start (`quiz_start`), fill a store with one finished and one half-way test
 * (`fill`), open a second raw connection to the same file (`OtherCopy`) and mount a tiny tmpfs
 * that can be filled to the last block (`SmallDisk`). Before every test, `init` wipes and
 * recreates the temporary folder, so no test sees another's file.
 */
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "history/store.h"

namespace {
// Start time is fixed and in UTC so `kept_across_runs` can compare the stored start exactly; the
// default of 51 questions is the base for the percent figures in `earlier_scores`.
AttemptStart quiz_start(int quiz = 1, int questions = 51) {
    AttemptStart s;
    s.bank = BankKey::built_in();
    s.quiz = quiz;
    s.questions = questions;
    s.started = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0), Qt::UTC);
    s.random_questions = true;
    s.answer_when_wrong = true;
    return s;
}

// A store with one finished test of quiz 1 and one left half-way.
void fill(HistoryStore& store) {
    const qint64 a = store.begin_attempt(quiz_start(1, 3));
    QVERIFY(a > 0);
    // Fields are the record, its position in the test, the answer given and the verdict; records 1
    // and 9 are right here, record 5 wrong.
    QVERIFY(store.record_answer(a, {1, 1, QStringLiteral("B"), true}));
    QVERIFY(store.record_answer(a, {5, 2, QStringLiteral("AC"), false}));
    QVERIFY(store.record_answer(a, {9, 3, QStringLiteral("ls -l"), true}));
    // Ending, right count and seconds; with 3 questions and 2 right, `percent()` later reads 66.
    QVERIFY(store.end_attempt(a, {TestEnding::finished, 2, 95}));
    // Never ended, so this test stays not finished, and its single wrong answer to record 1 is the
    // last verdict for that record.
    const qint64 b = store.begin_attempt(quiz_start(1, 3));
    QVERIFY(store.record_answer(b, {1, 1, QStringLiteral("C"), false}));
}

// Another connection to the same file, as a second running copy would hold it.
struct OtherCopy {
    // The result of `open` is ignored; a failed open shows up later as `exec` returning false.
    explicit OtherCopy(const QString& file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
    }
    // Closing through a temporary leaves no handle alive when `removeDatabase` runs, which Qt
    // requires to drop the connection without a warning.
    ~OtherCopy() {
        { QSqlDatabase::database(name).close(); }
        QSqlDatabase::removeDatabase(name);
    }
    // A fresh query on the named connection for each statement; returns false on any SQL error.
    // All copies share one connection name, so only one may be alive at a time.
    bool exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(name)).exec(sql); }
    const QString name = QStringLiteral("other copy");
};

// A file system of a few hundred kB mounted for the test, and a file that fills it.
struct SmallDisk {
    explicit SmallDisk(QString at) : path(std::move(at)) {
        // Mounting needs root; when not root or when `mount` fails, `mounted` stays false and the
        // caller skips.
        mounted =
            geteuid() == 0 &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=384k"), QStringLiteral("tmpfs"), path}) == 0;
    }
    ~SmallDisk() {
        // Only a file system this object mounted is unmounted.
        if (mounted) {
            QProcess::execute(QStringLiteral("umount"), {path});
        }
    }
    // Takes every block left.
    bool fill() {
        QFile f(filler());
        // Unbuffered, so each `write` reaches the file system and reports a full disk at once
        // instead of sitting in a buffer.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(1024, 'f');
        qint64 taken = 0;
        // Stops as soon as `write` returns 0 or -1, i.e. when no block fits any more.
        for (qint64 n = 0; (n = f.write(block)) > 0;) {
            taken += n;
        }
        // True only if at least one byte got in, so a disk already full counts as a failure to
        // fill.
        return taken > 0;
    }
    // Removing the filler gives its blocks back, which lets the store's next write succeed.
    void free() { QFile::remove(filler()); }
    QString filler() const { return path + QStringLiteral("/filler"); }
    QString path;
    bool mounted = false;
};

QByteArray read_all(const QString& file) {
    QFile f(file);
    // A missing file reads as an empty array, so "no file before" and "no file after" compare
    // equal in `faults`.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The `data` folder is not made here; tests that only open a store rely on `open` creating it.
    QString file() const { return dir_.filePath(QStringLiteral("data/history.sqlite")); }

  private slots:
    void init() {
        // A folder left read-only by the `read-only folder` fault case would stop
        // `removeRecursively` from deleting inside it, so owner write is restored first.
        QFile(dir_.filePath(QStringLiteral("data")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void kept_across_runs() {
        {
            HistoryStore store(file());
            QVERIFY(store.open());
            fill(store);
        }
        HistoryStore store(file());
        QVERIFY(store.open());
        const std::vector<Attempt> finished = store.finished_attempts(BankKey::built_in(), 1);
        QCOMPARE(finished.size(), std::size_t(1));
        QCOMPARE(finished[0].answered, 3);
        QCOMPARE(finished[0].right, 2);
        QCOMPARE(finished[0].percent(), 66);
        QCOMPARE(finished[0].seconds, qint64(95));
        QCOMPARE(finished[0].ending, TestEnding::finished);
        // The start time read back equals the one written, so it round-trips without loss.
        QCOMPARE(finished[0].started, quiz_start().started);
        // The test left half-way keeps its answer.
        const std::vector<Attempt> all = store.all_attempts();
        QCOMPARE(all.size(), std::size_t(2));
        // Index 1 is the second test begun, so `all_attempts` lists tests in the order they were
        // started.
        QCOMPARE(all[1].ending, TestEnding::not_finished);
        QCOMPARE(all[1].answered, 1);
        QVERIFY(store.finished_attempts(BankKey::built_in(), 2).empty());
        // Same bank name with another second key part matches nothing: both parts of the key must
        // agree.
        QVERIFY(
            store.finished_attempts({QStringLiteral("built-in"), QStringLiteral("x")}, 1).empty());
    }

    void missed_follow_the_last_answer() {
        HistoryStore store(file());
        QVERIFY(store.open());
        fill(store);
        // Record 1 was right, then wrong; record 5 wrong; record 9 right.
        QCOMPARE(store.missed_records(BankKey::built_in(), 1), (std::vector<int>{1, 5}));
        const qint64 c = store.begin_attempt(quiz_start(1, 2));
        QVERIFY(store.record_answer(c, {5, 1, QStringLiteral("A"), false}));
        // Graded again in the same test (BACK, NEXT): one asking, the last verdict counts.
        QVERIFY(store.record_answer(c, {5, 1, QStringLiteral("B"), true}));
        // Record 5's last verdict is now right, so it drops out and only record 1 is left.
        QCOMPARE(store.missed_records(BankKey::built_in(), 1), (std::vector<int>{1}));
        // Record 9 was asked once and never missed, so it is absent: only missed questions are
        // listed, here 2 of the 3 records.
        const std::vector<QuestionHistory> missed = store.most_missed(BankKey::built_in(), 1, 10);
        QCOMPARE(missed.size(), std::size_t(2));
        QCOMPARE(missed[0].record, 1);  // asked twice, missed once, last wrong
        QCOMPARE(missed[0].asked, 2);
        QCOMPARE(missed[0].missed, 1);
        QVERIFY(!missed[0].last_right);
        QCOMPARE(missed[1].record, 5);
        // Asked 2 because the two gradings in test c count as one asking; missed 1 because only
        // the last verdict in c, which is right, counts.
        QCOMPARE(missed[1].asked, 2);
        QCOMPARE(missed[1].missed, 1);
        QVERIFY(missed[1].last_right);
        // The re-graded question adds one answered and one right to the test's totals, not two
        // answers.
        QCOMPARE(store.all_attempts().back().answered, 1);
        QCOMPARE(store.all_attempts().back().right, 1);
    }

    void earlier_scores() {
        HistoryStore store(file());
        QVERIFY(store.open());
        // An empty store gives a count of 0.
        QCOMPARE(store.earlier_scores(BankKey::built_in(), 1, TestKind::quiz, 0).count, 0);
        // Three finished quizzes scoring 30, 45 and 20 out of 51.
        for (int right : {30, 45, 20}) {
            const qint64 a = store.begin_attempt(quiz_start());
            store.end_attempt(a, {TestEnding::finished, right, 60});
        }
        // A test of missed questions for the same quiz; it is not a quiz test, so it must not
        // count.
        AttemptStart missed = quiz_start(1, 4);
        missed.kind = TestKind::missed;
        store.end_attempt(store.begin_attempt(missed), {TestEnding::finished, 4, 10});
        // As My Progress counts: a quit test and one cut short do not count, one whose time
        // ran out does.
        store.end_attempt(store.begin_attempt(quiz_start()), {TestEnding::quit, 50, 5});
        // Begun and never ended: the test cut short.
        store.begin_attempt(quiz_start());
        store.end_attempt(store.begin_attempt(quiz_start()), {TestEnding::time, 10, 60});
        // Passing this running test's id keeps it out of its own earlier scores.
        const qint64 now = store.begin_attempt(quiz_start());
        const EarlierScores scores =
            store.earlier_scores(BankKey::built_in(), 1, TestKind::quiz, now);
        // Counted: 30, 45, 20 and the timed-out 10; the missed-kind, quit, cut-short and running
        // tests are left out.
        QCOMPARE(scores.count, 4);
        QCOMPARE(scores.best, 88);  // 45 of 51
        QCOMPARE(scores.last, 19);  // 10 of 51
        int counted = 0;
        // The 8 tests are 3 finished quizzes, the missed-kind one, the quit one, the cut-short
        // one, the timed-out one and the running one; `counts_in_scores` must pick the same 4 as
        // `earlier_scores`.
        for (const Attempt& a : store.quiz_attempts(BankKey::built_in(), 1)) {
            counted += a.counts_in_scores() ? 1 : 0;
        }
        QCOMPARE(counted, scores.count);
        QCOMPARE(store.quiz_attempts(BankKey::built_in(), 1).size(), std::size_t(8));
    }

    // A file from before quizzes were kept by name (the last step) gains the quiz's name,
    // and keeps its tests.
    void quiz_names_move_forward() {
        {
            HistoryStore store(file());
            QVERIFY(store.open());
            fill(store);
        }
        {
            // Dropping the column and lowering `user_version` by one imitates a file from the
            // previous schema; the connection closes at the end of the block, before the store
            // opens.
            OtherCopy old(file());
            QVERIFY(old.exec(QStringLiteral("ALTER TABLE attempts DROP COLUMN quiz_name")));
            QVERIFY(old.exec(
                QStringLiteral("PRAGMA user_version = %1").arg(HistoryStore::schema_version - 1)));
        }
        HistoryStore store(file());
        QVERIFY(store.open());
        QCOMPARE(store.all_attempts().size(), std::size_t(2));
        AttemptStart named = quiz_start(2, 3);
        named.bank = {QStringLiteral("linux-basics"), QStringLiteral("abc")};
        named.quiz_name = QStringLiteral("Files, folders");
        QVERIFY(store.begin_attempt(named) > 0);
        const QByteArray csv = history_csv(store.all_attempts());
        // A test without a quiz name shows the quiz number in the CSV quiz column.
        QVERIFY(csv.contains(",built-in,1,quiz,"));
        // A quiz name with a comma is quoted in the CSV.
        QVERIFY(csv.contains(",linux-basics,\"Files, folders\",quiz,"));
    }

    void forget() {
        HistoryStore store(file());
        QVERIFY(store.open());
        fill(store);
        QVERIFY(store.forget());
        QVERIFY(store.all_attempts().empty());
        QVERIFY(store.missed_records(BankKey::built_in(), 1).empty());
        // Checks the raw bytes of the file, so forgotten answers must be gone from the file
        // itself, not just hidden from queries.
        QVERIFY(!read_all(file()).contains("ls -l"));
        // After forgetting, the store still takes new tests.
        QVERIFY(store.begin_attempt(quiz_start()) > 0);
    }

    void two_copies_write_in_turn() {
        // Two stores on one file, each given 2000 as its second argument, as two running copies
        // would be.
        HistoryStore first(file(), 2000);
        HistoryStore second(file(), 2000);
        QVERIFY(first.open());
        QVERIFY(second.open());
        const qint64 a = first.begin_attempt(quiz_start());
        const qint64 b = second.begin_attempt(quiz_start(2));
        for (int p = 1; p <= 20; ++p) {
            // Records 1, 5, 9, … for the first store and 2, 6, 10, … for the second never overlap,
            // so each store's answers can be counted separately.
            QVERIFY(first.record_answer(a, {p * 4 - 3, p, QStringLiteral("A"), true}));
            QVERIFY(second.record_answer(b, {p * 4 - 2, p, QStringLiteral("B"), false}));
        }
        // The first store sees the test the second one began.
        QCOMPARE(first.all_attempts().size(), std::size_t(2));
        // All 20 of the second store's answers were wrong on quiz 2, so 20 missed records means no
        // write was lost while the two alternated.
        QCOMPARE(first.missed_records(BankKey::built_in(), 2).size(), std::size_t(20));
    }

    void csv() {
        std::vector<Attempt> attempts(2);
        // A bank name with quotes and a comma checks CSV quoting: the field is quoted and each
        // inner quote doubled.
        attempts[0].bank = {QStringLiteral("My \"best\", bank"), {}};
        attempts[0].quiz = 2;
        attempts[0].started = QDateTime(QDate(2026, 3, 1), QTime(8, 30, 5), Qt::UTC);
        attempts[0].ending = TestEnding::quit;
        attempts[0].questions = 51;
        attempts[0].answered = 10;
        attempts[0].right = 9;
        attempts[0].seconds = 300;
        attempts[1].bank = BankKey::built_in();
        attempts[1].kind = TestKind::missed;
        attempts[1].quiz = 1;
        attempts[1].started = attempts[0].started;
        attempts[1].questions = 4;
        attempts[1].answered = 2;
        attempts[1].right = 1;
        const QByteArray csv = history_csv(attempts);
        // Rows end in CRLF, so after splitting on LF each row keeps a trailing `\r`.
        const QList<QByteArray> rows = csv.split('\n');
        QCOMPARE(rows[0], QByteArray("started,bank,quiz,kind,ended,questions,answered,right,"
                                     "percent,seconds\r"));
        // The expected start is local time with its UTC offset in ISO form, which is how the CSV
        // writes it.
        const QByteArray started =
            attempts[0]
                .started.toLocalTime()
                .toOffsetFromUtc(attempts[0].started.toLocalTime().offsetFromUtc())
                .toString(Qt::ISODate)
                .toUtf8();
        // 9 right of 51 questions gives 17: the percent is taken over the questions, not the 10
        // answered, and rounded down from 17.6.
        QCOMPARE(rows[1], started + ",\"My \"\"best\"\", bank\",2,quiz,quit,51,10,9,17,300\r");
        // An attempt never ended reads as `not finished`, and with no seconds set the last field
        // is empty; 1 of 4 gives 25.
        QCOMPARE(rows[2], started + ",built-in,1,missed,not finished,4,2,1,25,\r");
        // No attempts still gives the header line with its CRLF.
        QCOMPARE(history_csv({}),
                 QByteArray("started,bank,quiz,kind,ended,questions,answered,right,percent,"
                            "seconds\r\n"));
    }

    void export_to_file() {
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        // No history yet: the header alone, and no history file made for it.
        QCOMPARE(export_history(file(), target), QString());
        QCOMPARE(read_all(target).count('\n'), 1);
        // The export does not create the history file.
        QVERIFY(!QFile::exists(file()));
        {
            HistoryStore store(file());
            QVERIFY(store.open());
            fill(store);
        }
        QCOMPARE(export_history(file(), target), QString());
        // Header plus both tests, the unfinished one included.
        QCOMPARE(read_all(target).count('\n'), 3);
        // A target in a folder that does not exist gives a non-empty message.
        QVERIFY(!export_history(file(), dir_.filePath(QStringLiteral("no/such/folder/x.csv")))
                     .isEmpty());
    }

    // Every fault tells the learner once what happened and keeps whatever was in the file;
    // once its cause is gone, the next write is kept (a newer schema stays closed for good).
    void faults_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("opens");        // a fresh history goes on
        QTest::addColumn<bool>("moved_aside");  // the old file kept beside it
        QTest::addColumn<bool>("fails_later");  // the open works, the first write fails
        QTest::addColumn<bool>("recovers");     // kept again once the cause is gone
        // `cannot_open` cases: the open fails, nothing is moved, and the store works again once
        // the folder is usable.
        QTest::newRow("read-only folder")
            << "read-only folder" << int(HistoryStore::Fault::cannot_open) << false << false
            << false << true;
        QTest::newRow("folder is a file")
            << "folder is a file" << int(HistoryStore::Fault::cannot_open) << false << false
            << false << true;
        // Damaged files: the store opens fresh after moving the bad file aside.
        QTest::newRow("garbage") << "garbage" << int(HistoryStore::Fault::damaged) << true << true
                                 << false << true;
        QTest::newRow("truncated")
            << "truncated" << int(HistoryStore::Fault::damaged) << true << true << false << true;
        // A newer schema is the one case that does not recover.
        QTest::newRow("newer schema") << "newer schema" << int(HistoryStore::Fault::newer_schema)
                                      << false << false << false << false;
        // The row name differs from `make`; the fault is built from `locked`.
        QTest::newRow("lock released")
            << "locked" << int(HistoryStore::Fault::locked) << true << false << true << true;
        QTest::newRow("disk freed")
            << "disk full" << int(HistoryStore::Fault::disk_full) << true << false << true << true;
    }
    void faults() {
        QFETCH(QString, make);
        QFETCH(int, fault);
        QFETCH(bool, opens);
        QFETCH(bool, moved_aside);
        QFETCH(bool, fails_later);
        QFETCH(bool, recovers);

        const QString folder = QFileInfo(file()).absolutePath();
        QDir().mkpath(folder);
        std::unique_ptr<SmallDisk> disk;
        if (make == QLatin1String("folder is a file")) {
            // A plain file where the data folder should be, so the history file cannot be placed
            // under it.
            QDir(folder).removeRecursively();
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (make == QLatin1String("read-only folder")) {
            if (geteuid() == 0) {
                QSKIP("root writes into read-only folders");
            }
            // Owner may read and enter the folder but not create files in it; root ignores that,
            // hence the skip.
            QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        } else if (make == QLatin1String("garbage")) {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        } else if (make == QLatin1String("truncated")) {
            {
                // 40 tests of 5 answers of 400 characters each make a file well over 40000 bytes,
                // so cutting it in half leaves a valid header with missing pages.
                HistoryStore store(file());
                QVERIFY(store.open());
                for (int i = 0; i < 40; ++i) {
                    const qint64 a = store.begin_attempt(quiz_start());
                    for (int p = 1; p <= 5; ++p) {
                        store.record_answer(a, {p, p, QString(400, u'x'), p % 2 == 0});
                    }
                }
            }
            QFile f(file());
            QVERIFY(f.size() > 40000);
            QVERIFY(f.resize(f.size() / 2));
        } else if (make == QLatin1String("newer schema")) {
            {
                HistoryStore store(file());
                QVERIFY(store.open());
                fill(store);
            }
            OtherCopy other(file());
            // A version beyond any schema the store knows.
            QVERIFY(other.exec(QStringLiteral("PRAGMA user_version = 99")));
        } else if (make == QLatin1String("disk full")) {
            // The tmpfs is mounted over the data folder itself, so the history file lives on the
            // small disk.
            disk = std::make_unique<SmallDisk>(folder);
            if (!disk->mounted) {
                QSKIP("no small file system can be mounted here (needs root)");
            }
        }
        // Taken after the fault is made and before the store touches the file, so later checks
        // show the store left these bytes alone.
        const QByteArray before = read_all(file());

        HistoryStore store(file(), 100);
        std::unique_ptr<OtherCopy> other;
        if (fails_later) {
            QVERIFY(store.open());
            // These faults come after a good open: data is written first, then the lock is taken
            // or the disk filled.
            fill(store);
            if (make == QLatin1String("locked")) {
                other = std::make_unique<OtherCopy>(file());
                // Holding a write transaction on the other connection keeps the store from
                // writing.
                QVERIFY(other->exec(QStringLiteral("BEGIN IMMEDIATE")));
            } else {
                QVERIFY(disk->fill());
            }
        } else {
            // Open-time faults: whether `open` succeeds must match the row.
            QCOMPARE(store.open(), opens);
        }
        // An answer of 60 kB needs room on the disk whatever the journal holds.
        const GradedAnswer large{1, 1, QString(60000, u'x'), true};
        if (fails_later) {
            const qint64 a = store.begin_attempt(quiz_start());
            // The fault may show already when beginning the test (id 0) or only on the large
            // answer.
            QVERIFY(a == 0 || !store.record_answer(a, large));
        }
        QCOMPARE(int(store.fault()), fault);
        const QString message = store.fault_message();
        // The message names the file in the platform's own separators.
        QVERIFY(message.contains(QDir::toNativeSeparators(file())));
        // The message must not contain the words `Unable` or `fetch`; on failure the whole message
        // is printed.
        QVERIFY2(!message.contains(QStringLiteral("Unable")) &&
                     !message.contains(QStringLiteral("fetch")),
                 qPrintable(message));
        QCOMPARE(store.may_recover(), recovers);
        if (moved_aside) {
            // The damaged file is kept unchanged beside the new one under a `.damaged-` name, and
            // the message tells where.
            QVERIFY(store.moved_to().startsWith(file() + QStringLiteral(".damaged-")));
            QCOMPARE(read_all(store.moved_to()), before);
            QVERIFY(message.contains(store.moved_to()));
        } else if (!fails_later) {
            QCOMPARE(read_all(file()), before);
        }

        // The cause goes; the next write tries again.
        other.reset();
        if (disk) {
            disk->free();
        }
        if (make == QLatin1String("folder is a file")) {
            QFile::remove(folder);
        } else if (make == QLatin1String("read-only folder")) {
            QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The next write after the cause is removed tells whether the store recovers; for a newer
        // schema it must still refuse.
        const qint64 a = store.begin_attempt(quiz_start());
        QCOMPARE(a > 0, recovers);
        if (!recovers) {
            // A store that stays closed never writes to the newer file.
            QCOMPARE(read_all(file()), before);
            return;
        }
        QVERIFY(store.record_answer(a, large));
        QCOMPARE(store.fault(), HistoryStore::Fault::none);
        QCOMPARE(store.all_attempts().back().answered, 1);
        if (fails_later) {
            // What was kept before the fault is all there, and the failed write left nothing.
            QCOMPARE(store.finished_attempts(BankKey::built_in(), 1).size(), std::size_t(1));
            // `fill` kept 4 answers and the recovered write adds 1, so 5 means the failed large
            // answer left nothing behind.
            QCOMPARE(store.size().answers, 5);
        }
    }

    // A second damaged file on the same day does not overwrite the first.
    void damaged_twice() {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        // Two different damaged contents, each opened in turn; every open succeeds by moving the
        // bad file aside.
        for (char fill : {'x', 'y'}) {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000, fill));
            f.close();
            HistoryStore store(file());
            QVERIFY(store.open());
        }
        const QStringList aside = QDir(QFileInfo(file()).absolutePath())
                                      .entryList({QStringLiteral("history.sqlite.damaged-*")});
        // Two files moved aside means the second did not replace the first.
        QCOMPARE(aside.size(), 2);
    }

    void export_of_damaged_history() {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
        f.close();
        const QString message = export_history(file(), dir_.filePath(QStringLiteral("o.csv")));
        // The export reports the damage instead of writing a file.
        QVERIFY(message.contains(QStringLiteral("damaged")));
        QVERIFY(QFile::exists(file()));  // an export repairs nothing
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("o.csv"))));
    }

    // A full disk, made for real on a small memory file system; only root may mount one.
    void disk_full() {
        if (geteuid() != 0) {
            QSKIP("needs root to mount a small file system");
        }
        // A 256 kB tmpfs of the test's own, separate from `SmallDisk`.
        const QString mount = dir_.filePath(QStringLiteral("small"));
        QDir().mkpath(mount);
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mount}) != 0) {
            QSKIP("no tmpfs could be mounted here");
        }
        const QString small_file = mount + QStringLiteral("/history.sqlite");
        {
            HistoryStore store(small_file, 100);
            QVERIFY(store.open());
            bool full = false;
            // 2000 answers of 4000 characters far exceed 256 kB, so the loop ends on a failed
            // write well before its limit.
            for (int i = 0; i < 2000 && !full; ++i) {
                const qint64 a = store.begin_attempt(quiz_start());
                full = a == 0 || !store.record_answer(a, {1, 1, QString(4000, u'x'), true});
            }
            QVERIFY(full);
            QCOMPARE(store.fault(), HistoryStore::Fault::disk_full);
            QVERIFY(store.fault_message().contains(small_file));
            QVERIFY(store.may_recover());  // tried again at the next write
        }
        {
            // What was written before the disk filled is still there.
            HistoryStore again(small_file, 100);
            // Reopening a full disk may fail; when it opens, the earlier tests must still be
            // there.
            if (again.open()) {
                QVERIFY(!again.all_attempts().empty());
            }
        }
        QProcess::execute(QStringLiteral("umount"), {mount});
    }

    // A file of the first version, with tests and answers in it, as the program wrote it
    // before tests of one topic: brought up to date, it keeps every test and every answer
    // (the tests' table is built anew under its answers) and takes a test of one topic.
    void a_first_version_file_keeps_its_answers() {
        constexpr int first_version = 1;
        QDir().mkpath(dir_.filePath(QStringLiteral("data")));
        {
            OtherCopy old(file());
            // Rebuilds the version 1 schema by hand: the `kind` check allows only `quiz` and
            // `missed`, with test 7 holding two answers that reference it.
            for (const char* sql :
                 {"CREATE TABLE attempts (id INTEGER PRIMARY KEY, bank TEXT NOT NULL,"
                  " bank_hash TEXT NOT NULL DEFAULT '', quiz INTEGER NOT NULL,"
                  " kind TEXT NOT NULL CHECK (kind IN ('quiz', 'missed')),"
                  " questions INTEGER NOT NULL, started TEXT NOT NULL,"
                  " random_questions INTEGER NOT NULL, random_answers INTEGER NOT NULL,"
                  " answer_when_wrong INTEGER NOT NULL, answer_when_right INTEGER NOT NULL,"
                  " live_score INTEGER NOT NULL, back_button INTEGER NOT NULL,"
                  " timed INTEGER NOT NULL, time_limit_minutes INTEGER NOT NULL,"
                  " ended TEXT CHECK (ended IN ('finished', 'quit', 'time')),"
                  " answered INTEGER NOT NULL DEFAULT 0, right_count INTEGER NOT NULL DEFAULT 0,"
                  " seconds INTEGER)",
                  "CREATE INDEX attempts_of_quiz ON attempts (bank, bank_hash, quiz, id)",
                  "CREATE TABLE answers (id INTEGER PRIMARY KEY,"
                  " attempt INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,"
                  " record INTEGER NOT NULL, position INTEGER NOT NULL, given TEXT NOT NULL,"
                  " right INTEGER NOT NULL CHECK (right IN (0, 1)))",
                  "CREATE INDEX answers_of_attempt ON answers (attempt, record)",
                  "CREATE TABLE question_history (bank TEXT NOT NULL, bank_hash TEXT NOT NULL,"
                  " quiz INTEGER NOT NULL, record INTEGER NOT NULL, asked INTEGER NOT NULL,"
                  " missed INTEGER NOT NULL, last_right INTEGER NOT NULL,"
                  " PRIMARY KEY (bank, bank_hash, quiz, record)) WITHOUT ROWID",
                  "INSERT INTO attempts VALUES (7, 'built-in', '', 2, 'missed', 2,"
                  " '2026-01-05T09:00:00Z', 1, 1, 1, 0, 1, 1, 0, 30, 'finished', 2, 1, 60)",
                  "INSERT INTO answers VALUES (1, 7, 2, 1, 'B', 1), (2, 7, 6, 2, 'A', 0)",
                  "PRAGMA foreign_keys = ON"}) {
                QVERIFY2(old.exec(QLatin1String(sql)), sql);
            }
            QVERIFY(old.exec(QStringLiteral("PRAGMA user_version = %1").arg(first_version)));
        }
        HistoryStore store(file());
        QVERIFY(store.open());
        const std::vector<Attempt> kept = store.all_attempts();
        QCOMPARE(kept.size(), std::size_t(1));
        // The old test keeps its id.
        QCOMPARE(kept[0].id, qint64(7));
        QCOMPARE(kept[0].kind, TestKind::missed);
        QCOMPARE(kept[0].right, 1);
        QCOMPARE(store.size().answers, 2);
        AttemptStart topic = quiz_start(2, 1);
        // `topic` is refused by the old `kind` check, so this test passes only if the migration
        // rebuilt the tests' table.
        topic.kind = TestKind::topic;
        // Each asked entry pairs a record with its topic.
        topic.asked = {{6, QStringLiteral("Shell")}};
        const qint64 id = store.begin_attempt(topic);
        // New ids continue past the kept id 7.
        QVERIFY(id > 7);
        QVERIFY(store.record_answer(id, {6, 1, QStringLiteral("A"), false}));
        QCOMPARE(store.all_attempts().back().kind, TestKind::topic);
        // The answers still point at the tests' table, and a test's answers go with it.
        OtherCopy other(file());
        QSqlQuery q(QSqlDatabase::database(other.name));
        // No rows from `foreign_key_check` means every answer still refers to an existing test.
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_key_check")));
        QVERIFY(!q.next());
        // Foreign keys are a per-connection setting in SQLite, so this connection turns them on
        // before the delete can cascade.
        QVERIFY(other.exec(QStringLiteral("PRAGMA foreign_keys = ON")));
        QVERIFY(other.exec(QStringLiteral("DELETE FROM attempts WHERE id = 7")));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM answers")) && q.next());
        // Test 7's two answers went with it; only the new topic test's answer is left.
        QCOMPARE(q.value(0).toInt(), 1);
    }

    // Each question counts once for its topic, by its last grading; marks are kept.
    void topics_and_marks() {
        HistoryStore store(file());
        QVERIFY(store.open());
        AttemptStart s = quiz_start(1, 3);
        // Positions 1 to 3 hold records 1, 5 and 9, with two questions on Shell and one on
        // Editors.
        s.asked = {{1, QStringLiteral("Shell")},
                   {5, QStringLiteral("Editors")},
                   {9, QStringLiteral("Shell")}};
        const qint64 a = store.begin_attempt(s);
        QVERIFY(store.record_answer(a, {1, 1, QStringLiteral("B"), true}));
        QVERIFY(store.record_answer(a, {5, 2, QStringLiteral("A"), true}));
        // Marks the question at position 2.
        QVERIFY(store.record_mark(a, 2, true));
        QVERIFY(store.record_answer(a, {5, 2, QStringLiteral("C"), false}));  // BACK, then NEXT
        QVERIFY(store.end_attempt(a, {TestEnding::quit, 1, 30}));
        const auto text = [](const std::vector<TopicRow>& rows) {
            QStringList out;
            for (const TopicRow& r : rows) {
                out << topic_row_text(r);
            }
            return out;
        };
        // Record 5's last verdict is wrong: Editors 0 of 1. Shell counts record 9 as asked though
        // never answered: 1 of 2, 50%.
        const QStringList expected{"Editors: 0 of 1 right, 0%", "Shell: 1 of 2 right, 50%"};
        QCOMPARE(text(store.attempt_topics(a)), expected);
        // Over the last tests, only what was answered: the quit test never reached slot 9.
        const QStringList answered{"Editors: 0 of 1 right, 0%", "Shell: 1 of 1 right, 100%"};
        // Only answered questions count here, so Shell is 1 of 1; the weakest topic comes first.
        QCOMPARE(text(store.weakest_topics(BankKey::built_in(), 1, 5, 3)), answered);
        // The last argument caps the rows, leaving only the weakest topic.
        QCOMPARE(text(store.weakest_topics(BankKey::built_in(), 1, 5, 1)), answered.mid(0, 1));
        // No tests of quiz 2, no rows.
        QVERIFY(store.weakest_topics(BankKey::built_in(), 2, 5, 3).empty());
        {
            OtherCopy other(file());
            QSqlQuery q(QSqlDatabase::database(other.name));
            // The mark is kept by position in `test_questions`, and only one question is marked.
            QVERIFY(q.exec(QStringLiteral("SELECT position FROM test_questions WHERE marked = 1")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 2);
            QVERIFY(!q.next());
        }
        const QByteArray csv = history_topics_csv(store, store.all_attempts());
        // Header plus one row per topic of the single test.
        QCOMPARE(csv.count('\n'), 3);
        QVERIFY(csv.startsWith("started,bank,quiz,topic,asked,right\r\n"));
        QVERIFY(csv.contains(",built-in,1,Editors,1,0\r\n"));
        // Asked and right per topic match `attempt_topics`: Shell 2 asked, 1 right.
        QVERIFY(csv.contains(",built-in,1,Shell,2,1\r\n"));
        // The command line's export writes it beside the tests.
        const QString target = dir_.filePath(QStringLiteral("out.csv"));
        QCOMPARE(export_history(file(), target), QString());
        // The topics file sits beside the target with `.topics.csv` added, and matches
        // `history_topics_csv`.
        QCOMPARE(read_all(target + QStringLiteral(".topics.csv")), csv);
    }

    void schema_from_an_empty_file_is_current() {
        HistoryStore store(file());
        QVERIFY(store.open());
        // A separate connection reads the schema version and journal mode straight from the file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("x"));
        {
            db.setDatabaseName(file());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
            QCOMPARE(q.value(0).toInt(), HistoryStore::schema_version);
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
            db.close();
        }
        // The handle is dropped before `removeDatabase`, so no copy of the connection is still in
        // use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("x"));
    }
};

// Runs the tests without a GUI application; the moc include supplies the `Q_OBJECT` code for a
// class defined in a `.cpp` file.
QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
