/*
 * Tests the review window of a running test and the results-by-topic window by driving the program
 * through RunningTest: options are set, the quiz is started, and questions are answered, marked
 * and passed. Modal forms are handled by a callback that the platform calls with each form it
 * opens. Each callback checks the form's name before acting. Two helpers share the work: one
 * builds a fixed four-question scenario, and the other installs the callback around the click that
 * opens the review. The checks cover marks, list entries and filters, opening a question, the End
 * Test question, the Back Button limit, and topic rows.
 */
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <numeric>

#include "grading/topic_rules.h"
#include "question/review_rules.h"
#include "running_test.h"

namespace {

// The list is looked up by name on every call rather than kept, so each call reads the form as it
// is at that moment.
QListWidget* entries(Form& review) {
    return control_of(review, QStringLiteral("entries"))->as<QListWidget>();
}

// Rows are read in list order. Callers take these snapshots inside the modal callback and compare
// them after the review has closed.
QStringList entry_texts(Form& review) {
    QStringList texts;
    for (int i = 0; i < entries(review)->count(); ++i) {
        texts << entries(review)->item(i)->text();
    }
    return texts;
}

// A test of quiz 1 in the bank's order, no answer window, with or without the Back Button:
// question 1 answered right, question 2 answered right and marked, question 3 passed
// without an answer, question 4 on screen.
void marked_two_unanswered_three(RunningTest& t, bool back_button) {
    // With the bank's own order, list entry "Question n" is predictable, and the later checks rely
    // on that.
    t.fix_order();
    t.set_option(QStringLiteral("answer_when_wrong"), false);
    t.set_option(QStringLiteral("answer_when_right"), false);
    t.set_option(QStringLiteral("backb"), back_button);
    t.start_quiz();
    t.answer_and_next(true);
    t.answer(true);
    // The mark is ticked after question 2 is answered and before Next, so it belongs to question 2
    // and not to question 3.
    RunningTest::click_box(t.quest(QStringLiteral("mark_review")));
    // The first Next leaves question 2. The second passes question 3 without an answer, which
    // leaves question 4 on screen.
    t.next();
    t.next();
}

// Opens the review from the question screen and runs `work` on it while it is up.
void with_review(RunningTest& t, const std::function<void(Form&)>& work) {
    // The handler captures `work` by reference. Resetting on_modal after the click keeps it from
    // outliving this call.
    t.platform.on_modal = [&](Form& form) {
        if (form.name() == QLatin1String("review")) {
            work(form);
        }
    };
    // The review opens and runs `work` within this click, so callers can read what `work` stored
    // as soon as with_review returns.
    RunningTest::click(t.program.quest, QStringLiteral("review"));
    t.platform.on_modal = nullptr;
}

}  // namespace

class TestReview : public QObject {
    Q_OBJECT
  private slots:
    // Flushes deleteLater requests after each test function, so forms scheduled for deletion in
    // one test are gone before the next begins.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The mark control is fetched once and read on different questions. Its value must therefore
    // follow the question on screen: it is clear on question 2, ticked again on return to 1, and
    // clear again after being unticked and revisited.
    void a_mark_stays_with_its_question() {
        RunningTest t;
        t.fix_order();
        t.set_option(QStringLiteral("answer_when_wrong"), false);
        t.set_option(QStringLiteral("backb"), true);
        t.start_quiz();
        Control* mark = t.quest(QStringLiteral("mark_review"));
        QCOMPARE(mark->value(), 0);
        RunningTest::click_box(mark);
        t.answer_and_next(true);
        QCOMPARE(mark->value(), 0);
        t.back();
        QCOMPARE(t.position(), 1);
        QCOMPARE(mark->value(), 1);
        RunningTest::click_box(mark);  // cleared again
        t.next();
        t.back();
        QCOMPARE(mark->value(), 0);
    }

