/*
 * Drives the running program's countdown through RunningTest with a scripted clock. Each check
 * starts a timed quiz, moves the clock to a chosen offset from run.start_time, calls timer_tick,
 * then reads the caption, the messages shown and which forms are up. Cases cover the minutes-left
 * caption, an untimed test, expiry ending the test without grading the answer on screen, a tick
 * arriving while the expiry message is open, and ticks arriving under a modal box. tick_at must
 * follow start_quiz, since it counts from the start time that call records.
 */
#include <QtTest>

#include "running_test.h"

namespace {

const QString design_caption = QStringLiteral("Veltrix Tests - www.veltrixtests.example");

// Moves the scripted clock to `seconds` after the test's start and lets the timer tick.
void tick_at(RunningTest& t, qint64 seconds) {
    t.platform.clock = t.program.run.start_time.addSecs(seconds);
    t.program.quest.timer_tick();
}

}  // namespace

class TestTimer : public QObject {
    Q_OBJECT
  private slots:
    // The limit is given as typed text to set_timed. A typed 0 acts as 1 minute, so 12 s leaves 1
    // − 0.2 = .8.
    void caption_shows_the_minutes_left_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("left");
        QTest::newRow("1 min at the start") << "1" << qint64(0) << " 1";
        QTest::newRow("1 min, 5 s") << "1" << qint64(5) << " 1";
        QTest::newRow("1 min, 6 s") << "1" << qint64(6) << " .9";
        QTest::newRow("1 min, 60 s: not yet over") << "1" << qint64(60) << " 0";
        QTest::newRow("30 min, 66 s") << "30" << qint64(66) << " 28.9";
        QTest::newRow("limit typed as 0 gives 1 min") << "0" << qint64(12) << " .8";
    }
    void caption_shows_the_minutes_left() {
        QFETCH(QString, minutes);
        QFETCH(qint64, elapsed);
        QFETCH(QString, left);
        RunningTest t;
        t.set_timed(minutes);
        t.start_quiz();
        QCOMPARE(t.program.run.start_time, t.platform.clock);
        tick_at(t, elapsed);
        QCOMPARE(t.program.quest.caption(), design_caption + "       Time Left:" + left + " min.");
        // No message and the window still up: the tick neither expired the test nor closed
        // anything.
        QVERIFY(t.platform.messages.empty());
        QVERIFY(t.program.quest.visible());
    }

    void untimed_test_keeps_the_design_caption() {
        RunningTest t;
        t.set_timed("1");
        t.set_option("timeron", false);
        t.start_quiz();
        // Five hours past a one-minute limit leave the caption untouched once timeron is off.
        tick_at(t, 5 * 3600);
        QCOMPARE(t.program.quest.caption(), design_caption);
        QVERIFY(t.platform.messages.empty());
        QVERIFY(t.program.quest.visible());
    }

    // Position 1 is answered and graded. The answer ticked at position 2, slot 5, is never graded,
    // so that slot stays in_test while the results show 1 right of 51.
    void expiry_ends_the_test_without_grading() {
        RunningTest t;
        t.fix_order();
        t.set_timed("1");
        t.start_quiz();
        t.answer_and_next(true);
        t.answer(true);  // left on screen when the time runs out
        tick_at(t, 61);
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QCOMPARE(t.platform.messages[0].text, QString("Time has expired"));
        QCOMPARE(t.platform.messages[0].title, QString("veltrixtest"));
        QVERIFY(!t.program.quest.is_loaded());
        QVERIFY(t.program.finalscore.visible());
        QCOMPARE(t.program.bank[5].result, result_code::in_test);
        QCOMPARE(t.results("rig")->text(), QString(" 1"));
        QCOMPARE(t.results("tot")->text(), QString(" 51"));
    }

    void a_tick_under_the_expiry_message_does_nothing() {
        RunningTest t;
        t.set_timed("1");
        t.start_quiz();
        int nested_ticks = 0;
        // The first message callback ticks again at 63 s while the expiry message is still open.
        // That nested tick must show no second message, and the counter limits the nesting to one
        // level.
        t.platform.on_message = [&](const ScriptedPlatform::Message&) {
            if (nested_ticks++ == 0) {
                tick_at(t, 63);
            }
        };
        tick_at(t, 61);
        QCOMPARE(nested_ticks, 1);
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QVERIFY(t.program.finalscore.visible());
        QVERIFY(!t.program.quest.is_loaded());
    }

    void expiry_waits_until_a_modal_box_closes_data() {
        QTest::addColumn<bool>("clue");  // the clue box rather than the answer window
        QTest::newRow("answer window") << false;
        QTest::newRow("clue box") << true;
    }
    void expiry_waits_until_a_modal_box_closes() {
        QFETCH(bool, clue);
        RunningTest t;
        t.fix_order();
        t.set_option("answer_when_wrong", true);
        t.set_timed("1");
        t.program.bank[1].clue = "Think of Helsinki";
        t.start_quiz();
        // Starts true so the final check fails if the callback never ran at all.
        bool expired_under_box = true;
        auto tick_under_box = [&] {
            const std::size_t messages = t.platform.messages.size();
            // 120 s is well past the one-minute limit; an expiry here would show a message or load
            // finalscore.
            tick_at(t, 120);
            expired_under_box =
                t.platform.messages.size() > messages || t.program.finalscore.is_loaded();
        };
        if (clue) {
            // The clue is shown as a message, so the tick arrives while that box is open.
            t.platform.on_message = [&](const ScriptedPlatform::Message&) { tick_under_box(); };
            RunningTest::click(t.program.quest, "cluebutton");
            t.platform.on_message = nullptr;
            QCOMPARE(t.position(), 1);
        } else {
            // With answer_when_wrong on, a wrong answer opens the answer window as a modal form,
            // and the tick arrives under it.
            t.platform.on_modal = [&](Form&) { tick_under_box(); };
            t.answer_and_next(false);
            // NEXT finished its work: the answer is graded and the next question is up.
            QCOMPARE(t.program.bank[1].result, result_code::wrong);
            QCOMPARE(t.position(), 2);
        }
        QVERIFY(!expired_under_box);
        QVERIFY(t.program.quest.is_loaded());

        // Once the box has closed, the very next tick expires the test.
        tick_at(t, 122);
        QCOMPARE(t.platform.messages.back().text, QString("Time has expired"));
        QVERIFY(t.program.finalscore.visible());
        QVERIFY(!t.program.quest.is_loaded());
    }
};

QTEST_MAIN(TestTimer)
#include "test_timer.moc"
