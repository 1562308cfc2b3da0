// The class as the learner meets it in the windows: joined from the options screen with a
// teacher's class file, its line saying how far the results got, the tests that reached the
// class marked in My Progress, and leaving it. Against a real record store on loopback.

#include <QListWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "class/class_file.h"
#include "lrs_server.h"
#include "running_test.h"

class TestClassWindow : public QObject {
    Q_OBJECT
    LrsServer lrs_;
    QTemporaryDir folder_;
    int runs_ = 0;

    QString class_file(const QString& endpoint) {
        const QString path = folder_.filePath(QStringLiteral("class-%1.ini").arg(++runs_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        file.write(QStringLiteral("[class]\nname=Linux 101\nendpoint=%1\nkey=teacher\n"
                                  "secret=secret\n")
                       .arg(endpoint)
                       .toUtf8());
        return path;
    }
    // A program on the options screen with its own history and configuration folder.
    std::unique_ptr<RunningTest> program() {
        auto t = std::make_unique<RunningTest>(
            folder_.filePath(QStringLiteral("history-%1.sqlite").arg(++runs_)));
        t->platform.class_path = folder_.filePath(QStringLiteral("config-%1").arg(runs_));
        return t;
    }
    // "Join a Class…" with the learner's name and e-mail typed in the window it opens.
    static void join(RunningTest& t, const QString& file, const QString& name,
                     const QString& email) {
        t.platform.open_as = file;
        t.platform.on_modal = [&](Form& form) {
            if (form.name() != QLatin1String("join_class")) {
                return;
            }
            RunningTest::get(form, QStringLiteral("learner_name"))->set_text(name);
            RunningTest::get(form, QStringLiteral("learner_email"))->set_text(email);
            RunningTest::click(form, QStringLiteral("join"));
            if (form.visible()) {
                RunningTest::click(form, QStringLiteral("Closeb"));
            }
        };
        RunningTest::click(t.program.pick_a_quiz, QStringLiteral("join_class"));
        t.platform.on_modal = nullptr;
    }
    static QString class_line(RunningTest& t) {
        return RunningTest::get(t.program.pick_a_quiz, QStringLiteral("class_label"))->text();
    }

  private slots:
    void initTestCase() {
        const QString why = lrs_.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void join_take_a_test_and_leave() {
        auto t = program();
        QCOMPARE(class_line(*t), QStringLiteral("Class: none, your results stay here"));
        QVERIFY(!RunningTest::get(t->program.pick_a_quiz, QStringLiteral("leave_class"))
                     ->widget()
                     ->isEnabled());
        join(*t, class_file(lrs_.endpoint()), QStringLiteral("Ada Lovelace"),
             QStringLiteral("ada@school.example"));
        QVERIFY(t->platform.messages.empty());
        const std::optional<JoinedClass> kept = joined_class(t->platform.class_path);
        QVERIFY(kept);
        QCOMPARE(kept->learner.email, QStringLiteral("ada@school.example"));
        QCOMPARE(class_line(*t), QStringLiteral("Class: Linux 101 — all results sent"));

        // A test of three answers, quit: it reaches the class once the results are up.
        t->fix_order();
        t->start_quiz();
        for (int i = 0; i < 3; ++i) {
            t->answer_and_next(i != 1);
        }
        RunningTest::click(t->program.quest, QStringLiteral("quitquiz"));
        QTRY_VERIFY_WITH_TIMEOUT(t->program.class_sender->counts().waiting == 0 &&
                                     t->program.class_sender->counts().sent == 5,
                                 30000);
        bool looked = false;
        t->platform.on_modal = [&](Form& form) {
            auto* tests = RunningTest::get(form, QStringLiteral("attempts"))->as<QListWidget>();
            QCOMPARE(tests->count(), 1);
            QVERIFY2(tests->item(0)->text().endsWith(QStringLiteral(", sent to your class")),
                     qPrintable(tests->item(0)->text()));
            looked = true;
        };
        RunningTest::click(t->program.finalscore, QStringLiteral("my_progress"));
        QVERIFY(looked);

        // Back on the options screen, the class is left; what was sent stays sent.
        t->platform.on_modal = nullptr;
        RunningTest::click(t->program.finalscore, QStringLiteral("Command1"));
        RunningTest::click(t->program.welcome, QStringLiteral("Start_Quiz"));
        QCOMPARE(class_line(*t), QStringLiteral("Class: Linux 101 — all results sent"));
        t->platform.confirms = false;
        RunningTest::click(t->program.pick_a_quiz, QStringLiteral("leave_class"));
        QVERIFY(joined_class(t->platform.class_path));
        t->platform.confirms = true;
        RunningTest::click(t->program.pick_a_quiz, QStringLiteral("leave_class"));
        QVERIFY(!joined_class(t->platform.class_path));
        QVERIFY(!t->program.class_sender);
        QCOMPARE(class_line(*t), QStringLiteral("Class: none, your results stay here"));
    }

    // Offline first: a store that does not answer is said, and the class is joined.
    void joined_while_the_store_is_away() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto t = program();
        join(*t, class_file(QStringLiteral("http://127.0.0.1:%1/xAPI/").arg(port)),
             QStringLiteral("Ada"), QStringLiteral("ada@school.example"));
        QVERIFY(joined_class(t->platform.class_path));
        QTRY_COMPARE_WITH_TIMEOUT(
            class_line(*t),
            QStringLiteral("Class: Linux 101 — joined; the school's server does not answer yet"),
            10000);
    }

    // A file that is no class file, or a learner the store cannot be told of, changes
    // nothing and says why.
    void refuses_what_it_cannot_use() {
        auto t = program();
        const QString plain = class_file(QStringLiteral("http://lrs.school.example/xAPI/"));
        join(*t, plain, QStringLiteral("Ada"), QStringLiteral("ada@school.example"));
        QCOMPARE(t->platform.messages.size(), std::size_t(1));
        QVERIFY2(t->platform.messages[0].text.contains(plain + QStringLiteral(":3:")),
                 qPrintable(t->platform.messages[0].text));
        QVERIFY(t->program.join_class.is_loaded() == false);

        join(*t, class_file(lrs_.endpoint()), QStringLiteral("Ada"),
             QStringLiteral("ada at school"));
        QCOMPARE(t->platform.messages.size(), std::size_t(2));
        QCOMPARE(t->platform.messages[1].text,
                 QStringLiteral("The e-mail address is not one (NAME@SCHOOL.EXAMPLE)."));
        QVERIFY(!joined_class(t->platform.class_path));
        QCOMPARE(class_line(*t), QStringLiteral("Class: none, your results stay here"));
    }
};

QTEST_MAIN(TestClassWindow)
#include "test_class_window.moc"