    void the_review_lists_opens_and_ends() {
        RunningTest t;
        marked_two_unanswered_three(t, true);
        // Counts are derived from the test length. Only questions 1 and 2 are answered, so a
        // 10-question test would show "&Unanswered (8)".
        const int length = t.program.run.test_length;
        QStringList shown, marked_only;
        int current = -1;
        with_review(t, [&](Form& review) {
            shown = entry_texts(review);
            current = entries(review)->currentRow();
            // The list is snapshotted before this tick, so `shown` is the full list. `marked_only`
            // is taken after it.
            RunningTest::click_box(control_of(review, QStringLiteral("review_filter(2)")));
            marked_only = entry_texts(review);
            QCOMPARE(control_of(review, QStringLiteral("review_filter(1)"))->text(),
                     QStringLiteral("&Unanswered (%1)").arg(length - 2));
            // The marked filter is still on, so row 0 here is question 2, not question 1. That is
            // why Return lands on position 2.
            entries(review)->setCurrentRow(0);
            entries(review)->setFocus();
            QTest::keyClick(entries(review), Qt::Key_Return);
        });
        QCOMPARE(shown.size(), length);
        QCOMPARE(shown.mid(0, 4),
                 (QStringList{"Question 1: answered", "Question 2: answered, marked",
                              "Question 3: unanswered", "Question 4: unanswered"}));
        // The row is 0-based, so row 3 is question 4, the one on screen.
        QCOMPARE(current, 3);  // the question on screen
        QCOMPARE(marked_only, QStringList{"Question 2: answered, marked"});
        // Return opened question 2, its answer and its mark restored.
        QCOMPARE(t.position(), 2);
        QCOMPARE(t.quest(QStringLiteral("mark_review"))->value(), 1);
        QVERIFY(t.program.quest.answered_on_screen());

        // End Test asks once, naming both counts; "Go On" keeps the test going.
        t.platform.confirms = false;
        // With confirms false, the platform answers the confirmation as "Go On", so the test must
        // stay on the question screen.
        with_review(t,
                    [&](Form& review) { RunningTest::click(review, QStringLiteral("end_test")); });
        // Only one message is shown, so the counts are asked about once rather than in a second
        // prompt.
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        // The text takes the singular for the one mark. With length 10 it would read "8 questions
        // are unanswered and 1 is marked. End the test?".
        QCOMPARE(t.platform.messages.back().text,
                 QStringLiteral("%1 questions are unanswered and 1 is marked. End the test?")
                     .arg(length - 2));
        QVERIFY(t.program.quest.visible());
        t.platform.confirms = true;
        with_review(t,
                    [&](Form& review) { RunningTest::click(review, QStringLiteral("end_test")); });
        QVERIFY(t.program.finalscore.visible());
        // Ending through the review is recorded as the same ending as Quit Test.
        QCOMPARE(t.program.run.ending, TestEnding::quit);
        // The score texts are kept so that they can be compared with a second run ended by Quit
        // Test.
        const QStringList ended{t.results("rig")->text(), t.results("tot")->text(),
                                t.results("per")->text()};

        // The same test ended with Quit Test at question 2.
        RunningTest quit;
        // The second run repeats the scenario, then goes back from question 4 to question 2, where
        // the first run's Return had left it.
        marked_two_unanswered_three(quit, true);
        quit.back();
        quit.back();
        QCOMPARE(quit.position(), 2);
        // Equal texts show that End Test from the review scores exactly as Quit Test does from the
        // same place.
        RunningTest::click(quit.program.quest, QStringLiteral("quitquiz"));
        QCOMPARE((QStringList{quit.results("rig")->text(), quit.results("tot")->text(),
                              quit.results("per")->text()}),
                 ended);
    }

