/*
 * Table-driven checks of the grading rules: typed and ticked answers, the score captions and
 * wrong-answer bar, the tally and results list of a finished test, the answer window text, the
 * corrections mail link, the timer caption and reading a position back from a results entry. Small
 * helpers build a QuestionRecord or ChoiceBoxes from letters so each data row fits on a line.
 * FinishedTest fills the built-in bank and sets a three-question TestRun over it. Each data
 * function adds rows that its matching slot fetches by column name, so the names and types of the
 * two must agree.
 */
#include <QtTest>

#include "grading/rules.h"
#include "question/quest_rules.h"

namespace {

// Builds a fill-in question whose accepted answers go into answer_text from slot 1 on, in the
// order given. Slot 0 keeps the record's default, so an empty list changes no slot.
QuestionRecord fill_in(const QStringList& accepted) {
    QuestionRecord q;
    q.question_type = QStringLiteral("fill_in_the_blank");
    for (int i = 0; i < accepted.size(); ++i) {
        q.answer_text[std::size_t(i + 1)] = accepted[i];
    }
    return q;
}

// A choice question with one answer per letter of `answers` ("ABCD"); `correct` names the
// letters flagged correct.
QuestionRecord choices(const QString& answers, const QString& correct) {
    QuestionRecord q;
    q.question_type = QStringLiteral("multi_answer");
    for (int i = 0; i < answers.size(); ++i) {
        q.answer_text[std::size_t(i + 1)] = QStringLiteral("Answer ") + answers[i];
        // Letter i is flagged correct when `correct` names it, so "BD" flags slots 2 and 4.
        // Letters in `correct` past the end of `answers` are never looked at.
        q.is_correct[std::size_t(i + 1)] = correct.contains(QChar(u'A' + i)) ? 1 : 0;
    }
    return q;
}

// Six boxes in slots 1 to 6. The first `visible_count` are visible, and every letter named in
// `ticked` is ticked whether its box is visible or not, which lets a row tick hidden boxes on
// purpose.
ChoiceBoxes boxes(int visible_count, const QString& ticked) {
    ChoiceBoxes b;
    for (int i = 1; i <= 6; ++i) {
        b.visible[std::size_t(i)] = i <= visible_count;
        b.ticked[std::size_t(i)] = ticked.contains(QChar(u'A' + i - 1)) ? 1 : 0;
    }
    return b;
}

// A finished test of three questions of quiz 2, in the order 3, 1, 2.
struct FinishedTest {
    QuestionBank bank;
    TestRun run;
    FinishedTest(std::int16_t first, std::int16_t second, std::int16_t third) {
        fill_question_bank(bank);
        run.quiz_number = 2;
        run.quiz = {2, 4, 3};  // quiz 2 of the built-in bank: slots 2, 6, 10
        run.questions_per_quiz = 3;
        run.test_length = 3;
        run.question_order[1] = 3;
        run.question_order[2] = 1;
        run.question_order[3] = 2;
        // Position 1 shows quiz question 3, so `first` lands in slot 10, `second` in slot 2 and
        // `third` in slot 6. Each slot also gets text naming itself so that results entries can be
        // matched.
        const std::array<std::pair<int, std::int16_t>, 3> at{
            {{10, first}, {2, second}, {6, third}}};
        for (const auto& [slot, result] : at) {
            bank[slot].result = result;
            bank[slot].question_text = QStringLiteral("Question in slot %1").arg(slot);
        }
    }
};

}  // namespace

