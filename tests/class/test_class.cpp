/*
 * Runs the class feature end to end against a real record store on loopback: class files are read
 * and kept, tests are recorded into SQLite history files whose outbox an OutboxSender drains, and
 * FaultProxy puts each network fault between sender and store. take() writes attempts through a
 * HistoryStore whose statement source is a ClassRecorder, send() drives a sender until it signals
 * done, and arrived() tallies what the store holds for one e-mail. The store is started once in
 * initTestCase and shared by every slot, so statements pile up across tests. Each slot therefore
 * uses its own learner, and the report in command_line reads back learners sent by earlier slots.
 */
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "class/class_file.h"
#include "class/recorder.h"
#include "class/sender.h"
#include "lrs_server.h"

namespace {

// The learner take() and joined() fall back to when none is given.
const Learner ada{QStringLiteral("Ada Lovelace"), QStringLiteral("ada@school.example")};

QString built_in_title() {
    return QStringLiteral("Corvane Intro Quiz");
}
// Passed to the recorder for quiz titles; the report rows below match on this "Quiz #N" form.
QString quiz_title(int quiz) {
    return QStringLiteral("Quiz #%1").arg(quiz);
}

// One test as the windows record it: start, graded answers, end.
struct TakenTest {
    int quiz;
    // Order matters: the first pair is position 1, the second position 2, and so on.
    std::vector<std::pair<QString, bool>> answers;  // given, right
    TestEnding ending;
};

// The statements of a stored test, from the store: by verb, and the test's registration.
struct Arrived {
    // Keyed by the last path segment of the verb id, e.g. an id ending in "/answered" counts under
    // "answered".
    QMap<QString, int> verbs;
    // One registration per test taken, so its size counts tests.
    QSet<QString> registrations;
    QSet<QString> ids;
    // Ids seen again after their first sight; zero means nothing was sent twice.
    int duplicates = 0;
};

// Statements of other learners are skipped by comparing the actor's mbox with "mailto:" plus the
// e-mail. Two statements sharing one id give ids of size 1 and duplicates 1.
Arrived arrived(const QJsonArray& statements, const QString& email) {
    Arrived a;
    for (const QJsonValue& v : statements) {
        const QJsonObject s = v.toObject();
        if (s[u"actor"_qs][u"mbox"_qs].toString() != QStringLiteral("mailto:") + email) {
            continue;
        }
        const QString verb = s[u"verb"_qs][u"id"_qs].toString().section(u'/', -1);
        ++a.verbs[verb];
        a.registrations << s[u"context"_qs][u"registration"_qs].toString();
        const QString id = s[u"id"_qs].toString();
        // Checked before the id is inserted, so the first sight of an id never counts as a
        // duplicate.
        a.duplicates += a.ids.contains(id) ? 1 : 0;
        a.ids << id;
    }
    return a;
}

}  // namespace

// The fixture keeps one store, one temporary folder and one question bank for all slots, so
// histories, class files, the fake home and the report all live under folder_ until the test case
// ends.
class TestClass : public QObject {
    Q_OBJECT
    LrsServer lrs_;
    QTemporaryDir folder_;
    QuestionBank bank_;
    // Counter that keeps history file names distinct within the run.
    int histories_ = 0;

    // Prefix increment: the first call gives history-1.sqlite, the next history-2.sqlite.
    QString new_history() {
        return folder_.filePath(QStringLiteral("history-%1.sqlite").arg(++histories_));
    }

    // Takes the tests into a fresh history file, with a class joined.
    QString take(const std::vector<TakenTest>& tests, const Learner& learner = ada,
                 QString file = {}, const BankKey& bank = BankKey::built_in()) {
        // An empty file means a fresh history; command_line passes the program's own history path
        // instead, so the program later sends from it.
        if (file.isEmpty()) {
            file = new_history();
        }
        HistoryStore store(file);
        ClassRecorder recorder(learner, bank_, built_in_title, quiz_title);
        // The recorder supplies the statements the store writes as attempts begin, get answers and
        // end; it is attached before open().
        store.set_statement_source(&recorder);
        // A history that will not open ends the whole run through qFatal rather than failing one
        // slot.
        if (!store.open()) {
            qFatal("history: %s", qPrintable(store.fault_message()));
        }
        for (const TakenTest& t : tests) {
            AttemptStart start;
            start.bank = bank;
            start.quiz = t.quiz;
            // Every attempt claims 51 questions; tests_arrive checks this as the completed score's
            // max.
            start.questions = 51;
            start.started = QDateTime::currentDateTimeUtc();
            const qint64 attempt = store.begin_attempt(start);
            // Counts the answers marked right, e.g. B right, AC wrong, chmod right gives 2, which
            // end_attempt receives and the completed statement reports as its raw score.
            int right = 0;
            int position = 0;
            for (const auto& [given, ok] : t.answers) {
                // Positions start at 1 and, with the quiz number, pick the bank question through
                // bank_index.
                ++position;
                right += ok ? 1 : 0;
                store.record_answer(attempt, {bank_index(position, t.quiz), position, given, ok});
            }
            store.end_attempt(attempt, {t.ending, right, 60});
        }
        return file;
    }

