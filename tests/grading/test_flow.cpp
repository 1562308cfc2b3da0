/*
 * Drives whole quiz runs through the RunningTest harness, from start_quiz through answering, going
 * back and quitting, up to the results screen. Its scripted platform records message boxes, modal
 * forms and opened URLs. The on_modal and on_message callbacks run while such a window is open, so
 * tests can inspect or click it there. Most cases call fix_order before start_quiz so quiz
 * positions map to known bank slots; the others keep the shuffled order. The results screen's list
 * and its three filter boxes are read back through the helpers below.
 */
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "running_test.h"

namespace {

// Reads the results list's entry texts in display order.
QStringList list_entries(RunningTest& t) {
    QStringList entries;
    auto* list = t.results("List1")->as<QListWidget>();
    for (int i = 0; i < list->count(); ++i) {
        entries << list->item(i)->text();
    }
    return entries;
}

// Shows the results list under one of its filters: 0 wrong, 1 all, 2 right.
QStringList filtered(RunningTest& t, int filter) {
    RunningTest::click_box(t.results(QStringLiteral("whichq(%1)").arg(filter)));
    return list_entries(t);
}

// Takes the text up to the first CR LF, the verdict line of the answer window. With no CR LF,
// indexOf gives -1 and left(-1) returns the whole text.
QString first_line(const QString& text) {
    return text.left(text.indexOf(QLatin1String("\r\n")));
}

}  // namespace

class TestFlow : public QObject {
    Q_OBJECT
  private slots:
    void whole_test_ends_on_the_results_screen_data() {
        // wrong_positions lists the quiz positions answered wrong. rig, per and bar are the
        // expected right count, percentage text and blue bar width.
        QTest::addColumn<QList<int>>("wrong_positions");
        QTest::addColumn<QString>("rig");
        QTest::addColumn<QString>("per");
        QTest::addColumn<float>("bar");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("all right") << QList<int>{} << " 51"
                                   << " 100%" << 9015.0f << "Congratulations, try a different test";
        // 50 right of 51 is 98.04 percent, shown as " 98%". Counts and percentages carry a leading
        // blank.
        QTest::newRow("last one wrong") << QList<int>{51} << " 50"
                                        << " 98%" << 8834.7f << "Take this test until you get 100%";
    }
    void whole_test_ends_on_the_results_screen() {
        QFETCH(QList<int>, wrong_positions);
        QFETCH(QString, rig);
        QFETCH(QString, per);
        QFETCH(float, bar);
        QFETCH(QString, verdict);
        RunningTest t;  // questions and answers shuffled, as the options start
        t.start_quiz();
        // Each answer_and_next moves exactly one position on, checked before every answer, and the
        // 51st answer ends the quiz.
        for (int p = 1; p <= 51; ++p) {
            QCOMPARE(t.position(), p);
            t.answer_and_next(!wrong_positions.contains(p));
        }
        // After the last question the question screen is unloaded and the results screen is loaded
        // and visible.
        QVERIFY(!t.program.quest.is_loaded());
        QVERIFY(t.program.finalscore.is_loaded());
        QVERIFY(t.program.finalscore.visible());
        QCOMPARE(t.results("rig")->text(), rig);
        QCOMPARE(t.results("tot")->text(), QString(" 51"));
        QCOMPARE(t.results("per")->text(), per);
        // The blue share starts where the red bar starts, so all right leaves no red.
        QCOMPARE(*t.results("right_score")->left(), 0.0);
        QCOMPARE(float(*t.results("right_score")->width()), bar);
        // The total bar is 9015 wide in both rows, so only the blue share changes with the score.
        QCOMPARE(*t.results("total_score")->width(), 9015.0);
        // The three filter boxes sit at fixed left positions.
        for (auto [filter, left] : {std::pair{0, 360.0}, {1, 3720.0}, {2, 6960.0}}) {
            QCOMPARE(*t.results(QStringLiteral("whichq(%1)").arg(filter))->left(), left);
        }
        QCOMPARE(t.results("Label4")->text(), verdict);
        // With every question graded, the wrong and right filters together list all 51 entries.
        QCOMPARE(filtered(t, 0).size(), wrong_positions.size());
        QCOMPARE(filtered(t, 2).size(), 51 - wrong_positions.size());
    }