class TestGrading : public QObject {
    Q_OBJECT
  private slots:
    // Only spaces are trimmed, on the typed side and on the accepted side, and case is ignored. A
    // typed answer that is blank or all spaces is never right, even when an accepted slot is blank
    // too.
    void typed_answers_data() {
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QStringList ls{"ls -l"};
        QTest::newRow("case and outer spaces ignored") << ls << "  LS -L " << true;
        QTest::newRow("inner spaces count") << ls << "ls  -l" << false;
        // A tab is not a space here, so the trailing tab keeps the answer from matching.
        QTest::newRow("tab is not stripped") << ls << "ls -l\t" << false;
        QTest::newRow("accepted spaces stripped too") << QStringList{" ls -l  "} << "ls -l" << true;
        QTest::newRow("only accepted answer 3")
            << QStringList{"ls --long", "dir", "ls -l"} << "ls -l" << true;
        QTest::newRow("blank typed, blank answers exist")
            << QStringList{"ls -l", "", "  "} << "" << false;
        QTest::newRow("spaces typed") << QStringList{"ls -l", ""} << "   " << false;
        // With no accepted answers at all, even an empty typed answer is wrong.
        QTest::newRow("nothing accepted at all") << QStringList{} << "" << false;
    }
    void typed_answers() {
        QFETCH(QStringList, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(typed_answer_right(typed, fill_in(accepted)), right);
    }

    // A choice is right only when the ticked set equals the flagged set over the visible boxes.
    // With four shown and B, D flagged, ticking B alone, B C D, or nothing all fail. When nothing
    // is flagged or nothing is visible, an empty tick set matches.
    void choice_answers_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<bool>("right");
        QTest::newRow("B and D ticked") << "ABCD"
                                        << "BD" << 4 << "BD" << true;
        QTest::newRow("B alone") << "ABCD"
                                 << "BD" << 4 << "B" << false;
        QTest::newRow("B, C and D") << "ABCD"
                                    << "BD" << 4 << "BCD" << false;
        QTest::newRow("nothing ticked") << "ABCD"
                                        << "BD" << 4 << "" << false;
        QTest::newRow("single answer, one extra") << "ABCD"
                                                  << "C" << 4 << "AC" << false;
        QTest::newRow("all flagged 0, nothing ticked") << "ABCD"
                                                       << "" << 4 << "" << true;
        QTest::newRow("all flagged 0, one ticked") << "ABCD"
                                                   << "" << 4 << "A" << false;
        QTest::newRow("no visible answer") << ""
                                           << "" << 0 << "" << true;
        // With two boxes visible only A and B are compared. B is flagged and ticked, and A is
        // neither, so the ticks on hidden E and F and the unticked, flagged, hidden D do not
        // count.
        QTest::newRow("hidden boxes are not compared") << "ABCD"
                                                       << "BD" << 2 << "BEF" << true;
    }
    void choice_answers() {
        QFETCH(QString, answers);
        QFETCH(QString, correct);
        QFETCH(int, visible);
        QFETCH(QString, ticked);
        QFETCH(bool, right);
        QCOMPARE(choices_right(boxes(visible, ticked), choices(answers, correct)), right);
    }

