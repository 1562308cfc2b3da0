/*
 * Tests the question screen as a quiz runs through RunningTest. It covers how answer_order
 * shuffles the answer slots and how that order survives going back, the window and control colors,
 * and how clicks on an answer's text drive its check box. It also covers fill-in questions and
 * which panels and buttons the options and the question's material show. Answer slots are indexed
 * 1 to 6 with index 0 unused, and a fixed RandomGenerator sequence makes each shuffle predictable.
 * Most tests call fix_order before start_quiz, after which bank[1] is the first question shown.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include "question/quest_rules.h"
#include "running_test.h"

namespace {

// Reads the text of answer boxes 1 to 6 in screen order, blanks included.
QStringList shown_answers(RunningTest& t) {
    QStringList texts;
    for (int i = 1; i <= 6; ++i) {
        texts << t.answer_box(i)->text();
    }
    return texts;
}

// The same six slots from a bank record, skipping index 0.
QStringList bank_answers(const QuestionRecord& record) {
    QStringList texts;
    for (std::size_t i = 1; i <= 6; ++i) {
        texts << record.answer_text[i];
    }
    return texts;
}

// A typing box shows a frame; a choice answer shows none.
bool has_border(Control* box) {
    return box->as<QPlainTextEdit>()->frameShape() != QFrame::NoFrame;
}

// Fills answer_text from slot 1 on; slots past the list keep their default, so a shorter list
// leaves blank answers.
QuestionRecord with_answers(const QStringList& answers) {
    QuestionRecord q;
    for (int i = 0; i < answers.size(); ++i) {
        q.answer_text[std::size_t(i + 1)] = answers[i];
    }
    return q;
}

}  // namespace

class TestQuestion : public QObject {
    Q_OBJECT
  private slots:
    // n is the count of non-blank answers wherever they sit: a lone answer in slot 4 leaves n at 1
    // and nothing moves, and two answers shuffle slots 1 and 2 even though slot 2 is blank and
    // slot 3 holds one.
    void answer_order_shuffles_only_the_first_n_slots_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("order");
        // Every draw picks the last of the n slots.
        QTest::newRow("no answers") << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("one answer") << QStringList{"only"} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("one answer, in slot 4")
            << QStringList{"", " ", "", "only"} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("two answers: slots 1 and 2 take part, wherever the blanks are")
            << QStringList{"a", "", "c"} << QList<int>{2, 1, 3, 4, 5, 6};
        // Three draws of 0.99 turn 1,2,3 into 3,1,2.
        QTest::newRow("three answers")
            << QStringList{"a", "b", "c"} << QList<int>{3, 1, 2, 4, 5, 6};
    }
    void answer_order_shuffles_only_the_first_n_slots() {
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, order);
        RandomGenerator random;
        random.use_sequence({0.99});
        const std::array<int, 7> got = answer_order(with_answers(answers), true, random);
        // Index 0 of the result is ignored; only slots 1 to 6 are compared.
        QCOMPARE(QList<int>(got.begin() + 1, got.end()), order);
        // With shuffling off the order is 1 to 6, whatever the answers and the generator.
        const std::array<int, 7> unshuffled = answer_order(with_answers(answers), false, random);
        QCOMPARE(QList<int>(unshuffled.begin() + 1, unshuffled.end()),
                 QList<int>({1, 2, 3, 4, 5, 6}));
    }

    void shuffled_answers_keep_their_order_when_shown_again() {
        RunningTest t;
        t.set_option("random_questions", false);
        t.set_option("random_answers", true);
        // Four answers: slot 1 swaps with 3, the other draws pick the slot itself.
        t.program.random.use_sequence({0.5, 0.25, 0.5, 0.75});
        t.start_quiz();
        const QuestionRecord& built_in = built_in_bank().records[0];
        const QStringList first = shown_answers(t);
        // The built-in first question has four answers, shown with A and C swapped and the two
        // unused slots blank.
        QCOMPARE(first, QStringList({built_in.answer_text[3], built_in.answer_text[2],
                                     built_in.answer_text[1], built_in.answer_text[4], "", ""}));
        // The bank record is marked 1 once its answers have been arranged.
        QCOMPARE(t.program.bank[1].answers_arranged, std::int16_t(1));
        // The flags moved with their answers.
        QCOMPARE(t.program.run.current_question.is_correct[1], built_in.is_correct[3]);
        QCOMPARE(t.program.run.current_question.is_correct[3], built_in.is_correct[1]);

        // Tick B, leave and come back: the same order and the same tick must return, with A still
        // unticked.
        t.set_box(t.choice(2), true);
        t.next();
        t.back();
        QCOMPARE(t.quest("question_number")->text(), QString(" 1"));
        QCOMPARE(shown_answers(t), first);
        QCOMPARE(t.choice(2)->value(), 1);
        QCOMPARE(t.choice(1)->value(), 0);

        // BACK on the first question shows it once more, still in the same order.
        t.back();
        QCOMPARE(t.quest("question_number")->text(), QString(" 1"));
        QCOMPARE(shown_answers(t), first);
    }

    void unshuffled_answers_keep_the_bank_order() {
        RunningTest t;
        t.fix_order();
        t.program.random.use_sequence({0.5, 0.25, 0.5, 0.75});  // would swap A and C
        t.start_quiz();
        QCOMPARE(shown_answers(t), bank_answers(built_in_bank().records[0]));
        // The record is marked arranged even when no shuffle took place.
        QCOMPARE(t.program.bank[1].answers_arranged, std::int16_t(1));
    }

    void window_takes_the_text_background_and_the_hint_the_button_face() {
        RunningTest t;
        t.start_quiz();
        const QPalette desktop = QApplication::palette();
        // Guards the test: if the desktop used one color for both roles, the checks below could
        // not tell them apart.
        QVERIFY(desktop.color(QPalette::Base) != desktop.color(QPalette::Button));
        // What shows behind a control: its own background, or where it paints none, its
        // container's.
        const auto background = [](Control* c) {
            // Climbs from the control's widget until one fills its own background or the window is
            // reached, then reads that widget's background color.
            QWidget* w = c->widget();
            while (!w->autoFillBackground() && !w->isWindow()) {
                w = w->parentWidget();
            }
            return w->palette().color(w->backgroundRole());
        };
        QCOMPARE(t.program.quest.window()->palette().color(QPalette::Window),
                 desktop.color(QPalette::Base));
        // Every check box, and every label but typestuff, must sit on the text background.
        for (Control* c : t.program.quest.controls()) {
            if (c->kind() == ControlKind::check_box ||
                (c->kind() == ControlKind::label && c->name() != "typestuff")) {
                QVERIFY2(background(c) == desktop.color(QPalette::Base), qPrintable(c->name()));
            }
        }
        // typestuff alone takes the button face.
        QCOMPARE(background(t.quest("typestuff")), desktop.color(QPalette::Button));
    }

    // The built-in first question has four answers, so only A to D and their texts show, and focus
    // starts on NextButton.
    void four_answers_show_a_to_d() {
        RunningTest t;
        t.fix_order();
        t.start_quiz();
        for (int i = 1; i <= 6; ++i) {
            const bool shown = i <= 4;
            QCOMPARE(t.choice(i)->visible(), shown);
            QCOMPARE(t.answer_box(i)->visible(), shown);
        }
        QCOMPARE(t.choice(4)->text(), QString("D."));
        QCOMPARE(t.quest("Directions")->text(), QString(" Please Select the correct answer(s)"));
        QVERIFY(t.quest("NextButton")->has_focus());
    }

    // A click on an answer's text works its check box as the same click on the box does;
    // a drag selects nothing, and the scroll bar beside the text only scrolls.
    void answer_text_works_its_check_box_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("double_click");
        QTest::newRow("A, click") << 1 << false;
        QTest::newRow("D, click") << 4 << false;
        QTest::newRow("B, double click") << 2 << true;
    }
    void answer_text_works_its_check_box() {
        QFETCH(int, choice);
        QFETCH(bool, double_click);
        RunningTest t;
        t.fix_order();
        t.start_quiz();
        // box is the check box; page is the visible area of the answer text, where mouse events
        // arrive.
        QWidget* box = t.choice(choice)->widget();
        auto* text = t.answer_box(choice)->as<QPlainTextEdit>();
        QWidget* page = text->viewport();
        auto gesture = [&](QWidget* on) {
            const QPoint middle = on->rect().center();
            if (double_click) {
                QTest::mouseDClick(on, Qt::LeftButton, {}, middle);
            } else {
                QTest::mouseClick(on, Qt::LeftButton, {}, middle);
            }
        };
        // The value a gesture gives on the box itself is the reference; the box is then cleared
        // and focus moved away so the text's effect shows on its own.
        gesture(box);
        const int on_box = t.choice(choice)->value();
        t.choice(choice)->set_value(0);
        t.quest("NextButton")->focus();

        // The same gesture on the text must give that value and move focus to the check box.
        gesture(page);
        QCOMPARE(t.choice(choice)->value(), on_box);
        QVERIFY(t.choice(choice)->has_focus());
        // A second single click toggles back to 1 - on_box; a second double click gives on_box
        // again.
        gesture(page);
        QCOMPARE(t.choice(choice)->value(), double_click ? on_box : 1 - on_box);
        // Ticking through the text leaves every other choice unticked.
        for (int other = 1; other <= 4; ++other) {
            QCOMPARE(t.choice(other)->value(), other == choice ? t.choice(choice)->value() : 0);
        }

        // A drag over the text, and a press that ends outside it, as on the box: no tick,
        // nothing selected.
        const int before = t.choice(choice)->value();
        // Press near the top left, drag to the bottom right, release 40 pixels past the right
        // edge.
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(page, QPoint(page->width() - 2, page->height() - 2));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(page->width() + 40, 2));
        QCOMPARE(t.choice(choice)->value(), before);
        QVERIFY(!text->textCursor().hasSelection());
        // A click on the scroll bar leaves the tick as it was.
        QTest::mouseClick(text->verticalScrollBar(), Qt::LeftButton);
        QCOMPARE(t.choice(choice)->value(), before);
        // Typing into a choice answer leaves its text as the question has it.
        QTest::keyClicks(text, "xyz");
        QCOMPARE(t.answer_box(choice)->text(),
                 t.program.run.current_question.answer_text[std::size_t(choice)]);
    }

    // On a fill-in question the typing box is an ordinary text box: a click puts the caret
    // in it and typing goes there.
    void click_into_the_typing_box_types() {
        RunningTest t;
        t.fix_order();
        // bank[1] becomes a fill-in question before the quiz starts; slot 1 holds the expected
        // answer and slot 0 is blank.
        QuestionRecord& fill_in = t.program.bank[1];
        fill_in.question_type = "fill_in_the_blank";
        fill_in.answer_text = {"", "ls -l"};
        t.start_quiz();
        t.quest("NextButton")->focus();
        auto* typing = t.answer_box(1)->as<QPlainTextEdit>();
        // A click near the top left of the typing area must give the box focus.
        QTest::mouseClick(typing->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(t.answer_box(1)->has_focus());
        QTest::keyClicks(typing, "ls");
        QCOMPARE(t.answer_box(1)->text(), QString("ls"));
        // Typing in the fill-in box ticks no check box.
        QCOMPARE(t.choice(1)->value(), 0);
    }

    void fill_in_question_shows_only_the_typing_box() {
        RunningTest t;
        t.fix_order();
        QuestionRecord& fill_in = t.program.bank[1];  // position 1 of quiz 1
        fill_in.question_type = "fill_in_the_blank";
        fill_in.answer_text = {"", "ls -l"};
        t.start_quiz();

        QVERIFY(t.answer_box(1)->visible());
        QVERIFY(has_border(t.answer_box(1)));
        // The box starts empty: the stored answer ls -l is not shown.
        QCOMPARE(t.answer_box(1)->text(), QString());
        // Only the typing box is visible; every check box is hidden.
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(!t.choice(i)->visible());
            QCOMPARE(t.answer_box(i)->visible(), i == 1);
        }
        QVERIFY(t.quest("typestuff")->visible());
        QCOMPARE(t.quest("typestuff")->text(), QString("Please Type Answer in Box Above"));
        QCOMPARE(t.quest("Directions")->text(), QString(" Please Type in the Correct Answer"));
        QVERIFY(t.answer_box(1)->has_focus());
        QVERIFY(!t.answer_box(1)->as<QPlainTextEdit>()->isReadOnly());

        // After typing, next leads to a choice question, where the box loses its frame, the hint
        // hides and the first check box returns.
        t.type_answer("ls");
        t.next();
        QVERIFY(!is_fill_in(t.program.run.current_question));
        QVERIFY(!has_border(t.answer_box(1)));
        QVERIFY(!t.quest("typestuff")->visible());
        QVERIFY(t.choice(1)->visible());
        QVERIFY(t.quest("NextButton")->has_focus());
        // Answer A of a choice question is shown, not typed over.
        const QString answer_a = t.answer_box(1)->text();
        QTest::keyClicks(t.answer_box(1)->widget(), "xyz");
        QCOMPARE(t.answer_box(1)->text(), answer_a);

        // Back on the fill-in question, the typed answer comes back.
        t.back();
        // The typed text, not the stored answer, is shown again, with its frame back.
        QCOMPARE(t.answer_box(1)->text(), QString("ls"));
        QVERIFY(has_border(t.answer_box(1)));
    }

    void options_hide_the_score_panel_and_back_button_data() {
        QTest::addColumn<bool>("live_score");
        QTest::addColumn<bool>("back_button");
        QTest::newRow("both on") << true << true;
        QTest::newRow("live scoring off") << false << true;
        QTest::newRow("back button off") << true << false;
    }
    void options_hide_the_score_panel_and_back_button() {
        QFETCH(bool, live_score);
        QFETCH(bool, back_button);
        RunningTest t;
        t.set_option("scoregraph", live_score);
        t.set_option("backb", back_button);
        t.start_quiz();
        // panel follows the scoregraph option; always lists controls shown whatever the options.
        const QStringList panel{"Gauge1", "Percent_Right", "score", "Label2"};
        const QStringList always{"qid",   "question_number", "Label3", "Label4",
                                 "Line1", "Line2",           "Line3"};
        // Three questions are walked with a wrong answer each, so from the second on there is a
        // grading to show.
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(t.quest("question_number")->text(), QStringLiteral(" %1").arg(question));
            for (const QString& name : panel) {
                QVERIFY2(t.quest(name)->visible() == live_score, qPrintable(name));
            }
            for (const QString& name : always) {
                QVERIFY2(t.quest(name)->visible(), qPrintable(name));
            }
            // No red bar before the first grading, not even the sliver of its design height.
            QCOMPARE(t.quest("the_gauge")->visible(), live_score && question > 1);
            // backbutton follows the backb option on every question.
            QCOMPARE(t.quest("backbutton")->visible(), back_button);
            t.answer_and_next(false);  // a wrong answer leaves a red bar to hide
        }
    }

    void first_question_shows_its_number_and_id_data() {
        QTest::addColumn<int>("quiz");
        QTest::newRow("quiz 1") << 1;
        QTest::newRow("quiz 3") << 3;
    }
    void first_question_shows_its_number_and_id() {
        QFETCH(int, quiz);
        RunningTest t;
        t.fix_order();
        // After fix_order and choose_quiz, quiz q starts at bank record q and its second question
        // is record q + 4, as qid shows; both numbers carry a leading space.
        t.choose_quiz(quiz);
        t.start_quiz();
        QCOMPARE(t.quest("question_number")->text(), QString(" 1"));
        QCOMPARE(t.quest("qid")->text(), QStringLiteral(" %1").arg(quiz));
        QCOMPARE(t.quest("Q1")->text(), t.program.bank[quiz].question_text);
        t.next();
        QCOMPARE(t.quest("question_number")->text(), QString(" 2"));
        QCOMPARE(t.quest("qid")->text(), QStringLiteral(" %1").arg(quiz + 4));
    }

    // Strings of only spaces count as blank, so the second row shows no button, and a single space
    // leaves exhibit 2 hidden in the last row.
    void buttons_only_for_non_blank_material_data() {
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QStringList>("diagrams");
        QTest::addColumn<QStringList>("exhibits");
        QTest::newRow("nothing") << "" << QStringList{"", "", ""} << QStringList{"", "", ""};
        QTest::newRow("only spaces")
            << "   " << QStringList{" ", "  ", ""} << QStringList{"", "", "   "};
        QTest::newRow("only exhibit 2")
            << "" << QStringList{"", "", ""} << QStringList{"", "ex2.txt", ""};
        QTest::newRow("clue, diagrams 1 and 3, exhibits 1 and 3")
            << "Think of the manual" << QStringList{"d1.png", "", "d3.png"}
            << QStringList{"e1.txt", " ", "e3.txt"};
    }
    void buttons_only_for_non_blank_material() {
        QFETCH(QString, clue);
        QFETCH(QStringList, diagrams);
        QFETCH(QStringList, exhibits);
        RunningTest t;
        t.fix_order();
        // Material is set on bank[1] before the quiz starts so the first screen shows it; diagram
        // and exhibit slots run 1 to 3.
        QuestionRecord& first = t.program.bank[1];
        first.clue = clue;
        for (int i = 1; i <= 3; ++i) {
            first.diagram_file[std::size_t(i)] = diagrams[i - 1];
            first.exhibit_file[std::size_t(i)] = exhibits[i - 1];
        }
        t.start_quiz();
        // Each button's visibility must match whether its material is non-blank.
        QCOMPARE(t.quest("cluebutton")->visible(), !is_blank(clue));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(t.quest(QStringLiteral("diagrambutton(%1)").arg(i))->visible(),
                     !is_blank(diagrams[i - 1]));
            QCOMPARE(t.quest(QStringLiteral("exhibitbutton(%1)").arg(i))->visible(),
                     !is_blank(exhibits[i - 1]));
        }
    }
};

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
