#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "running_test.h"

namespace {

// Two quizzes: "Shell" with two questions, "Files" with three of every kind.
const QByteArray two_quizzes = R"($CATEGORY: $course$/top/Shell

::pwd::Which command prints the working directory? {=pwd ~cd ~ls}

::editors::Which of these are text editors? {~%50%vim ~%50%nano ~%-100%ls}

$CATEGORY: $course$/top/Files

The command {=mkdir} makes a new folder.

Hidden files begin with a dot. {TRUE}

::rm::Which command removes a file? {=rm ~mv}
)";

QStringList items(Control* list) {
    QStringList texts;
    for (int i = 0; i < list->as<QListWidget>()->count(); ++i) {
        texts << list->as<QListWidget>()->item(i)->text();
    }
    return texts;
}

}  // namespace

// A bank file opened from the options screen, taken as a learner takes it, and the way back.
class TestOpenBank : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir_.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            qFatal("cannot write the fixture");
        }
        return path;
    }

  private slots:
    void a_file_bank_from_open_to_results() {
        const QString history = dir_.filePath(QStringLiteral("history.sqlite"));
        RunningTest t(history);
        PickAQuiz& options = t.program.pick_a_quiz;
        t.platform.open_as = file(QStringLiteral("linux-basics.gift"), two_quizzes);
        // The check comes first; going back leaves the built-in bank in use.
        QString summary;
        t.platform.on_modal = [&](Form& report) {
            summary = control_of(report, "summary")->text();
        };
        t.click(options, QStringLiteral("open_bank"));
        QCOMPARE(summary, QStringLiteral("5 questions in 2 quizzes, 0 skipped"));
        QVERIFY(t.program.bank.is_built_in());
        t.platform.on_modal = [](Form& report) { click(report, "use_bank"); };
        t.click(options, QStringLiteral("open_bank"));
        t.platform.on_modal = nullptr;

        // The file's quizzes by name, in place of the four buttons.
        Control* list = t.get(options, QStringLiteral("quiz_list"));
        QVERIFY(list->visible());
        QVERIFY(!t.get(options, QStringLiteral("which_quiz(1)"))->visible());
        QCOMPARE(items(list), (QStringList{"Shell (2 questions)", "Files (3 questions)"}));
        QCOMPARE(options.caption(), QStringLiteral("Start the QUIZ - linux-basics"));
        QCOMPARE(t.get(options, QStringLiteral("bank_label"))->text(),
                 QStringLiteral("Bank: linux-basics"));
        QCOMPARE(t.program.welcome.caption(),
                 QStringLiteral("linux-basics    --  Veltrix Test Engine 2.40"));
        QVERIFY(t.get(options, QStringLiteral("built_in_bank"))->widget()->isEnabled());

        // The second quiz, whole, in the file's order: one right, two wrong.
        list->as<QListWidget>()->setCurrentRow(1);
        t.fix_order();
        t.start_quiz();
        QCOMPARE(t.program.run.test_length, 3);
        QCOMPARE(t.program.quest.caption(), QStringLiteral("linux-basics - Veltrix Tests"));
        QCOMPARE(t.program.run.current_question.question_text,
                 QStringLiteral("The command _____ makes a new folder."));
        t.answer_and_next(true);
        t.answer_and_next(false);
        t.answer_and_next(false);
        FinalScore& results = t.program.finalscore;
        QVERIFY(results.visible());
        QCOMPARE(t.results(QStringLiteral("rig"))->text().trimmed(), QStringLiteral("1"));
        QCOMPARE(t.results(QStringLiteral("tot"))->text().trimmed(), QStringLiteral("3"));
        QCOMPARE(t.results(QStringLiteral("bank_line"))->text(),
                 QStringLiteral("linux-basics: Files"));
        QCOMPARE(results.caption(), QStringLiteral("Test Results - linux-basics: Files"));

        // Kept apart from the built-in bank's history, by name and content.
        const std::vector<Attempt> attempts = t.program.history.store()->all_attempts();
        QCOMPARE(attempts.size(), std::size_t(1));
        QCOMPARE(attempts[0].bank.name, QStringLiteral("linux-basics"));
        QCOMPARE(attempts[0].bank.hash.size(), 64);
        QCOMPARE(attempts[0].quiz, 2);
        // The export names the file's quiz, which the file alone knows.
        QVERIFY(history_csv(attempts).contains(",linux-basics,Files,quiz,finished,3,"));

        // My Progress shows that bank's quiz and its one test.
        QString shown_quiz;
        int tests = -1;
        t.platform.on_modal = [&](Form& form) {
            shown_quiz = control_of(form, "quiz_name")->text();
            tests = control_of(form, "attempts")->as<QListWidget>()->count();
        };
        t.click(results, QStringLiteral("my_progress"));
        QCOMPARE(shown_quiz, QStringLiteral("linux-basics: Files"));
        QCOMPARE(tests, 1);

        // Practising the two missed questions of that quiz.
        t.click(results, QStringLiteral("Command1"));
        t.click(t.program.welcome, QStringLiteral("Start_Quiz"));
        t.get(options, QStringLiteral("quiz_list"))->as<QListWidget>()->setCurrentRow(1);
        Control* missed = t.get(options, QStringLiteral("missed_only"));
        QCOMPARE(missed->text(), QStringLiteral("Missed Questions Only (2)"));
        t.set_box(missed, true);
        t.start_quiz();
        QCOMPARE(t.program.run.test_length, 2);
        QCOMPARE(t.program.run.current_question.question_text,
                 QStringLiteral("Hidden files begin with a dot."));
        t.click(t.program.quest, QStringLiteral("quitquiz"));

        // The way back: the built-in bank's four quizzes and its own history.
        t.click(results, QStringLiteral("Command1"));
        t.click(t.program.welcome, QStringLiteral("Start_Quiz"));
        t.click(options, QStringLiteral("built_in_bank"));
        QVERIFY(!t.get(options, QStringLiteral("quiz_list"))->visible());
        QVERIFY(t.get(options, QStringLiteral("which_quiz(2)"))->visible());
        QCOMPARE(options.caption(), QStringLiteral("Start the QUIZ"));
        QCOMPARE(t.get(options, QStringLiteral("missed_only"))->text(),
                 QStringLiteral("Missed Questions Only (none)"));
        t.choose_quiz(2);
        t.fix_order();
        t.start_quiz();
        QCOMPARE(t.program.run.test_length, 51);
        QCOMPARE(t.program.quest.caption(), Quest::design_caption());
        QCOMPARE(t.program.run.current_question.question_text, t.program.bank[2].question_text);
    }

    // A picture of the file's question is kept in the cache folder and shown by its Diagram
    // button; nothing lands anywhere else.
    void pictures_are_kept_in_the_cache_and_shown() {
        RunningTest t;
        t.platform.cache_path = dir_.filePath(QStringLiteral("cache"));
        t.platform.open_as = QStringLiteral(VELTRIX_BANK_FILES "/moodle_pictures.xml");
        QStringList report;
        t.platform.on_modal = [&](Form& form) {
            report = items(control_of(form, "report"));
            click(form, "use_bank");
        };
        t.click(t.program.pick_a_quiz, QStringLiteral("open_bank"));
        t.platform.on_modal = nullptr;
        QVERIFY(
            report.contains(QStringLiteral("38: note: \"Four\": picture \"four.png\" is not "
                                           "kept: a question shows at most three pictures")));
        QVERIFY(t.program.opened_bank->bank.pictures.empty());
        t.fix_order();
        t.start_quiz();
        const QString picture = t.program.run.current_question.diagram_file[1];
        QCOMPARE(QFileInfo(picture).absolutePath(), t.platform.cache_path + "/pictures");
        QVERIFY(QFileInfo(picture).isFile());
        QVERIFY(t.quest(QStringLiteral("diagrambutton(1)"))->visible());
        QVERIFY(!t.quest(QStringLiteral("diagrambutton(2)"))->visible());
        t.click(t.program.quest, QStringLiteral("diagrambutton(1)"));
        QVERIFY(t.program.diagram.visible());
    }

    // What cannot be used leaves the bank in use as it was, with one message.
    void a_file_that_cannot_be_used_changes_nothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not UTF-8")
            << QByteArray("\xff\xfe junk {=a}") << "The bank could not be opened: ";
        QTest::newRow("XML of something else")
            << QByteArray("<?xml version=\"1.0\"?><html/>") << "not a bank";
    }
    void a_file_that_cannot_be_used_changes_nothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        RunningTest t;
        t.platform.open_as = file(QStringLiteral("bad.gift"), content);
        t.click(t.program.pick_a_quiz, QStringLiteral("open_bank"));
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY2(t.platform.messages[0].text.contains(message),
                 qPrintable(t.platform.messages[0].text));
        QVERIFY(t.program.bank.is_built_in());
        QVERIFY(!t.program.opened_bank);
        t.start_quiz();
        QCOMPARE(t.program.run.test_length, 51);
    }

    // Nothing usable: the check says so, and only going back is offered.
    void a_file_of_nothing_usable_is_only_checked() {
        RunningTest t;
        t.platform.open_as = file(QStringLiteral("essay.gift"), "::e::Write an essay. {}\n");
        bool could_use = true;
        t.platform.on_modal = [&](Form& report) {
            Control* use = control_of(report, "use_bank");
            could_use = use->widget()->isEnabled();
            click(report, "use_bank");
        };
        t.click(t.program.pick_a_quiz, QStringLiteral("open_bank"));
        QVERIFY(!could_use);
        QVERIFY(t.program.bank.is_built_in());
    }

    // A file that comes slowly (a pipe whose writer takes its time) is read while the window
    // answers: the busy pointer shows, Open Bank is Cancel and the rest waits. Cancel leaves
    // the bank in use as it was; a reading that ends goes on to the check.
    void reading_keeps_the_window_answering_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("read to its end") << false;
    }
    void reading_keeps_the_window_answering() {
        QFETCH(bool, cancel);
        RunningTest t;
        PickAQuiz& options = t.program.pick_a_quiz;
        const QString pipe = dir_.filePath(cancel ? QStringLiteral("slow-cancelled.gift")
                                                  : QStringLiteral("slow-read.gift"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        t.platform.open_as = pipe;
        const auto write_the_file = [&pipe] {
            QFile writer(pipe);
            if (writer.open(QIODevice::WriteOnly)) {  // waits for the reader to open it
                writer.write(two_quizzes);
            }
        };
        bool answered = false, busy = false, start_waits = false;
        QString button;
        QTimer::singleShot(50, [&] {
            // Events are handled while the file is read: this very timer is one.
            answered = true;
            busy = t.platform.busy || options.window()->cursor().shape() == Qt::WaitCursor;
            button = t.get(options, QStringLiteral("open_bank"))->text();
            start_waits = !t.get(options, QStringLiteral("Command1"))->widget()->isEnabled();
            if (cancel) {
                t.click(options, QStringLiteral("open_bank"));
            } else {
                write_the_file();
            }
        });
        int checks = 0;
        t.platform.on_modal = [&](Form& report) {
            ++checks;
            click(report, "use_bank");
        };
        t.click(options, QStringLiteral("open_bank"));
        t.platform.on_modal = nullptr;
        QVERIFY(answered);
        QVERIFY(busy);
        QCOMPARE(button, QStringLiteral("&Cancel"));
        QVERIFY(start_waits);
        QCOMPARE(t.get(options, QStringLiteral("open_bank"))->text(),
                 QStringLiteral("Open &Bank…"));
        QVERIFY(t.get(options, QStringLiteral("Command1"))->widget()->isEnabled());
        QVERIFY(options.window()->cursor().shape() != Qt::WaitCursor);
        QCOMPARE(checks, cancel ? 0 : 1);
        QCOMPARE(t.program.bank.is_built_in(), cancel);
        if (cancel) {
            // The reading given up still ends, once its file does, and changes nothing.
            write_the_file();
            QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
            QCoreApplication::processEvents();
            QVERIFY(t.program.bank.is_built_in());
            QVERIFY(t.platform.messages.empty());
        } else {
            QCOMPARE(t.program.bank.quiz_names, (QStringList{"Shell", "Files"}));
        }
    }

    // Choices with their own feedback, answers shuffled: the feedback is shown under the
    // letters on the screen. Corrections have no author to go to, and back on the welcome
    // screen the built-in licence and author do not speak for the file.
    void a_file_question_in_the_answer_window_and_welcome() {
        RunningTest t;
        t.platform.open_as =
            file(QStringLiteral("owners.gift"),
                 "Which command changes a file's owner? {\n"
                 "~chgrp#chgrp changes the group\n~chmod\n"
                 "=chown#chown changes the owner\n~umask#umask sets the mask\n}\n");
        t.platform.on_modal = [](Form& report) { click(report, "use_bank"); };
        t.click(t.program.pick_a_quiz, QStringLiteral("open_bank"));
        QVERIFY(!t.program.bank.is_built_in());
        t.set_option(QStringLiteral("random_answers"), true);
        QString text;
        QStringList expected;
        t.platform.on_modal = [&](Form& form) {
            const QHash<QString, QString> said{{"chgrp", "chgrp changes the group"},
                                               {"chown", "chown changes the owner"},
                                               {"umask", "umask sets the mask"}};
            const QuestionRecord& q = t.program.run.current_question;
            for (std::size_t i = 1; i <= 4; ++i) {
                if (said.contains(q.answer_text[i])) {
                    expected << QString(QChar(u'A' + int(i) - 1)) + ": " + said[q.answer_text[i]];
                }
            }
            text = control_of(form, "Text1")->text();
            click(form, "Command1");
        };
        t.start_quiz();
        t.answer_and_next(false);
        QVERIFY2(text.contains("\r\n\r\n" + expected.join("\r\n") + "\r\n\r\n"), qPrintable(text));
        QVERIFY(t.platform.opened_urls.isEmpty());
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY(t.platform.messages[0].text.contains("names no author"));
        QCOMPARE(t.platform.messages[0].title, QStringLiteral("Corvane Intro Quiz"));

        t.platform.on_modal = nullptr;
        t.click(t.program.finalscore, QStringLiteral("Command1"));
        Welcome& welcome = t.program.welcome;
        QVERIFY(welcome.visible());
        QCOMPARE(t.get(welcome, "test_name")->text(), QStringLiteral("owners"));
        QCOMPARE(t.get(welcome, "author_name2")->text(), QStringLiteral("not named in the file"));
        const QString terms = t.get(welcome, "test_description")->text();
        QVERIFY(terms.contains("bank file owners"));
        QVERIFY(!terms.contains("END-USER LICENSE"));
        // Back to the built-in bank, its own licence and author.
        t.click(welcome, QStringLiteral("Start_Quiz"));
        t.click(t.program.pick_a_quiz, QStringLiteral("built_in_bank"));
        QVERIFY(t.get(welcome, "test_description")->text().startsWith("END-USER LICENSE"));
        QCOMPARE(t.get(welcome, "author_name2")->text(), t.program.info.author_email);
    }

    void cancelling_the_file_dialog_changes_nothing() {
        RunningTest t;
        t.click(t.program.pick_a_quiz, QStringLiteral("open_bank"));
        QVERIFY(t.platform.messages.empty());
        QVERIFY(t.program.bank.is_built_in());
        QVERIFY(
            !t.get(t.program.pick_a_quiz, QStringLiteral("built_in_bank"))->widget()->isEnabled());
    }
};

QTEST_MAIN(TestOpenBank)
#include "test_open_bank.moc"