    // Class name, endpoint, key and the secret "zebra-secret-42"; the command line test later
    // checks that "zebra" never appears in the program's output.
    JoinedClass joined(const QString& endpoint, const Learner& learner = ada) {
        return {{QStringLiteral("Linux 101"), endpoint, QStringLiteral("k"),
                 QStringLiteral("zebra-secret-42")},
                learner};
    }

    // Sends until done; the counts afterwards.
    OutboxCounts send(OutboxSender& sender) {
        // The spy exists before send_now(), so a done emitted inside send_now() is already caught
        // and the wait is skipped. If done never comes within 60 s, the counts are read anyway.
        QSignalSpy done(&sender, &OutboxSender::done);
        sender.send_now();
        if (done.isEmpty()) {
            done.wait(60000);
        }
        return sender.counts();
    }

  private slots:
    // The bank is filled before any take(); a store that does not start fails this slot with its
    // reason.
    void initTestCase() {
        ProductInfo info;
        fill_question_bank(bank_, info);
        const QString why = lrs_.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void class_file_data() {
        QTest::addColumn<QByteArray>("text");
        // The number leading each expected error is the line it is reported on, after the path and
        // ":".
        QTest::addColumn<QString>("error");  // after "FILE:"; empty: read
        // The endpoint has no trailing "/"; class_file still requires the read endpoint to end in
        // one.
        const QByteArray good =
            "; from the teacher\n[class]\nname=Linux 101, autumn\n"
            "endpoint=https://lrs.school.example/data/xAPI\nkey=abc\nsecret=s3cret\n";
        QTest::newRow("good") << good << "";
        QTest::newRow("loopback http")
            << QByteArray("[class]\nname=n\nendpoint=http://127.0.0.1:8080/xAPI/\nkey=k\n") << "";
        QTest::newRow("no key") << QByteArray("\n[class]\nname=n\nendpoint=https://a.example/\n")
                                << "2: the [class] section lacks a key";
        QTest::newRow("plain http elsewhere")
            << QByteArray("[class]\nname=n\nendpoint=http://lrs.school.example/\nkey=k\n")
            << "3: the endpoint must use https:// (plain http:// is only for this computer)";
        QTest::newRow("not http")
            << QByteArray("[class]\nname=n\nkey=k\nendpoint=ftp://lrs.school.example/\n")
            << "4: the endpoint must be an https:// address";
        QTest::newRow("malformed line")
            << QByteArray("[class]\nname=n\nthis is no setting\n") << "3: expected NAME=VALUE";
        QTest::newRow("no section") << QByteArray("name=n\nkey=k\n") << "1: no [class] section";
        QTest::newRow("not UTF-8")
            << QByteArray("[class]\nname=\xff\xfe\n") << "1: not a text file in UTF-8";
        // The good file plus class_file_limit filler bytes, so it is over the limit whatever the
        // good part's length.
        QTest::newRow("too large")
            << good + QByteArray(class_file_limit, ';') << "1: too large for a class file";
    }
    void class_file() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        // Every row rewrites the same class.ini; Truncate drops the previous row's longer text.
        const QString path = folder_.filePath(QStringLiteral("class.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        const ClassFileReading r = read_class_file(path);
        if (error.isEmpty()) {
            QVERIFY2(r.file.has_value(), qPrintable(r.error));
            QVERIFY(r.file->endpoint.endsWith(u'/'));
        } else {
            QVERIFY(!r.file);
            QCOMPARE(r.error, path + u':' + error);
        }
    }

    // The secret is readable by the user alone, and leaving forgets the class.
    void joined_class_kept() {
        const QString config = folder_.filePath(QStringLiteral("config"));
        const JoinedClass j = joined(QStringLiteral("https://lrs.school.example/xAPI/"));
        QVERIFY(keep_joined_class(config, j).isEmpty());
        // The mask of group and other read and write bits must come out empty.
        QCOMPARE(QFile(config + QStringLiteral("/class.secret")).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        const std::optional<JoinedClass> back = joined_class(config);
        QVERIFY(back);
        QCOMPARE(back->file.secret, j.file.secret);
        QCOMPARE(back->learner.email, j.learner.email);
        QFile info(config + QStringLiteral("/class.json"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        // class.json must not carry the secret; it is kept apart in class.secret.
        QVERIFY(!info.readAll().contains(j.file.secret.toUtf8()));
        QVERIFY(leave_class(config));
        QVERIFY(!joined_class(config));
    }

    // A whole test and a quit test arrive as taken, every statement accepted.
    void tests_arrive() {
        // A learner of its own keeps other slots' statements out of the tallies.
        const Learner bea{QStringLiteral("Bea"), QStringLiteral("bea@school.example")};
        const QString file =
            take({{1, {{"B", true}, {"AC", false}, {"chmod", true}}, TestEnding::finished},
                  {2, {{"D", false}}, TestEnding::quit}},
                 bea);
        OutboxSender sender(joined(lrs_.endpoint(), bea), file);
        const OutboxCounts counts = send(sender);
        QCOMPARE(counts.waiting, 0);
        QCOMPARE(counts.rejected, 0);
        // Quiz 1 gives attempted, three answered and completed (5); the quit quiz 2 gives
        // attempted, one answered and terminated (3): 8 in all.
        QCOMPARE(counts.sent, 3 + 3 + 2);
        const QJsonArray all = lrs_.statements();
        const Arrived a = arrived(all, bea.email);
        QCOMPARE(a.ids.size(), 8);
        QCOMPARE(a.duplicates, 0);
        QCOMPARE(a.registrations.size(), 2);
        QCOMPARE(a.verbs.value(QStringLiteral("attempted")), 2);
        QCOMPARE(a.verbs.value(QStringLiteral("answered")), 4);
        QCOMPARE(a.verbs.value(QStringLiteral("completed")), 1);
        QCOMPARE(a.verbs.value(QStringLiteral("terminated")), 1);
        for (const QJsonValue& v : all) {
            const QJsonObject s = v.toObject();
            if (s[u"actor"_qs][u"mbox"_qs] != u"mailto:bea@school.example"_qs) {
                continue;
            }
            const QString verb = s[u"verb"_qs][u"id"_qs].toString().section(u'/', -1);
            const QJsonObject result = s[u"result"_qs].toObject();
            const QString object = s[u"object"_qs][u"id"_qs].toString();
            if (verb == u"answered") {
                const QString response = result[u"response"_qs].toString();
                // Only "B" and "chmod" were recorded as right, so success must match exactly those
                // responses.
                QCOMPARE(result[u"success"_qs].toBool(), response == u"B" || response == u"chmod");
                QVERIFY(object.startsWith(activity_base() + QStringLiteral("built-in/quiz/")));
            } else if (verb == u"completed") {
                QCOMPARE(result[u"score"_qs][u"raw"_qs].toInt(), 2);
                QCOMPARE(result[u"score"_qs][u"max"_qs].toInt(), 51);
                QCOMPARE(object, activity_base() + QStringLiteral("built-in/quiz/1"));
            } else if (verb == u"terminated") {
                // The quit test's only answer "D" was wrong, so its raw score is 0.
                QCOMPARE(result[u"score"_qs][u"raw"_qs].toInt(), 0);
                QCOMPARE(object, activity_base() + QStringLiteral("built-in/quiz/2"));
            }
        }
    }

    // Three tests taken with the store out of reach, then each fault of the network in turn:
    // in the end every statement is there once.
    void offline_then_faults_data() {
        QTest::addColumn<int>("fault");
        // -1 is no Fault value: it selects refuse(), a proxy that no longer listens.
        QTest::newRow("refused connection") << -1;
        QTest::newRow("a reply that never comes") << int(FaultProxy::Fault::hang);
        QTest::newRow("500") << int(FaultProxy::Fault::status_500);
        QTest::newRow("429") << int(FaultProxy::Fault::status_429);
        QTest::newRow("connection cut mid-reply") << int(FaultProxy::Fault::cut_reply);
    }
    void offline_then_faults() {
        QFETCH(int, fault);
        const Learner learner{QStringLiteral("Cy"),
                              QStringLiteral("cy%1@school.example").arg(fault + 1)};
        // 2+2, 1+2 and 2+2 statements: 11 in all, matching the counts below.
        const QString file = take({{1, {{"A", true}, {"B", false}}, TestEnding::finished},
                                   {3, {{"C", true}}, TestEnding::quit},
                                   {4, {{"x", false}, {"D", true}}, TestEnding::time}},
                                  learner);
        // The proxy forwards to the real store's port unless a fault is set.
        FaultProxy proxy(lrs_.port());
        if (fault < 0) {
            proxy.refuse();
        } else {
            proxy.fault = FaultProxy::Fault(fault);
        }
        {
            OutboxSender sender(joined(proxy.endpoint(), learner), file);
            // Short delays, timeout and batches keep each fault row fast; with batches of 4, the
            // 11 statements need three batches.
            sender.give_up_after = 2;
            sender.first_delay_ms = 50;
            sender.timeout_ms = 1000;
            sender.batch_size = 4;
            const OutboxCounts counts = send(sender);
            QCOMPARE(sender.problem(), SendProblem::unreachable);
            // Only required to be above zero; how many got through before the fault stopped
            // sending is left open.
            QVERIFY(counts.waiting > 0);
            QCOMPARE(class_status_line(QStringLiteral("Linux 101"), counts, sender.problem()),
                     QStringLiteral("Class: Linux 101 — %1 results waiting: the school's server "
                                    "does not answer")
                         .arg(counts.waiting));
        }
        // A second sender on the same history goes straight to the store, after the first was
        // destroyed at the end of the block above.
        OutboxSender sender(joined(lrs_.endpoint(), learner), file);
        const OutboxCounts counts = send(sender);
        QCOMPARE(counts.waiting, 0);
        QCOMPARE(counts.sent, 11);
        const QJsonArray all = lrs_.statements();
        const Arrived a = arrived(all, learner.email);
        QCOMPARE(a.ids.size(), 11);
        // Statements that reached the store before a fault are not sent again; no id may appear
        // twice.
        QCOMPARE(a.duplicates, 0);
        // In order: the store lists the latest first, and the tests were taken one by one.
        QStringList verbs;
        for (const QJsonValue& v : all) {
            if (v[u"actor"_qs][u"mbox"_qs].toString() ==
                QStringLiteral("mailto:") + learner.email) {
                // Prepending reverses the store's newest-first list into the order the tests were
                // taken.
                verbs.prepend(v[u"verb"_qs][u"id"_qs].toString().section(u'/', -1));
            }
        }
        // Quiz 1 completed; quiz 3 was quit and quiz 4 ended on time, and both of those end in
        // "terminated".
        QCOMPARE(verbs.join(u' '),
                 QStringLiteral("attempted answered answered completed attempted answered "
                                "terminated attempted answered answered terminated"));
    }

    // A refused key stops sending, is told, and keeps every statement.
    void key_refused() {
        // One answer gives three statements, all of which stay waiting.
        const QString file = take({{1, {{"A", true}}, TestEnding::finished}});
        FaultProxy proxy(lrs_.port());
        proxy.fault = FaultProxy::Fault::status_401;
        OutboxSender sender(joined(proxy.endpoint()), file);
        const OutboxCounts counts = send(sender);
        QCOMPARE(sender.problem(), SendProblem::key_refused);
        QCOMPARE(counts.waiting, 3);
        // requests counts only while a fault is set, so 1 shows the sender did not retry after the
        // 401.
        QCOMPARE(proxy.requests, 1);  // not asked again
        // A further send_now() after a refused key must not reach the proxy; the short wait gives
        // a request time to arrive if one were made.
        sender.send_now();
        QTest::qWait(100);
        QCOMPARE(proxy.requests, 1);
        QCOMPARE(class_status_line(QStringLiteral("Linux 101"), counts, sender.problem()),
                 QStringLiteral("Class: Linux 101 — 3 results waiting: the key was refused"));
    }

    // A statement the store rejects is kept aside with its reason; the others go.
    void statement_rejected() {
        // Two answers give four statements in the outbox; one is spoiled below, so three go and
        // one is rejected.
        const QString file = take({{1, {{"A", true}, {"B", true}}, TestEnding::finished}});
        {
            // A statement spoiled in the file, as a fault of an older version would leave it.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Dropping "mailto:" from the mbox of outbox row 2 leaves a statement the store
            // refuses.
            QVERIFY(q.exec(QStringLiteral(
                "UPDATE outbox SET body = replace(body, '\"mbox\":\"mailto:', '\"mbox\":\"')"
                " WHERE id = 2")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
        OutboxSender sender(joined(lrs_.endpoint()), file);
        const OutboxCounts counts = send(sender);
        QCOMPARE(counts.rejected, 1);
        QCOMPARE(counts.sent, 3);
        QCOMPARE(counts.waiting, 0);
        // The store's own reason is kept and must name the mbox.
        QVERIFY2(counts.last_rejection.contains(QStringLiteral("mbox")),
                 qPrintable(counts.last_rejection));
        QVERIFY(class_status_line(QStringLiteral("Linux 101"), counts, sender.problem())
                    .startsWith(QStringLiteral("Class: Linux 101 — 1 result refused by the "
                                               "school's server: ")));
    }

    // The command line joins, sends, is killed in the middle of sending, and sends again: every
    // statement arrives once, and the secret is never shown.
    void command_line() {
        // The XDG variables move the program's configuration and data under the test folder;
        // without DISPLAY it runs with no display.
        const QString home = folder_.filePath(QStringLiteral("home"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.remove(QStringLiteral("DISPLAY"));
        const Learner dee{QStringLiteral("Dee"), QStringLiteral("dee@school.example")};
        // With wait_ms 0 the process is returned still running; otherwise the loop ends when it
        // exits or the deadline passes.
        const auto run = [&](const QStringList& arguments, int wait_ms = 60000) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(QStringLiteral(VELTRIX_PROGRAM), arguments);
            // The proxy works on this test's event loop meanwhile.
            const QDeadlineTimer deadline(wait_ms);
            while (wait_ms > 0 && p->state() != QProcess::NotRunning && !deadline.hasExpired()) {
                QTest::qWait(20);
            }
            return p;
        };
        const auto join = [&](const QString& endpoint) {
            const QString file = folder_.filePath(QStringLiteral("class-file.ini"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QStringLiteral("[class]\nname=Linux 101\nendpoint=%1\nkey=k\n"
                                   "secret=zebra-secret-42\n")
                        .arg(endpoint)
                        .toUtf8());
            f.close();
            auto p = run({"--join-class", file, "--name", dee.name, "--email", dee.email});
            QCOMPARE(p->exitCode(), 0);
            QVERIFY(p->readAllStandardOutput().startsWith(
                "Joined the class Linux 101 as Dee <dee@school.example>."));
        };
        // The program's history lives at data/veltrixtest/history.sqlite under the fake home;
        // take() writes the three tests straight into it.
        QDir().mkpath(home + QStringLiteral("/data/veltrixtest"));
        take({{1, {{"A", true}, {"B", false}}, TestEnding::finished},
              {3, {{"C", true}}, TestEnding::quit},
              {4, {{"x", false}, {"D", true}}, TestEnding::time}},
             dee, home + QStringLiteral("/data/veltrixtest/history.sqlite"));

        // Nobody answers at the class's address.
        join(QStringLiteral("http://127.0.0.1:%1/xAPI/").arg(free_port()));
        {
            auto p = run({"--send-results"});
            QCOMPARE(p->exitCode(), 1);
            QCOMPARE(p->readAllStandardOutput(), QByteArray("0 results sent, 11 waiting\n"));
            QCOMPARE(p->readAllStandardError(),
                     QByteArray("veltrix-quiz: the school's server does not answer\n"));
        }
        // Killed while the store takes its time to answer.
        FaultProxy proxy(lrs_.port());
        proxy.fault = FaultProxy::Fault::hang;
        join(proxy.endpoint());
        {
            // Returns at once; the process is killed only after the hanging proxy has seen a
            // request, so it dies mid-send.
            auto p = run({"--send-results"}, 0);
            QTRY_VERIFY_WITH_TIMEOUT(proxy.requests > 0, 20000);
            p->kill();
            QVERIFY(p->waitForFinished(5000));
        }
        // The class still points at the proxy, which now forwards every request to the store.
        proxy.fault = FaultProxy::Fault::none;
        auto p = run({"--send-results"});
        const QByteArray out = p->readAllStandardOutput() + p->readAllStandardError();
        // Standard error is appended, so any error text would make this comparison fail.
        QCOMPARE(out, QByteArray("11 results sent, 0 waiting\n"));
        QCOMPARE(p->exitCode(), 0);
        const Arrived a = arrived(lrs_.statements(), dee.email);
        QCOMPARE(a.ids.size(), 11);
        QCOMPARE(a.duplicates, 0);
        // The secret from the class file must not leak into standard output or error.
        QVERIFY(!out.contains("zebra"));

        // The teacher's report holds every learner the tests above sent, read back in pages.
        const QString report = folder_.filePath(QStringLiteral("report.csv"));
        // The store still holds Bea from tests_arrive and cy0 from the refused-connection row, so
        // they show up beside Dee.
        p = run({"--class-report", report});
        QCOMPARE(p->readAllStandardError(), QByteArray());
        QCOMPARE(p->exitCode(), 0);
        QFile learners(report);
        QVERIFY(learners.open(QIODevice::ReadOnly));
        const QByteArray rows = learners.readAll();
        QVERIFY(rows.startsWith("learner,email,quiz,tests,best,latest,last_test\r\n"));
        QVERIFY(rows.contains("Bea,bea@school.example,Quiz #1,1,3,3,"));
        // Tests that were quit or ran out of time show empty best and latest columns in these
        // rows.
        QVERIFY(rows.contains("Bea,bea@school.example,Quiz #2,1,,,"));
        QVERIFY(rows.contains("Dee,dee@school.example,Quiz #1,1,1,1,"));
        QVERIFY(rows.contains("Dee,dee@school.example,Quiz #4,1,,,"));
        QVERIFY(rows.contains("Cy,cy0@school.example,Quiz #3,1,,,"));
        QFile questions(report + QStringLiteral(".questions.csv"));
        QVERIFY(questions.open(QIODevice::ReadOnly));
        // Split on '\n' only, so each line keeps the "\r" of its CRLF ending.
        const QList<QByteArray> lines = questions.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("quiz,question,asked,right,percent\r"));
        // Weakest first: quiz 4's first question, never right in six.
        QCOMPARE(lines.value(1), QByteArray("Quiz #4,\"Quiz #4, question 1\",6,0,0\r"));
        QVERIFY(lines.contains("Quiz #1,\"Quiz #1, question 2\",8,1,12\r"));
        QVERIFY(lines.contains("Quiz #1,\"Quiz #1, question 1\",7,7,100\r"));
        // A bank file's tests are reported apart, by the file's content.
        const QString gift = folder_.filePath(QStringLiteral("shell.gift"));
        QFile bank_file(gift);
        QVERIFY(bank_file.open(QIODevice::WriteOnly));
        const QByteArray bank_bytes = "::Q1:: Which command lists a folder? {=ls ~cd ~pwd}\n";
        bank_file.write(bank_bytes);
        bank_file.close();
        // The bank key pairs the file name with the hex SHA-256 of its bytes; the report's --bank
        // option selects tests by the file it is given.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(bank_bytes, QCryptographicHash::Sha256).toHex());
        take({{1, {{"A", true}}, TestEnding::finished}}, dee,
             home + QStringLiteral("/data/veltrixtest/history.sqlite"),
             {QStringLiteral("shell.gift"), hash});
        QCOMPARE(run({"--send-results"})->exitCode(), 0);
        // "-" sends the report to standard output.
        p = run({"--class-report", "-", "--bank", gift});
        QCOMPARE(p->exitCode(), 0);
        const QByteArray bank_report = p->readAllStandardOutput();
        QVERIFY2(bank_report.startsWith("learner,email,quiz,tests,best,latest,last_test\r\n"
                                        "Dee,dee@school.example,Quiz #1,1,1,1,"),
                 bank_report.constData());
        // Bea only took built-in tests, so she is absent from this bank's report.
        QVERIFY(!bank_report.contains("Bea"));
        p = run({"--class-report", "-", "--bank", folder_.filePath(QStringLiteral("none.gift"))});
        QCOMPARE(p->exitCode(), 1);
        QVERIFY(p->readAllStandardError().contains("none.gift: no such file"));
        // Leaving deletes class.secret under the program's configuration folder.
        p = run({"--leave-class"});
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(!QFile::exists(home + QStringLiteral("/config/veltrixtest/class.secret")));
    }
};

// Runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TestClass)
#include "test_class.moc"