    // Each number in a caption carries one leading space, and the percent truncates: 2 of 3 is
    // 66.67 and shows 66. The red bar is the wrong share of the full height 1815, e.g. 1815 * 9 /
    // 18 = 907.5 and 1815 * 21 / 50 = 762.3.
    void score_panel_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<float>("red_height");
        QTest::newRow("half right") << 9 << 9 << " 9/ 18"
                                    << " 50%" << 907.5f;
        QTest::newRow("two of three: truncated") << 2 << 1 << " 2/ 3"
                                                 << " 66%" << 605.0f;
        QTest::newRow("29 of 30") << 29 << 1 << " 29/ 30"
                                  << " 96%" << 60.5f;
        QTest::newRow("first answer right") << 1 << 0 << " 1/ 1"
                                            << " 100%" << 0.0f;
        QTest::newRow("first answer wrong") << 0 << 1 << " 0/ 1"
                                            << " 0%" << 1815.0f;
        // 29 of 50 leaves no remainder, so nothing is truncated and the caption must read 58.
        QTest::newRow("29 of 50 is exactly 58") << 29 << 21 << " 29/ 50"
                                                << " 58%" << 762.3f;
        // With nothing graded, the percent and the bar are both 0 rather than the result of
        // dividing by zero.
        QTest::newRow("nothing graded") << 0 << 0 << " 0/ 0"
                                        << " 0%" << 0.0f;
    }
    void score_panel() {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, score);
        QFETCH(QString, percent);
        QFETCH(float, red_height);
        const Tally tally{right, wrong};
        QCOMPARE(score_caption(tally), score);
        QCOMPARE(percent_caption(tally), percent);
        // 1815 is passed as the full bar height, so each expected value is that height times wrong
        // / (right + wrong).
        QCOMPARE(wrong_bar_height(1815, tally), red_height);
    }

    // In the finished test slot 10 is right, slot 6 wrong and slot 2 still in_test. Slot 1 is
    // another quiz's and slot 14 lies outside the test's three slots, so neither may be counted
    // and the tally stays at 1 and 1.
    void tally_counts_only_graded_questions_of_the_test() {
        FinishedTest test(result_code::right, result_code::in_test, result_code::wrong);
        test.bank[1].result = result_code::right;   // another quiz's question
        test.bank[14].result = result_code::wrong;  // quiz 2, but not in this test
        const Tally tally = tally_test(test.bank, test.run);
        QCOMPARE(tally.right, 1);
        QCOMPARE(tally.wrong, 1);
    }

    // The window opens with a verdict line: Great Job. for status 1 only, Incorrect. for any other
    // value. A choice question then lists its flagged letters after two spaces, and each answer as
    // letter.) plus two spaces; the all-space answer in slot 5 is left out. The type matches
    // regardless of case, and a fill-in shows its first accepted answer after one space and lists
    // no choices.
    void answer_window_text_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QString body =
            "\r\n\r\nWhich two?\r\nA.)  Alpha\r\nB.)  Beta\r\nC.)  Gamma\r\nD.)  "
            "Delta\r\n\r\nBecause.\r\n\r\nThe guide";
        QTest::newRow("choice, right")
            << "multi_answer" << 1 << "Great Job.\r\nThe answer(s):  A D" + body;
        QTest::newRow("choice, wrong")
            << "single_answer" << 99 << "Incorrect.\r\nThe correct answer(s):  A D" + body;
        QTest::newRow("any other status is wrong")
            << "multi_answer" << 0 << "Incorrect.\r\nThe correct answer(s):  A D" + body;
        QTest::newRow("fill-in, wrong")
            << "FILL_in_the_blank" << 99
            << "Incorrect.\r\nThe correct answer(s): Alpha\r\n\r\nWhich two?\r\n\r\nBecause."
               "\r\n\r\nThe guide";
    }
    void answer_window_text() {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QString, text);
        QuestionRecord q;
        q.question_type = type;
        q.question_text = "Which two?";
        q.answer_text = {"", "Alpha", "Beta", "Gamma", "Delta", " ", ""};
        q.is_correct = {0, 1, 0, 0, 1, 0, 0};
        q.explanation = "Because.";
        q.reference = "The guide";
        // The leading :: calls the free function rather than this slot of the same name.
        QCOMPARE(::answer_window_text(q, std::int16_t(status)), text);
    }

    // An empty explanation and reference still get their separators, which gives the four line
    // ends at the close.
    void answer_window_text_keeps_empty_separators() {
        QuestionRecord q;
        q.question_type = "single_answer";
        q.question_text = "Q?";
        q.answer_text[1] = "Yes";
        q.answer_text[3] = "No";  // a gap: the letter stays with its slot
        q.is_correct[3] = 1;
        QCOMPARE(::answer_window_text(q, 1),
                 QString("Great Job.\r\nThe answer(s):  C\r\n\r\nQ?\r\nA.)  Yes\r\nC.)  No"
                         "\r\n\r\n\r\n\r\n"));
    }

    // A bank file's feedback on a choice goes with the choice wherever the shuffle puts it,
    // and is shown under the letter the screen gives it, after the explanation.
    void choice_feedback_follows_the_screen_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("feedback");
        // Each entry of `order` names the file slot shown at that screen slot. In the shuffled
        // row, screen A shows chgrp from slot 2, B shows umask from slot 3 and C shows chown from
        // slot 1, so the two feedback lines come out under B and C, in screen order.
        QTest::newRow("as in the file") << QList<int>{0, 1, 2, 3, 0, 0, 0}
                                        << "A: chown changes the owner\r\nC: umask sets the mask";
        QTest::newRow("shuffled") << QList<int>{0, 2, 3, 1, 0, 0, 0}
                                  << "B: umask sets the mask\r\nC: chown changes the owner";
    }
    void choice_feedback_follows_the_screen() {
        QFETCH(QList<int>, order);
        QFETCH(QString, feedback);
        QuestionRecord file;
        file.question_type = "single_answer";
        file.question_text = "Which command changes a file's owner?";
        file.answer_text = {"", "chown", "chgrp", "umask", "", "", ""};
        file.is_correct = {0, 1, 0, 0, 0, 0, 0};
        file.choice_feedback = {"", "chown changes the owner", "", "umask sets the mask", "", "",
                                ""};
        file.explanation = "Owners and groups are changed apart.";
        QuestionRecord on_screen = file;
        // The list is copied into a fixed seven-entry array, slot 0 included, which is the form
        // arrange_answers takes.
        std::array<int, 7> arranged{};
        std::copy(order.begin(), order.end(), arranged.begin());
        arrange_answers(file, on_screen, arranged);
        const QString why = "\r\n\r\nOwners and groups are changed apart.\r\n" + feedback;
        QVERIFY2(::answer_window_text(on_screen, 1).contains(why + "\r\n\r\n"),
                 qPrintable(::answer_window_text(on_screen, 1)));
        // answer_summary carries the same feedback, with each line break turned into a single
        // space.
        QVERIFY(answer_summary(on_screen, 1).contains(QString(feedback).replace("\r\n", " ")));
    }

    // Every space is written as %20, including one in the address itself. The QID gets a space on
    // each side, so 7 gives =%207%20 and 338 gives =%20338%20. Fields are parted by eight spaces
    // and the subject ends in four.
    void corrections_link_is_exact() {
        QCOMPARE(corrections_link("questions@corvane.example", 7, "Corvane Intro Quiz 2.4", "2329"),
                 QString("mailto:questions@corvane.example?subject=Question%20ID%20(QID)=%207"
                         "%20%20%20%20%20%20%20%20Test%20Name=Corvane%20Intro%20Quiz%202.4"
                         "%20%20%20%20%20%20%20%20Product%20ID=2329%20%20%20%20"));
        QVERIFY(corrections_link("a b@x", 338, "T", "1").startsWith("mailto:a%20b@x?"));
        QVERIFY(corrections_link("a@x", 338, "T", "1").contains("=%20338%20"));
    }

    // Minutes left drop one tenth per whole six seconds: limit − floor(elapsed / 6) / 10. So 30
    // min at 66 s is 30 − 1.1 = 28.9, and at 5 s it is still 30. A value under 1 drops its leading
    // zero. The test expires only once elapsed exceeds limit * 60, so 60 s of one minute shows 0
    // and 61 s expires.
    void time_left_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("expired");
        QTest::newRow("1 min, start") << 1 << qint64(0) << " 1" << false;
        QTest::newRow("1 min, 5 s") << 1 << qint64(5) << " 1" << false;
        QTest::newRow("1 min, 6 s") << 1 << qint64(6) << " .9" << false;
        QTest::newRow("1 min, 60 s") << 1 << qint64(60) << " 0" << false;
        QTest::newRow("1 min, 61 s") << 1 << qint64(61) << " 0" << true;
        QTest::newRow("30 min, 0 s") << 30 << qint64(0) << " 30" << false;
        QTest::newRow("30 min, 5 s") << 30 << qint64(5) << " 30" << false;
        QTest::newRow("30 min, 6 s") << 30 << qint64(6) << " 29.9" << false;
        QTest::newRow("30 min, 11 s") << 30 << qint64(11) << " 29.9" << false;
        QTest::newRow("30 min, 66 s") << 30 << qint64(66) << " 28.9" << false;
        // 546 * 60 = 32760 fits in 16 bits, while 547 * 60 = 32820 and 32767 * 60 = 1966020 do
        // not. These rows expect the same behaviour on both sides of that bound.
        QTest::newRow("546 min, at the limit") << 546 << qint64(32760) << " 0" << false;
        QTest::newRow("547 min, past 16 bits") << 547 << qint64(32820) << " 0" << false;
        QTest::newRow("32767 min, start") << 32767 << qint64(0) << " 32767" << false;
        QTest::newRow("32767 min, at the limit") << 32767 << qint64(1966020) << " 0" << false;
        QTest::newRow("32767 min, one second more") << 32767 << qint64(1966021) << " 0" << true;
    }
    void time_left() {
        QFETCH(int, limit);
        QFETCH(qint64, elapsed);
        QFETCH(QString, shown);
        QFETCH(bool, expired);
        const std::int16_t minutes = std::int16_t(limit);
        // The caption is only compared for rows that have not expired.
        QCOMPARE(time_expired(minutes, elapsed), expired);
        if (!expired) {
            QCOMPARE(timed_caption("Veltrix Tests - www.veltrixtests.example",
                                   minutes_left(minutes, elapsed)),
                     "Veltrix Tests - www.veltrixtests.example       Time Left:" + shown + " min.");
        }
    }

    // The percent truncates: 50 of 51 is 98.04 and 1 of 51 is 1.96, giving 98 and 1. No questions
    // gives 0.
    void results_percent_truncates_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("percent");
        QTest::newRow("all") << 51 << 51 << 100;
        QTest::newRow("50 of 51") << 50 << 51 << 98;
        QTest::newRow("1 of 51") << 1 << 51 << 1;
        QTest::newRow("none") << 0 << 51 << 0;
        QTest::newRow("no questions") << 0 << 0 << 0;
    }
    void results_percent_truncates() {
        QFETCH(int, right);
        QFETCH(int, questions);
        QFETCH(int, percent);
        QCOMPARE(results_percent(right, questions), percent);
    }

    // With FinishedTest's results, entry 1 is slot 10 (right), 2 is slot 2 (in_test) and 3 is slot
    // 6 (wrong). Each entry is the position, .), three spaces and the question text. The in_test
    // entry appears only under all.
    void results_entries_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("all") << int(ResultsFilter::all)
                             << QStringList{" 1.)   Question in slot 10",
                                            " 2.)   Question in slot 2",
                                            " 3.)   Question in slot 6"};
        QTest::newRow("wrong") << int(ResultsFilter::wrong)
                               << QStringList{" 3.)   Question in slot 6"};
        QTest::newRow("right") << int(ResultsFilter::right)
                               << QStringList{" 1.)   Question in slot 10"};
    }
    void results_entries() {
        QFETCH(int, filter);
        QFETCH(QStringList, entries);
        const FinishedTest test(result_code::right, result_code::in_test, result_code::wrong);
        QCOMPARE(::results_entries(test.bank, test.run, ResultsFilter(filter)), entries);
    }

    // The position is read from the leading number alone, so a full stop later in the question
    // does not matter. A number too large for 16 bits caps at 32767.
    void entry_position_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("position");
        QTest::newRow("two digits") << " 12.)   What does ls do?" << 12;
        QTest::newRow("full stop in the question") << " 3.)   Is 1.5 a number?" << 3;
        QTest::newRow("beyond any position") << " 99999999999.)   x" << 32767;
    }
    void entry_position() {
        QFETCH(QString, entry);
        QFETCH(int, position);
        QCOMPARE(::entry_position(entry), position);
    }
};

QTEST_APPLESS_MAIN(TestGrading)
#include "test_grading.moc"
