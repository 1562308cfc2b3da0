/*
 * Runs whole tests through RunningTest against a real SQLite history file, then reads the outcome
 * back with HistoryStore or a raw SQL connection. Each test function gets its own file under a
 * folder named after it in the shared temporary directory, so attempts from one function never
 * reach another. Cases cover finished, closed, quit and missed-only tests, the results line
 * against earlier tests, damaged, locked and unusable files, key timing at NEXT, the My Progress
 * window driven from inside its modal callback, and the plot's drawing and best-score label.
 */
#include <QAccessible>
#include <QFile>
#include <QListWidget>
#include <QPainterPath>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "progress/plot.h"
#include "running_test.h"

// Whole tests taken as a learner does, with the history in a real file, and read back.
class TestHistoryFlow : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Set by init before each test function.
    QString file_;

    // Answers the questions of the test on screen: `wrong` lists the positions answered wrong.
    static void take_test(RunningTest& t, const QList<int>& wrong) {
        // Keeps answering while the question window is loaded and shown, so the loop ends with the
        // test however the test ends.
        while (t.program.quest.is_loaded() && t.program.quest.visible()) {
            t.answer_and_next(!wrong.contains(t.position()));
        }
    }
    static void quit_to_menu_and_agree(RunningTest& t) {
        // Clicks the results form's Command1, then the welcome form's Start_Quiz. Tests call this
        // between tests, before the next fix_order and start_quiz.
        RunningTest::click(t.program.finalscore, QStringLiteral("Command1"));
        RunningTest::click(t.program.welcome, QStringLiteral("Start_Quiz"));
    }
    // The given answers stored for one test, by position.
    QMap<int, QString> stored_answers(qint64 attempt) {
        QMap<int, QString> given;
        {
            // A separate named connection. The inner block destroys the query and the handle
            // before removeDatabase, which Qt expects with no handle still in use, and it frees
            // the name for the next call.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "reader");
            db.setDatabaseName(file_);
            db.open();
            QSqlQuery q(db);
            // Rows come in insert order, so a position stored twice keeps its last answer in the
            // map.
            q.exec(QStringLiteral("SELECT position, given FROM answers WHERE attempt = %1 ORDER "
                                  "BY id")
                       .arg(attempt));
            while (q.next()) {
                given[q.value(0).toInt()] = q.value(1).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        return given;
    }

  private slots:
    void init() {
        file_ =
            dir_.filePath(QStringLiteral("%1/history.sqlite").arg(QTest::currentTestFunction()));
    }

    void whole_test_is_kept() {
        RunningTest t(file_);
        t.choose_quiz(2);
        t.set_option(QStringLiteral("random_questions"), true);
        t.set_option(QStringLiteral("random_answers"), true);
        t.set_option(QStringLiteral("answer_when_wrong"), false);
        t.start_quiz();
        QVERIFY(t.program.run.attempt > 0);
        // The slot shown as each choice, for the letters stored in the bank's own order.
        QMap<int, QString> ticked_own_letters;
        QList<int> missed_slots;
        while (t.program.quest.visible()) {
            // Positions 3, 13, 23, 33 and 43 are answered wrong, 5 of 51, which leaves the 46
            // right checked below.
            const bool right = t.position() % 10 != 3;
            t.answer(right);
            if (!right) {
                const QuestionRecord& q = t.program.run.current_question;
                QString letters;
                if (is_fill_in(q)) {
                    // A fill-in has no boxes; this text is what gets compared with its stored
                    // answer.
                    letters = QStringLiteral("no such answer");
                } else {
                    for (std::size_t i = 1; i <= 6; ++i) {
                        if (t.choice(int(i))->visible() && t.choice(int(i))->value() == 1) {
                            // arranged_from maps a screen slot back to the bank's slot, so the
                            // letters follow the bank's own order, whatever the random_answers
                            // shuffle showed.
                            letters += QChar(u'A' + q.arranged_from[i] - 1);
                        }
                    }
                    std::sort(letters.begin(), letters.end());
                }
                ticked_own_letters[t.position()] = letters;
                // current_index is the bank slot, which missed_records returns in ascending order,
                // hence the sort below.
                missed_slots << t.program.run.current_index;
            }
            t.next();
        }
        HistoryStore store(file_);
        QVERIFY(store.open());
        const std::vector<Attempt> kept = store.finished_attempts(BankKey::built_in(), 2);
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].questions, 51);
        QCOMPARE(kept[0].answered, 51);
        QCOMPARE(kept[0].right, 46);
        QCOMPARE(kept[0].ending, TestEnding::finished);
        QCOMPARE(kept[0].kind, TestKind::quiz);
        // The scripted clock does not move during the test, so the stored start equals it, in UTC.
        QCOMPARE(kept[0].started, t.platform.clock.toUTC());
        std::sort(missed_slots.begin(), missed_slots.end());
        QCOMPARE(store.missed_records(BankKey::built_in(), 2),
                 std::vector<int>(missed_slots.begin(), missed_slots.end()));
        const QMap<int, QString> given = stored_answers(kept[0].id);
        for (auto it = ticked_own_letters.cbegin(); it != ticked_own_letters.cend(); ++it) {
            QCOMPARE(given.value(it.key()), it.value());
        }
        QCOMPARE(t.results(QStringLiteral("progress_line"))->text(),
                 QStringLiteral("This is your first finished test of this quiz."));
        QVERIFY(t.platform.messages.empty());
    }

    void closed_half_way_keeps_its_answers() {
        {
            RunningTest t(file_);
            t.start_quiz();
            for (int i = 0; i < 3; ++i) {
                // i = 1 is position 2, answered wrong, giving 3 answered and 2 right.
                t.answer_and_next(i != 1);
            }
            // Closing the window mid-test leaves the attempt not_finished: all_attempts lists it,
            // finished_attempts does not.
            t.program.quest.window()->close();
        }
        HistoryStore store(file_);
        QVERIFY(store.open());
        QVERIFY(store.finished_attempts(BankKey::built_in(), 1).empty());
        const std::vector<Attempt> all = store.all_attempts();
        QCOMPARE(all.size(), std::size_t(1));
        QCOMPARE(all[0].ending, TestEnding::not_finished);
        QCOMPARE(all[0].answered, 3);
        QCOMPARE(all[0].right, 2);
    }

    // The missed questions of the last test make a test of their own, counted as such.
    void missed_questions_test() {
        RunningTest t(file_);
        t.fix_order();
        Control* missed = RunningTest::get(t.program.pick_a_quiz, QStringLiteral("missed_only"));
        // Nothing to practise yet: the box cannot be ticked, and says why.
        QVERIFY(missed->widget()->isEnabled());
        QCOMPARE(missed->text(), QStringLiteral("Missed Questions Only (none)"));
        QVERIFY(QAccessible::queryAccessibleInterface(missed->widget())
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("no question of this quiz has been missed")));
        t.set_box(missed, true);
        // Setting the box while nothing is missed leaves its value at 0.
        QCOMPARE(missed->value(), 0);
        t.start_quiz();
        for (int p = 1; p <= 5; ++p) {
            // Positions 2, 4 and 5 are wrong, so slots 5, 13 and 17 of quiz 1 become the three
            // missed questions.
            t.answer_and_next(p != 2 && p != 4 && p != 5);
        }
        // A quit test still appears in finished_attempts, with ending quit, as checked at the end.
        RunningTest::click(t.program.quest, QStringLiteral("quitquiz"));
        quit_to_menu_and_agree(t);
        t.fix_order();
        missed = RunningTest::get(t.program.pick_a_quiz, QStringLiteral("missed_only"));
        QCOMPARE(missed->text(), QStringLiteral("Missed Questions Only (3)"));
        // Another quiz has nothing missed.
        t.choose_quiz(3);
        QCOMPARE(missed->text(), QStringLiteral("Missed Questions Only (none)"));
        t.choose_quiz(1);
        RunningTest::set_box(missed, true);
        t.start_quiz();
        // The missed-only test has 3 questions while the quiz keeps its 51, and they come in
        // position order.
        QCOMPARE(int(t.program.run.test_length), 3);
        QCOMPARE(int(t.program.run.questions_per_quiz), 51);
        QCOMPARE(t.program.run.current_index, std::int16_t(5));  // position 2 of quiz 1
        QCOMPARE(t.quest(QStringLiteral("question_number"))->text(), QStringLiteral(" 1"));
        t.answer_and_next(true);
        QCOMPARE(t.quest(QStringLiteral("score"))->text(), QStringLiteral(" 1/ 1"));
        // Slot 13 is answered wrong again, so it alone stays missed. 2 of 3 truncates to 66%.
        t.answer_and_next(false);
        QCOMPARE(t.program.run.current_index, std::int16_t(17));  // position 5
        QCOMPARE(t.quest(QStringLiteral("question_number"))->text(), QStringLiteral(" 3"));
        t.answer_and_next(true);
        QCOMPARE(t.results(QStringLiteral("tot"))->text(), QStringLiteral(" 3"));
        QCOMPARE(t.results(QStringLiteral("rig"))->text(), QStringLiteral(" 2"));
        QCOMPARE(t.results(QStringLiteral("per"))->text(), QStringLiteral(" 66%"));
        QCOMPARE(t.results(QStringLiteral("List1"))->as<QListWidget>()->count(), 3);
        QCOMPARE(t.results(QStringLiteral("progress_line"))->text(),
                 QStringLiteral("Tests of the missed questions only do not count in your best."));
        HistoryStore store(file_);
        QVERIFY(store.open());
        QCOMPARE(store.missed_records(BankKey::built_in(), 1), std::vector<int>{13});
        const std::vector<Attempt> kept = store.finished_attempts(BankKey::built_in(), 1);
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(kept[0].ending, TestEnding::quit);
        QCOMPARE(kept[0].answered, 5);
        // The quit test comes first and the missed-only test second, in the order they were taken.
        QCOMPARE(kept[1].kind, TestKind::missed);
        QCOMPARE(kept[1].questions, 3);
    }

    void results_line_compares_with_earlier_tests() {
        RunningTest t(file_);
        t.fix_order();
        t.start_quiz();
        take_test(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // 41 of 51: 80%
        quit_to_menu_and_agree(t);
        t.fix_order();
        t.start_quiz();
        // 20 wrong: 31 of 51, 60%, below the 80% best.
        take_test(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        quit_to_menu_and_agree(t);
        t.fix_order();
        t.start_quiz();
        // 46 of 51 is 90.2%, above the earlier best of 80%, so the line calls it a new best.
        take_test(t, {1, 2, 3, 4, 5});  // 90%
        const QString better =
            QStringLiteral("Your best before this test: 80%. This is your new best.");
        QCOMPARE(t.results(QStringLiteral("progress_line"))->text(), better);
        QVERIFY(t.program.finalscore.announcement().contains(better));
        // A quit test is not counted, here as in My Progress.
        quit_to_menu_and_agree(t);
        t.fix_order();
        t.start_quiz();
        t.answer_and_next(true);
        RunningTest::click(t.program.quest, QStringLiteral("quitquiz"));
        QCOMPARE(t.results(QStringLiteral("progress_line"))->text(),
                 QStringLiteral("A test that was quit does not count in your best. Your best "
                                "before this test: 90%."));
        quit_to_menu_and_agree(t);
        t.fix_order();
        t.start_quiz();
        take_test(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});  // 70%
        // The quit test is skipped as the last finished test too, so the comparison is with the
        // 90% test.
        QCOMPARE(t.results(QStringLiteral("progress_line"))->text(),
                 QStringLiteral("Your best before this test: 90%. Your last finished test: 90%."));
    }

    // A damaged file is told once and moved aside; the test goes on and is kept afresh.
    void damaged_file_is_told_once() {
        // 2048 question-mark bytes are not a database the store can open.
        QDir().mkpath(QFileInfo(file_).absolutePath());
        QFile garbage(file_);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(2048, '?'));
        garbage.close();
        RunningTest t(file_);
        // QTRY_COMPARE spins the event loop until the message appears, since it may come after
        // construction returns.
        QTRY_COMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY(t.platform.messages[0].text.contains(file_));
        QVERIFY(t.platform.messages[0].text.contains(QStringLiteral(".damaged-")));
        t.start_quiz();
        take_test(t, {2});
        // Pending events run first, so that a second message, if one were queued, would be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        HistoryStore store(file_);
        QVERIFY(store.open());
        // A fresh file now holds just this test.
        QCOMPARE(store.finished_attempts(BankKey::built_in(), 1).size(), std::size_t(1));
    }

    // A lock held by another program from before the test until question 4: the test is kept
    // from there on, row and all, and the learner is told once, in the program's own words.
    void lock_released_keeps_what_follows() {
        {
            // Creates the file and its tables first, so the lock below is taken on a ready
            // database.
            HistoryStore made(file_);
            QVERIFY(made.open());
        }
        RunningTest t(file_);
        const QString holder = QStringLiteral("holder");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
            db.setDatabaseName(file_);
            QVERIFY(db.open());
            // BEGIN IMMEDIATE takes SQLite's write lock and holds it while this connection stays
            // open, so the program cannot write its attempt.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        t.start_quiz();
        QCOMPARE(t.program.run.attempt, qint64(0));
        for (int i = 0; i < 3; ++i) {
            t.answer_and_next(true);
        }
        // The lock goes after three answers, and the program can write again from position 4.
        QSqlDatabase::database(holder).close();
        QSqlDatabase::removeDatabase(holder);
        take_test(t, {10});
        QVERIFY(t.program.run.attempt > 0);

        HistoryStore store(file_);
        QVERIFY(store.open());
        const std::vector<Attempt> kept = store.finished_attempts(BankKey::built_in(), 1);
        QCOMPARE(kept.size(), std::size_t(1));
        // 48 = 51 − 3 answers are stored, from position 4 on, while right is the test's own score,
        // 51 − 1 wrong = 50. So right can exceed answered.
        QCOMPARE(kept[0].answered, 48);
        QCOMPARE(kept[0].right, 50);  // the score of the test, as graded
        const QList<int> positions = stored_answers(kept[0].id).keys();
        QCOMPARE(positions.first(), 4);
        QCOMPARE(positions.size(), 48);
        // After the message arrives, events are flushed and the count must stay at one.
        QTRY_COMPARE(t.platform.messages.size(), std::size_t(1));
        QCoreApplication::processEvents();
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        const QString told = t.platform.messages[0].text;
        QVERIFY2(told.contains(file_) && !told.contains(QStringLiteral("Unable")),
                 qPrintable(told));
    }

    // NEXT's access key grades the answer as it stood when the key was pressed; the keys
    // typed right after it, before a drawn click would have ended, act on the next question.
    void keys_after_the_access_key_go_to_the_next_question() {
        RunningTest t(file_);
        t.fix_order();
        t.start_quiz();
        QWidget* window = t.program.quest.window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!is_fill_in(t.program.run.current_question) && t.choice(3)->visible());
        const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QWidget* focus = window->focusWidget();
            QTest::keyClick(focus ? focus : window, key, modifiers);
        };
        t.choice(1)->focus();
        // Space ticks choice A, and Alt+N is NEXT's access key, which grades that tick.
        press(Qt::Key_Space);
        press(Qt::Key_N, Qt::AltModifier);
        // From NEXT past Mark for Review and Review, round to the second choice.
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
        }
        press(Qt::Key_Space);
        // Waits long enough for any drawn click to end, so the state checked is final.
        QTest::qWait(300);  // longer than any drawn click
        QCOMPARE(t.position(), 2);
        // Only position 1 is stored, with A. The Space after the Tabs ticked a box on question 2,
        // which is not graded yet.
        QCOMPARE(stored_answers(t.program.run.attempt), (QMap<int, QString>{{1, "A"}}));
        int ticked = 0;
        for (int i = 1; i <= 6; ++i) {
            ticked += t.choice(i)->value() == 1 ? 1 : 0;
        }
        QCOMPARE(ticked, 1);
    }

    void my_progress_window() {
        RunningTest t(file_);
        t.fix_order();
        t.start_quiz();
        // Positions 1 and 2 wrong: 49 of 51, 96%.
        take_test(t, {1, 2});
        quit_to_menu_and_agree(t);
        t.fix_order();
        t.start_quiz();
        // The second test quits after one wrong answer, so it scores 0 of 51.
        t.answer_and_next(false);
        RunningTest::click(t.program.quest, QStringLiteral("quitquiz"));
        // A test cut short, as a killed program leaves it: begun, one answer, never ended.
        AttemptStart cut;
        cut.bank = BankKey::built_in();
        cut.quiz = 1;
        cut.questions = 51;
        cut.started = QDateTime::currentDateTimeUtc();
        HistoryStore* kept = t.program.history.store();
        // Opens an attempt, stores one answer and never ends it.
        QVERIFY(kept->record_answer(kept->begin_attempt(cut), {9, 1, QStringLiteral("A"), true}));
        Progress& progress = t.program.progress;
        bool looked = false;
        t.platform.on_modal = [&](Form& form) {
            if (form.name() != QLatin1String("progress")) {
                return;
            }
            looked = true;
            auto* attempts = RunningTest::get(form, QStringLiteral("attempts"))->as<QListWidget>();
            // The test cut short is listed and plotted; only the finished one counts.
            QCOMPARE(attempts->count(), 3);
            QVERIFY(
                attempts->item(0)->text().endsWith(QStringLiteral("not finished, not counted")));
            QVERIFY(attempts->item(1)->text().contains(QStringLiteral(", 0%, 0 of 51 right")));
            QVERIFY(attempts->item(1)->text().endsWith(QStringLiteral("quit, not counted")));
            QVERIFY(attempts->item(2)->text().contains(QStringLiteral(", 96%, 49 of 51 right")));
            QVERIFY(attempts->item(2)->text().endsWith(QStringLiteral("finished")));
            QCOMPARE(progress.plot()->points().size(), std::size_t(3));
            QCOMPARE(progress.plot()->points()[1].ending, TestEnding::quit);
            QCOMPARE(progress.plot()->points()[2].ending, TestEnding::not_finished);
            QVERIFY(!progress.plot()->points()[2].counted);
            QCOMPARE(RunningTest::get(form, QStringLiteral("totals"))->text(),
                     QStringLiteral("Finished whole-quiz tests: 1. Best: 96%. Latest: 96%. "
                                    "Average of the last one: 96%."));
            QVERIFY(form.announcement().startsWith(
                QStringLiteral("Quiz #1. Finished whole-quiz tests: 1.")));
            // The three weakest topics of the tests that ended, said with the totals.
            const QString weakest = RunningTest::get(form, QStringLiteral("weakest"))->text();
            QVERIFY(weakest.startsWith(QStringLiteral("Weakest topics in the last five tests: ")));
            QCOMPARE(weakest.count(QLatin1Char('%')), 3);
            QVERIFY(form.announcement().contains(weakest));
            // Slot 1 missed twice, slot 5 once.
            auto* missed = RunningTest::get(form, QStringLiteral("missed"))->as<QListWidget>();
            QCOMPARE(missed->count(), 2);
            QCOMPARE(missed->item(0)->text(),
                     QStringLiteral("Missed 2 of 2 times, last answer wrong: ") +
                         t.program.bank[1].question_text.simplified());
            missed->setCurrentRow(1);
            RunningTest::click(form, QStringLiteral("view"));
            QCOMPARE(t.platform.modal_forms.last(), QStringLiteral("theanswer"));
            // View opens the answer window for the selected row, slot 5.
            QCOMPARE(t.program.run.current_question.question_text, t.program.bank[5].question_text);
            // Every quiz can be chosen.
            RunningTest::click(form, QStringLiteral("which_quiz(3)"));
            QCOMPARE(attempts->count(), 0);
            QCOMPARE(RunningTest::get(form, QStringLiteral("totals"))->text(),
                     QStringLiteral("No tests of this quiz yet."));
            QCOMPARE(
                RunningTest::get(form, QStringLiteral("weakest"))->text(),
                QStringLiteral("Weakest topics: none yet, as no test of this quiz has ended."));
            // Export, then forget after the one question.
            t.platform.save_as = dir_.filePath(QStringLiteral("progress.csv"));
            RunningTest::click(form, QStringLiteral("export"));
            QFile csv(t.platform.save_as);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            QCOMPARE(csv.readAll().count('\n'), 4);
            t.platform.confirms = false;
            RunningTest::click(form, QStringLiteral("forget"));
            // Declining still names what would go: 51 + 1 + 1 = 53 answers over the 3 tests, plus
            // the file path. Nothing is removed.
            QVERIFY(t.platform.messages.back().text.contains(
                QStringLiteral("all 3 tests and 53 answers")));
            QVERIFY(t.platform.messages.back().text.contains(file_));
            RunningTest::click(form, QStringLiteral("which_quiz(1)"));
            QCOMPARE(attempts->count(), 3);
            t.platform.confirms = true;
            RunningTest::click(form, QStringLiteral("forget"));
            // Confirmed, the quiz's attempts are gone; the store is checked empty once the window
            // has closed.
            QCOMPARE(attempts->count(), 0);
        };
        RunningTest::click(t.program.finalscore, QStringLiteral("my_progress"));
        QVERIFY(looked);
        // The window is unloaded once the callback has returned.
        QVERIFY(!progress.is_loaded());
        HistoryStore store(file_);
        QVERIFY(store.open());
        QVERIFY(store.all_attempts().empty());
    }

    // The plot at 1x and 2x: each point at its height, lines one device pixel thin.
    void plot_is_sharp_at_every_pixel_ratio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    void plot_is_sharp_at_every_pixel_ratio() {
        QFETCH(qreal, ratio);
        const QSize size(360, 200);
        const std::vector<PlotPoint> points{
            {20, TestEnding::finished}, {50, TestEnding::quit}, {100, TestEnding::finished}};
        const QImage image = render_plot(size, ratio, points);
        // The image is in device pixels, so its size is the logical size times the ratio.
        QCOMPARE(image.size(), size * ratio);
        const QRectF area = plot_area(QSizeF(size));
        auto device = [&](const QPointF& p) {
            return QPoint(int(p.x() * ratio), int(p.y() * ratio));
        };
        auto dark = [&](const QPoint& p) { return qGray(image.pixel(p)) < 100; };
        // A filled mark at 20% and the outline of the square at 50%.
        const QPointF first = plot_position(0, 3, 20, area, ratio);
        QVERIFY(dark(device(first)));
        // The y is snapped onto the centre of a device pixel: the raw height, minus its remainder
        // in 1/ratio steps, plus half a step.
        QCOMPARE(first.y(), area.bottom() - area.height() * 0.2 + 0.5 / ratio -
                                std::fmod(area.bottom() - area.height() * 0.2, 1.0 / ratio));
        const QPointF second = plot_position(1, 3, 50, area, ratio);
        QVERIFY(!dark(device(second)));  // open square: white inside
        // The 25% grid line is one device pixel high, with plain white above and below.
        const qreal grid = area.bottom() - area.height() * 0.25;
        // The grid line's device row. The rows just above and below must be pure white, which
        // fails if the line spreads over two rows.
        const int row = int(std::floor(grid * ratio));
        const int x = int((area.left() + 4) * ratio);
        QVERIFY(qGray(image.pixel(x, row)) < 250);
        QCOMPARE(image.pixel(x, row - 1), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, row + 1), qRgb(255, 255, 255));
    }

    // The best score's label sits where the line does not run, inside the plot, for the
    // best of the tests that count.
    void best_label_keeps_clear_of_the_line_data() {
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<int>("quit");  // the test of this index was quit; -1 none
        QTest::newRow("one test") << QList<int>{60} << -1;
        QTest::newRow("a peak") << QList<int>{20, 90, 30} << -1;
        QTest::newRow("rising to full marks") << QList<int>{10, 40, 100} << -1;
        QTest::newRow("best first, then a climb") << QList<int>{80, 10, 75, 79} << -1;
        QTest::newRow("close scores around the best")
            << QList<int>{50, 88, 90, 89, 87, 20, 60} << -1;
        QTest::newRow("a quit test above the best") << QList<int>{40, 100, 70} << 1;
        QTest::newRow("a term of practice")
            << QList<int>{40, 55, 52, 60, 71, 65, 80, 78, 86, 84, 83, 85} << -1;
    }
    void best_label_keeps_clear_of_the_line() {
        QFETCH(QList<int>, percents);
        QFETCH(int, quit);
        const QSizeF size(368, 209);  // the window's plot at its design size
        std::vector<PlotPoint> points;
        QPainterPath line;
        const QRectF area = plot_area(size);
        const int n = int(percents.size());
        for (int i = 0; i < n; ++i) {
            const bool counted = i != quit;
            points.push_back(
                {percents[i], counted ? TestEnding::finished : TestEnding::quit, counted});
            // The line joins the points just as the plot places them at ratio 1.
            const QPointF at = plot_position(i, n, percents[i], area, 1);
            i == 0 ? line.moveTo(at) : line.lineTo(at);
        }
        const QRectF label = best_label_rect(size, 1, points);
        QVERIFY(!label.isEmpty());
        QVERIFY(area.contains(label));
        QPainterPathStroker stroker;
        // The stroke is widened to 1.5, so a label that only grazes the thin centre line still
        // fails.
        stroker.setWidth(1.5);
        QVERIFY2(!stroker.createStroke(line).intersects(label),
                 qPrintable(QStringLiteral("label at %1,%2").arg(label.x()).arg(label.y())));
        // With no test counted there is no best, so no label is placed.
        for (PlotPoint& point : points) {
            point.counted = false;
        }
        QVERIFY(best_label_rect(size, 1, points).isEmpty());
    }

    // A history that cannot be kept changes nothing of the test.
    void unusable_history_changes_nothing() {
        QFile folder(QFileInfo(file_).absolutePath());
        QVERIFY(folder.open(QIODevice::WriteOnly));  // a file where the folder should be
        folder.close();
        RunningTest t(file_);
        QTRY_COMPARE(t.platform.messages.size(), std::size_t(1));
        t.start_quiz();
        // No attempt is begun when the history cannot be kept.
        QCOMPARE(t.program.run.attempt, qint64(0));
        take_test(t, {1});
        QCOMPARE(t.results(QStringLiteral("tot"))->text(), QStringLiteral(" 51"));
        // The progress line is hidden rather than showing a comparison.
        QVERIFY(!t.results(QStringLiteral("progress_line"))->visible());
        QCoreApplication::processEvents();
        // The single message from construction is the only one the learner sees.
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestHistoryFlow)
#include "test_history_flow.moc"