    void quit_on_the_first_question_counts_every_question() {
        RunningTest t;
        // In fixed order, position 1 is bank[1] and position 51 is bank[201].
        t.fix_order();
        t.start_quiz();
        t.answer(true);  // ticked, but never graded
        // Quitting on question 1 still counts all 51 questions in the total.
        RunningTest::click(t.program.quest, "quitquiz");
        QCOMPARE(t.results("rig")->text(), QString(" 0"));
        QCOMPARE(t.results("tot")->text(), QString(" 51"));
        QCOMPARE(t.results("per")->text(), QString(" 0%"));
        QCOMPARE(*t.results("right_score")->width(), 0.0);
        QCOMPARE(t.results("Label4")->text(), QString("Take this test until you get 100%"));
        const QStringList all = list_entries(t);
        QCOMPARE(all.size(), 51);
        // Each entry is the position, ".)" and three blanks before the question text.
        QCOMPARE(all.first(), " 1.)   " + t.program.bank[1].question_text);
        QCOMPARE(all.last(), " 51.)   " + t.program.bank[201].question_text);
        // Ungraded questions count as neither wrong nor right, so only the all filter lists them.
        QCOMPARE(filtered(t, 0), QStringList());
        QCOMPARE(filtered(t, 2), QStringList());
        QCOMPARE(filtered(t, 1), all);
    }

    void corrected_answer_counts_as_right_only() {
        RunningTest t;
        t.fix_order();
        t.start_quiz();
        t.answer_and_next(false);
        // Going back after a wrong answer and answering right replaces the earlier grading.
        t.back();
        QCOMPARE(t.position(), 1);
        t.answer_and_next(true);
        RunningTest::click(t.program.quest, "quitquiz");
        QCOMPARE(t.results("rig")->text(), QString(" 1"));
        // The corrected question appears only among the right ones.
        QCOMPARE(filtered(t, 2), QStringList{" 1.)   " + t.program.bank[1].question_text});
        QCOMPARE(filtered(t, 0), QStringList());
    }