    // Without the Back Button, row 0 (question 1, already passed) stays at question 4 and tells
    // the user why. Row 3 is the current question and changes nothing silently. Row 6 jumps ahead
    // to question 7.
    void without_the_back_button_only_what_lies_ahead_opens_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("told");
        QTest::newRow("passed") << 0 << 4 << true;
        QTest::newRow("the one on screen") << 3 << 4 << false;
        QTest::newRow("ahead") << 6 << 7 << false;
    }
    void without_the_back_button_only_what_lies_ahead_opens() {
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(bool, told);
        RunningTest t;
        marked_two_unanswered_three(t, false);
        with_review(t, [&](Form& review) {
            entries(review)->setCurrentRow(row);
            RunningTest::click(review, QStringLiteral("open_question"));
        });
        QCOMPARE(t.position(), position);
        // One message is expected exactly when opening was refused.
        QCOMPARE(t.platform.messages.size(), std::size_t(told ? 1 : 0));
    }

    // Only a count of 1 takes the singular: 1 gives "question is" and "is marked", while 0 and 3
    // both take the plural.
    void rules_data() {
        QTest::addColumn<int>("unanswered");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("question");
        QTest::newRow("many") << 3 << 2
                              << "3 questions are unanswered and 2 are marked. End the test?";
        QTest::newRow("one") << 1 << 1 << "1 question is unanswered and 1 is marked. End the test?";
        QTest::newRow("none") << 0 << 0
                              << "0 questions are unanswered and 0 are marked. End the test?";
    }
    void rules() {
        QFETCH(int, unanswered);
        QFETCH(int, marked);
        QFETCH(QString, question);
        QCOMPARE(end_test_question(unanswered, marked), question);
    }

    // Topic rows add up to the test, weakest first; practising a topic asks it alone.
    void results_by_topic() {
        // The run uses the bank's order with no answer windows, so each answer_and_next moves
        // straight on.
        RunningTest t;
        t.fix_order();
        t.set_option(QStringLiteral("answer_when_wrong"), false);
        t.set_option(QStringLiteral("answer_when_right"), false);
        t.start_quiz();
        const int length = t.program.run.test_length;
        // Every third question is answered wrong. With length 12, questions 3, 6, 9 and 12 are
        // wrong and 8 are right.
        for (int p = 1; p <= length; ++p) {
            t.answer_and_next(p % 3 != 0);
        }
        QVERIFY(t.program.finalscore.visible());
        const int right = t.program.run.right_count;
        std::vector<TopicRow> rows;
        QString chosen;
        // Rows are copied while the topics window is up, and Practise then starts the topic test
        // from inside the callback.
        t.platform.on_modal = [&](Form& form) {
            if (form.name() != QLatin1String("topics")) {
                return;
            }
            rows = t.program.topic_results.rows();
            auto* list = control_of(form, QStringLiteral("topic_list"))->as<QListWidget>();
            QCOMPARE(list->count(), int(rows.size()));
            // The first row is current, so Practise acts on rows.front(). Its topic is kept in
            // `chosen` for the checks after the window closes.
            QCOMPARE(list->currentRow(), 0);
            chosen = rows.front().topic;
            RunningTest::click(form, QStringLiteral("practise"));
        };
        RunningTest::click(t.program.finalscore, QStringLiteral("by_topic"));
        t.platform.on_modal = nullptr;
        // The fixed bank yields 14 topic rows, and together they must account for every question
        // asked and every right answer.
        QCOMPARE(rows.size(), std::size_t(14));
        QCOMPARE(std::accumulate(rows.begin(), rows.end(), 0,
                                 [](int n, const TopicRow& r) { return n + r.asked; }),
                 length);
        QCOMPARE(std::accumulate(rows.begin(), rows.end(), 0,
                                 [](int n, const TopicRow& r) { return n + r.right; }),
                 right);
        // Weakest first is checked by cross-multiplying right/asked ratios, which avoids division
        // by a zero count. For example, 1 of 4 before 2 of 5 gives 1*5=5 <= 2*4=8, so 25%
        // correctly precedes 40%. qint64 keeps the products from overflowing.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            QVERIFY(qint64(rows[i - 1].right) * rows[i].asked <=
                    qint64(rows[i].right) * rows[i - 1].asked);
        }
        // The test of the weakest topic: its questions of quiz 1 and nothing else.
        QVERIFY(t.program.quest.visible());
        const TestRun& run = t.program.run;
        QCOMPARE(run.kind, TestKind::topic);
        QCOMPARE(run.test_length, rows.front().asked);
        for (int p = 1; p <= run.test_length; ++p) {
            QCOMPARE(t.program.bank[run.index_at(p)].topic, chosen);
            // Quiz 1 holds every fourth bank slot starting at 1, so slots 1, 5 and 9 all give
            // (slot-1)%4+1 == 1.
            QCOMPARE((run.index_at(p) - 1) % 4 + 1, 1);
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot, including the _data
// companions, as a test.
QTEST_MAIN(TestReview)
#include "test_review.moc"