    void reviewing_a_listed_question_data() {
        QTest::addColumn<QList<bool>>("answers");  // right or wrong, from question 1 on
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("button");  // "Show the Question" rather than a double click
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("verdict");
        // Rows pick an entry by filter and row. The verdict follows the reviewed question's own
        // grading, not the last grading made, and a never-graded question (position 5 under all)
        // reviews as "Incorrect.".
        QTest::newRow("right one, last grading wrong")
            << QList<bool>{true, false} << 2 << 0 << false << 1 << "Great Job.";
        QTest::newRow("wrong one, last grading right")
            << QList<bool>{false, true} << 0 << 0 << false << 1 << "Incorrect.";
        QTest::newRow("second entry of the right ones")
            << QList<bool>{true, false, true} << 2 << 1 << false << 3 << "Great Job.";
        QTest::newRow("never graded") << QList<bool>{true} << 1 << 4 << false << 5 << "Incorrect.";
        QTest::newRow("with the button")
            << QList<bool>{false, true, false} << 2 << 0 << true << 2 << "Great Job.";
    }
    void reviewing_a_listed_question() {
        QFETCH(QList<bool>, answers);
        QFETCH(int, filter);
        QFETCH(int, row);
        QFETCH(bool, button);
        QFETCH(int, position);
        QFETCH(QString, verdict);
        RunningTest t;  // shuffled: the entry's number, not the list line, picks the question
        t.start_quiz();
        for (bool right : answers) {
            t.answer_and_next(right);
        }
        RunningTest::click(t.program.quest, "quitquiz");
        // Only the filter change matters here; the returned entries are not used.
        filtered(t, filter);

        QString shown;
        // Clearing modal_forms makes the check below count only the review window, whose text
        // on_modal keeps while it is open.
        t.platform.modal_forms.clear();
        t.platform.on_modal = [&](Form& form) { shown = static_cast<TheAnswer&>(form).text(); };
        auto* list = t.results("List1")->as<QListWidget>();
        // Clicks go to the centre of the chosen entry's rectangle.
        const QRect place = list->visualItemRect(list->item(row));
        if (button) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            // The button path first selects the entry with a single click, then presses
            // cmdviewquest.
            RunningTest::click(t.program.finalscore, "cmdviewquest");
        } else {
            // As the system delivers it: press and release, then the second press as a
            // double click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place.center());
        }
        // Exactly one modal window, the answer window, opened for the review.
        QCOMPARE(t.platform.modal_forms, QStringList{"theanswer"});
        // index_at maps the entry's position to its bank slot. The review must both show that
        // question and make it the run's current one.
        const QuestionRecord& reviewed = t.program.bank[t.program.run.index_at(position)];
        QCOMPARE(t.program.run.current_index, std::int16_t(t.program.run.index_at(position)));
        QCOMPARE(first_line(shown), verdict);
        // The question text follows a blank line after the verdict and is itself ended by CR LF.
        QVERIFY2(shown.contains("\r\n\r\n" + reviewed.question_text + "\r\n"), qPrintable(shown));
        // After the review the answer window is unloaded again, and no question screen was loaded
        // for it.
        QVERIFY(!t.program.theanswer.is_loaded());
        QVERIFY(!t.program.quest.is_loaded());  // a review needs no question screen
    }

    void show_the_question_needs_a_selection_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("button");  // "Show the Question" rather than a double click
        QTest::newRow("button") << 1 << true;
        // The double click lands 5 pixels above the viewport's bottom, below the only wrong entry,
        // so nothing is selected.
        QTest::newRow("double click below the only entry") << 0 << false;
        QTest::newRow("double click on an empty list") << 2 << false;
    }
    void show_the_question_needs_a_selection() {
        QFETCH(int, filter);
        QFETCH(bool, button);
        RunningTest t;
        t.fix_order();
        // Without the answer window after a wrong answer, the only message counted is the
        // selection warning.
        t.set_option("answer_when_wrong", false);
        t.start_quiz();
        t.answer_and_next(false);
        RunningTest::click(t.program.quest, "quitquiz");
        filtered(t, filter);
        if (button) {
            RunningTest::click(t.program.finalscore, "cmdviewquest");
        } else {
            auto* list = t.results("List1")->as<QListWidget>();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               QPoint(10, list->viewport()->height() - 5));
        }
        // One warning box, titled with the program's name, and no review window.
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QCOMPARE(t.platform.messages[0].text, QString("You must select a question"));
        QCOMPARE(t.platform.messages[0].title, QString("veltrixtest"));
        QVERIFY(t.platform.modal_forms.isEmpty());
    }

    void results_screen_stays_alone() {
        RunningTest t;
        t.start_quiz();
        RunningTest::click(t.program.quest, "quitquiz");
        // Processing events lets deferred closing and unloading run before the screens are
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!t.program.quest.is_loaded());
        QVERIFY(!t.program.pick_a_quiz.is_loaded());
        QVERIFY(!t.program.welcome.is_loaded());
        QVERIFY(t.program.finalscore.is_loaded());
        QVERIFY(t.program.finalscore.visible());
        // Quitting a quiz returns to the results screen without ending the program.
        QVERIFY(!t.platform.ended);
    }

    void next_test_starts_its_results_with_all_questions() {
        RunningTest t;
        t.start_quiz();
        t.answer_and_next(true);
        RunningTest::click(t.program.quest, "quitquiz");
        QCOMPARE(filtered(t, 2).size(), 1);
        // Command1 leaves the results for the welcome screen.
        RunningTest::click(t.program.finalscore, "Command1");  // Quit to MENU
        QVERIFY(t.program.welcome.visible());
        QVERIFY(!t.program.finalscore.visible());

        RunningTest::click(t.program.welcome, "Start_Quiz");
        t.start_quiz();
        QCOMPARE(t.position(), 1);
        RunningTest::click(t.program.quest, "quitquiz");
        QVERIFY(t.program.finalscore.visible());
        // The next results start under the all filter even though the right filter was chosen last
        // time, and none of the earlier gradings carry over.
        QCOMPARE(t.results("whichq(1)")->value(), 1);
        QCOMPARE(t.results("whichq(2)")->value(), 0);
        QCOMPARE(list_entries(t).size(), 51);
        QCOMPARE(t.results("rig")->text(), QString(" 0"));
    }

    void enter_in_the_typing_box_acts_as_next() {
        RunningTest t;
        t.fix_order();
        // Slots 1 and 5 are made fill-in questions whose expected answer sits at answer_text index
        // 1.
        for (int slot : {1, 5}) {  // positions 1 and 2 of quiz 1
            t.program.bank[slot].question_type = "fill_in_the_blank";
            t.program.bank[slot].answer_text = {"", "ls -l"};
        }
        t.start_quiz();
        // Typed with different case and outer blanks.
        QTest::keyClicks(t.answer_box(1)->widget(), "  LS -L ");
        QTest::keyClick(t.answer_box(1)->widget(), Qt::Key_Return);
        QCOMPARE(t.position(), 2);
        // The typed text is stored as typed yet graded right, so grading ignores case and
        // surrounding blanks.
        QCOMPARE(t.program.bank[1].typed_answer, QString("  LS -L "));
        QCOMPARE(t.program.bank[1].result, result_code::right);
        QCOMPARE(t.quest("score")->text(), QString(" 1/ 1"));
        // The key went nowhere else: the next question's box is still empty.
        QCOMPARE(t.answer_box(1)->text(), QString());

        QTest::keyClicks(t.answer_box(1)->widget(), "ls");
        // The keypad Enter key moves on too. "ls" does not match and is graded wrong.
        QTest::keyClick(t.answer_box(1)->widget(), Qt::Key_Enter);
        QCOMPARE(t.position(), 3);
        QCOMPARE(t.program.bank[5].typed_answer, QString("ls"));
        QCOMPARE(t.program.bank[5].result, result_code::wrong);

        // Enter in a choice question's answer text moves on just the same.
        QVERIFY(!is_fill_in(t.program.run.current_question));
        // Return in a choice answer's text box also moves to the next position.
        QTest::keyClick(t.answer_box(2)->widget(), Qt::Key_Return);
        QCOMPARE(t.position(), 4);
    }

    void answer_window_opens_as_the_options_ask_data() {
        QTest::addColumn<bool>("when_wrong");
        QTest::addColumn<bool>("when_right");
        QTest::addColumn<QStringList>("verdicts");
        QTest::newRow("never") << false << false << QStringList{};
        QTest::newRow("when wrong") << true << false << QStringList{"Incorrect."};
        QTest::newRow("when right") << false << true << QStringList{"Great Job."};
        QTest::newRow("always") << true << true << QStringList{"Great Job.", "Incorrect."};
    }
    void answer_window_opens_as_the_options_ask() {
        QFETCH(bool, when_wrong);
        QFETCH(bool, when_right);
        QFETCH(QStringList, verdicts);
        RunningTest t;
        t.set_option("answer_when_wrong", when_wrong);
        t.set_option("answer_when_right", when_right);
        t.start_quiz();
        QStringList seen;
        // Records the verdict line each time the answer window opens.
        t.platform.on_modal = [&](Form& form) {
            seen << first_line(static_cast<TheAnswer&>(form).text());
            // The result is recorded only once the window has been closed.
            QCOMPARE(t.program.bank[t.program.run.current_index].result, result_code::in_test);
        };
        t.answer_and_next(true);
        t.answer_and_next(false);
        QCOMPARE(seen, verdicts);
        // Both answers are graded and scored whether or not a window opened.
        QCOMPARE(t.quest("score")->text(), QString(" 1/ 2"));
        QCOMPARE(t.quest("Percent_Right")->text(), QString(" 50%"));
        QVERIFY(!t.program.theanswer.is_loaded());
    }

    void score_panel_follows_each_grading() {
        RunningTest t;
        t.start_quiz();
        t.answer_and_next(true);
        QCOMPARE(t.quest("score")->text(), QString(" 1/ 1"));
        QCOMPARE(t.quest("Percent_Right")->text(), QString(" 100%"));
        // The red wrong bar has zero height while every answer is right, and 907.5 after one of
        // two is wrong.
        QCOMPARE(*t.quest("the_gauge")->height(), 0.0);
        t.answer_and_next(false);
        QCOMPARE(t.quest("score")->text(), QString(" 1/ 2"));
        QCOMPARE(*t.quest("the_gauge")->height(), 907.5);
        // Going back and answering again replaces the earlier grading.
        t.back();
        t.answer_and_next(true);
        QCOMPARE(t.quest("score")->text(), QString(" 2/ 2"));
        QCOMPARE(*t.quest("the_gauge")->height(), 0.0);
        // The re-graded answer raises right_count to 2 instead of adding a third grading.
        QCOMPARE(t.program.run.right_count, std::int16_t(2));
    }

    void score_bar_keeps_the_share_through_a_resize() {
        RunningTest t;
        t.start_quiz();
        t.answer_and_next(false);
        Form& quest = t.program.quest;
        // Both sizes are computed from the original size before the loop runs, so the second is
        // half the original, not half the enlarged one.
        for (QSizeF size : {QSizeF(quest.width() * 2, quest.height() * 1.5),
                            QSizeF(quest.width() / 2, quest.height() / 2)}) {
            quest.resize(size.width(), size.height());
            // 0 of 1 right: the red bar fills the whole frame, whatever its size.
            QCOMPARE(float(*t.quest("the_gauge")->height()),
                     wrong_bar_height(*t.quest("Gauge1")->height(), Tally{0, 1}));
            QVERIFY(t.quest("the_gauge")->visible());
        }
        QCOMPARE(t.program.run.right_count, std::int16_t(0));
    }

    void question_text_never_keeps_the_focus_or_a_selection_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("click") << "click";
        QTest::newRow("double click") << "double click";
        QTest::newRow("drag") << "drag";
    }
    void question_text_never_keeps_the_focus_or_a_selection() {
        QFETCH(QString, gesture);
        RunningTest t;
        t.start_quiz();
        QWidget* window = t.program.quest.window();
        window->activateWindow();
        // Focus is only checked once the window is active, since widgets in an inactive window do
        // not hold keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Gestures go to the viewport, which receives a QPlainTextEdit's mouse events.
        QWidget* text = t.quest("Q1")->as<QPlainTextEdit>()->viewport();
        const QPoint from(20, 10);
        if (gesture == "click") {
            QTest::mouseClick(text, Qt::LeftButton, {}, from);
        } else if (gesture == "double click") {
            QTest::mouseDClick(text, Qt::LeftButton, {}, from);
        } else {
            QTest::mousePress(text, Qt::LeftButton, {}, from);
            QTest::mouseMove(text, QPoint(200, 30));
            QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(200, 30));
        }
        // Whatever the gesture, focus ends on NextButton and no text is left selected.
        QVERIFY(t.quest("NextButton")->has_focus());
        QVERIFY(!t.quest("Q1")->as<QPlainTextEdit>()->textCursor().hasSelection());
    }

    void clue_shows_in_a_message_box() {
        RunningTest t;
        t.fix_order();
        // Slot 1 is the first question in fixed order.
        t.program.bank[1].clue = "Think of Helsinki";
        t.start_quiz();
        RunningTest::click(t.program.quest, "cluebutton");
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        QCOMPARE(t.platform.messages[0].text, QString("Think of Helsinki"));
        QCOMPARE(t.platform.messages[0].title, QString("Clue"));
        // Showing the clue does not move to another question.
        QCOMPARE(t.position(), 1);
    }

    void corrections_mail_goes_to_the_author() {
        RunningTest t;
        t.fix_order();
        t.choose_quiz(3);
        t.start_quiz();
        bool still_open = false;
        // Command1 in the answer window asks to mail a correction. still_open records that the
        // window stays visible after the click.
        t.platform.on_modal = [&](Form& form) {
            RunningTest::click(form, "Command1");
            still_open = form.visible();
        };
        t.answer_and_next(false);
        QVERIFY(t.program.info.author_email.contains('@'));
        // The subject is percent-encoded, with blanks as %20 and "=" left as it is. It names the
        // question's ID, the test name and a product ID.
        QCOMPARE(t.platform.opened_urls,
                 QStringList{"mailto:" + t.program.info.author_email +
                             "?subject=Question%20ID%20(QID)=%203"
                             "%20%20%20%20%20%20%20%20Test%20Name=Corvane%20Intro%20Quiz%202.4"
                             "%20%20%20%20%20%20%20%20Product%20ID=2329%20%20%20%20"});
        QVERIFY(still_open);
        QVERIFY(t.platform.messages.empty());
    }

    void corrections_without_a_mail_program_name_the_address_and_subject() {
        RunningTest t;
        // Opening a URL now fails, but the attempt is still recorded.
        t.platform.opens_urls = false;
        t.fix_order();
        t.choose_quiz(3);
        t.start_quiz();
        bool open_under_message = false;
        t.platform.on_message = [&](const ScriptedPlatform::Message&) {
            open_under_message = t.program.theanswer.visible();
        };
        t.platform.on_modal = [&](Form& form) { RunningTest::click(form, "Command1"); };
        t.answer_and_next(false);
        QCOMPARE(t.platform.opened_urls.size(), 1);
        QCOMPARE(t.platform.messages.size(), std::size_t(1));
        // The message gives the address and the same subject in plain text after a blank line.
        QCOMPARE(t.platform.messages[0].text,
                 "No mail program could be opened. Please write your correction to " +
                     t.program.info.author_email +
                     " with this subject:\n\nQuestion ID (QID)= 3        Test Name=Corvane "
                     "Intro Quiz 2.4        Product ID=2329");
        QCOMPARE(t.platform.messages[0].title, QString("Corvane Intro Quiz"));
        // The answer window stays visible while the message box is shown.
        QVERIFY(open_under_message);
    }
};

QTEST_MAIN(TestFlow)
#include "test_flow.moc"
