/*
 * Checks that the program can be worked by keyboard alone. Tab and Shift+Tab must follow each
 * window's chain in reading order, with the focus marked throughout. A whole test is run and
 * reviewed by keys. Return opens a missed question, and Escape closes each dialog. A message box's
 * text can be selected while Enter still answers the box. Answer windows belong to the window they
 * open over. Modal windows are driven through the platform's on_modal hook, which runs while each
 * one is showing.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include "forms/access.h"
#include "forms/platform.h"
#include "windows.h"

namespace {

// Controls a mouse can work with, each of which Tab must reach: buttons, check boxes, the
// selected option of each group (the arrows move within a group), lists, the spinner and
// the boxes one types into.
bool used_by_mouse(const Control* c) {
    // Hidden or disabled controls are left out because Tab does not stop on them.
    const QWidget* w = c->widget();
    if (!w || !w->isVisible() || !w->isEnabled()) {
        return false;
    }
    switch (c->kind()) {
        case ControlKind::button:
        case ControlKind::check_box:
        case ControlKind::list_box:
        case ControlKind::scroll_bar:
            return true;
        // Only the checked option of a group must be a tab stop; the arrow keys reach the rest.
        case ControlKind::option_button:
            return c->value() == 1;
        // Read-only text boxes may be in the chain, but only boxes that can be typed into must be
        // reached.
        case ControlKind::text_box:
            return !c->as<QLineEdit>()->isReadOnly();
        case ControlKind::multi_line_text:
            return !c->as<QPlainTextEdit>()->isReadOnly();
        default:
            return false;
    }
}

// The focus moves along the chain and back to its start, visibly marked all the way.
QStringList walk(Form& form, int steps, Qt::KeyboardModifiers modifiers) {
    // Each step records the focused name. An "(unmarked)" entry after it makes any comparison with
    // the chain fail when the focus is not visibly marked.
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        Windows::press(form, Qt::Key_Tab, modifiers);
        visited << Windows::focus_name(form);
        if (!Windows::focus_marked(form)) {
            visited << QStringLiteral("(unmarked)");
        }
    }
    return visited;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void tab_chain_runs_in_reading_order_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("welcome") << "welcome"
                                 << QStringList{"test_name",        "About",      "author_name2",
                                                "test_description", "Start_Quiz", "Command1"};
        QTest::newRow("options, timed")
            << "options"
            << QStringList{"which_quiz(1)",     "scoregraph",        "backb",
                           "answer_when_wrong", "answer_when_right", "random_questions",
                           "random_answers",    "timeron",           "timeamount",
                           "VScroll1",          "my_progress",       "Command1",
                           "missed_only",       "Command2",          "restore_defaults",
                           "savesettings",      "open_bank",         "class_label",
                           "join_class"};
        QTest::newRow("choice question")
            << "question"
            << QStringList{"Qchoice(1)",       "Qchoice(2)",       "Qchoice(3)", "cluebutton",
                           "diagrambutton(2)", "exhibitbutton(1)", "quitquiz",   "backbutton",
                           "NextButton",       "mark_review",      "review"};
        QTest::newRow("fill-in question")
            << "fill-in question" << QStringList{"abox(1)",    "quitquiz",    "backbutton",
                                                 "NextButton", "mark_review", "review"};
        QTest::newRow("review") << "review"
                                << QStringList{"review_filter(0)", "entries", "open_question",
                                               "end_test", "Closeb"};
        QTest::newRow("topics") << "topics" << QStringList{"topic_list", "practise", "Closeb"};
        QTest::newRow("answer window") << "answer" << QStringList{"Command1", "Closeb"};
        QTest::newRow("join a class")
            << "join class" << QStringList{"learner_name", "learner_email", "join", "Closeb"};
        QTest::newRow("progress") << "progress"
                                  << QStringList{"which_quiz(1)", "attempts", "totals",
                                                 "weakest",       "missed",   "view",
                                                 "export",        "forget",   "Closeb"};
        QTest::newRow("bank report")
            << "bank report" << QStringList{"summary", "report", "use_bank", "go_back"};
        QTest::newRow("about") << "about" << QStringList{"Text2", "Command1"};
        QTest::newRow("exhibit") << "exhibit" << QStringList{"Command1"};
        QTest::newRow("diagram") << "diagram" << QStringList{"Command1"};
        QTest::newRow("results") << "results"
                                 << QStringList{"Label4",       "rig",           "tot",
                                                "per",          "progress_line", "my_progress",
                                                "whichq(1)",    "List1",         "by_topic",
                                                "cmdviewquest", "Command1"};
    }
    void tab_chain_runs_in_reading_order() {
        QFETCH(QString, window);
        QFETCH(QStringList, chain);
        Windows w;
        const bool opened = w.open(window, [&](Form& form) {
            // Starting on the chain's last control makes the first Tab wrap to its first. On the
            // welcome screen, Tab from Command1 reaches test_name.
            control_of(form, chain.last())->widget()->setFocus(Qt::TabFocusReason);
            QStringList forward = walk(form, int(chain.size()), Qt::NoModifier);
            QCOMPARE(forward, chain);
            // Shift+Tab from the last control of a, b, c visits b, a, c. Reversed that is c, a, b,
            // and moving the first entry to the end gives a, b, c, the chain itself.
            QStringList backward = walk(form, int(chain.size()), Qt::ShiftModifier);
            std::reverse(backward.begin(), backward.end());
            backward.move(0, backward.size() - 1);
            QCOMPARE(backward, chain);
            // Each mouse-usable control must be visited exactly once in the forward walk: neither
            // skipped nor reached twice.
            for (const Control* c : form.controls()) {
                if (used_by_mouse(c)) {
                    QVERIFY2(forward.count(c->name()) == 1, qPrintable(c->name()));
                }
            }
        });
        QVERIFY(opened);
    }

    void a_whole_test_by_keys_alone() {
        Windows w;
        Program& p = w.program;
        // Each window opens with its focus visibly marked, before any key is pressed.
        QVERIFY(Windows::activate(p.welcome));
        // The welcome screen opens with I Agree focused, as its on_load gives the focus to it.
        QCOMPARE(Windows::focus_name(p.welcome), QString("Start_Quiz"));
        QVERIFY(Windows::focus_marked(p.welcome));
        // The read-only texts are read, not selected.
        QVERIFY(Windows::tab_to(p.welcome, "test_name"));
        QVERIFY(!control_of(p.welcome, "test_name")->as<QLineEdit>()->hasSelectedText());
        // About opens and Escape closes it.
        QVERIFY(Windows::tab_to(p.welcome, "About"));
        Windows::press(p.welcome, Qt::Key_Return);
        QVERIFY(Windows::activate(p.about1));
        QCOMPARE(Windows::focus_name(p.about1), QString("Command1"));
        Windows::press(p.about1, Qt::Key_Escape);
        QVERIFY(!p.about1.visible());

        QVERIFY(Windows::activate(p.welcome));
        QVERIFY(Windows::tab_to(p.welcome, "Start_Quiz"));
        Windows::press(p.welcome, Qt::Key_Return);
        QVERIFY(Windows::activate(p.pick_a_quiz));
        QCOMPARE(Windows::focus_name(p.pick_a_quiz), QString("Command1"));
        QVERIFY(Windows::focus_marked(p.pick_a_quiz));
        // Fixed order, and the answer window after right answers too.
        for (const char* box : {"random_questions", "random_answers", "answer_when_right"}) {
            QVERIFY(Windows::tab_to(p.pick_a_quiz, box));
            Windows::press(p.pick_a_quiz, Qt::Key_Space);
        }
        QVERIFY(Windows::tab_to(p.pick_a_quiz, "Command1"));
        Windows::press(p.pick_a_quiz, Qt::Key_Return);

        // Every answer window is read and closed by keys: the long text scrolls while Close
        // keeps the focus, and Escape closes it.
        int answer_windows = 0;
        // Runs while each answer window is shown modally. It checks that Close holds the focus
        // while End and Home scroll the text from end to start, and that Escape hides the window.
        w.platform.on_modal = [&](Form& answer) {
            QVERIFY(Windows::activate(answer));
            QCOMPARE(Windows::focus_name(answer), QString("Closeb"));
            QVERIFY(Windows::focus_marked(answer));
            auto* text = control_of(answer, "Text1")->as<QPlainTextEdit>()->verticalScrollBar();
            Windows::press(answer, Qt::Key_End);
            QCOMPARE(text->value(), text->maximum());
            Windows::press(answer, Qt::Key_Home);
            QCOMPARE(text->value(), 0);
            QCOMPARE(Windows::focus_name(answer), QString("Closeb"));
            Windows::press(answer, Qt::Key_Escape);
            QVERIFY(!answer.visible());
            ++answer_windows;
        };
        // Forty lines of explanation make the answer text long enough to scroll, so End must move
        // the scroll bar to a maximum above 0.
        const int questions = p.run.test_length;
        for (int position = 1; position <= questions; ++position) {
            p.bank[p.run.index_at(position)].explanation = QString("Why.\r\n").repeated(40);
        }
        for (int position = 1; position <= questions; ++position) {
            QCOMPARE(int(p.run.position), position);
            QVERIFY(Windows::activate(p.quest));
            const QuestionRecord q = p.run.current_question;
            // A fill-in question is answered by typing its first answer text into abox(1) and
            // pressing Return. The choice loop below is skipped.
            if (is_fill_in(q)) {
                QCOMPARE(Windows::focus_name(p.quest), QString("abox(1)"));
                QTest::keyClicks(p.quest.window()->focusWidget(), q.answer_text[1]);
                Windows::press(p.quest, Qt::Key_Return);
                continue;
            }
            QCOMPARE(Windows::focus_name(p.quest), QString("NextButton"));
            QVERIFY(Windows::focus_marked(p.quest));
            // Space ticks each choice marked correct, of the up to six a question has.
            for (int i = 1; i <= 6; ++i) {
                if (q.is_correct[std::size_t(i)] == 1) {
                    QVERIFY(Windows::tab_to(p.quest, QString("Qchoice(%1)").arg(i)));
                    Windows::press(p.quest, Qt::Key_Space);
                }
            }
            // The first question goes on by its Alt+N access key. QTRY waits because the position
            // may only change once events are handled.
            if (position == 1) {
                Windows::press(p.quest, Qt::Key_N, Qt::AltModifier);  // the access key
                QTRY_COMPARE(int(p.run.position), 2);
            } else {
                QVERIFY(Windows::tab_to(p.quest, "NextButton"));
                Windows::press(p.quest, Qt::Key_Return);
            }
        }
        // With answer_when_right switched on, every right answer must still have brought up one
        // answer window.
        QCOMPARE(answer_windows, questions);

        Form& results = p.finalscore;
        QVERIFY(Windows::activate(results));
        // All answers were right, so the right count shows the whole test length after a leading
        // space.
        QCOMPARE(control_of(results, "rig")->text(), QString(" %1").arg(questions));
        QCOMPARE(Windows::focus_name(results), QString("whichq(1)"));  // the checked filter
        QVERIFY(Windows::focus_marked(results));
        // Down twice reaches the third entry; Space selects it without moving on; Return
        // reviews exactly that question.
        QVERIFY(Windows::tab_to(results, "List1"));
        // From the first entry, two Downs reach row 2, the third entry. Space must select it
        // without opening it. The review must then match test position 3.
        Windows::press(results, Qt::Key_Down);
        Windows::press(results, Qt::Key_Down);
        Windows::press(results, Qt::Key_Space);
        QCOMPARE(control_of(results, "List1")->as<QListWidget>()->currentRow(), 2);
        QString reviewed;
        // The review's answer window must be owned by the results window.
        w.platform.on_modal = [&](Form& answer) {
            reviewed = control_of(answer, "Text1")->text();
            QCOMPARE(answer.window()->windowHandle()->transientParent(),
                     results.window()->windowHandle());
        };
        Windows::press(results, Qt::Key_Return);
        QCOMPARE(p.run.current_index, std::int16_t(p.run.index_at(3)));
        QVERIFY(reviewed.contains(p.bank[p.run.index_at(3)].question_text));
    }

    // Return on the entry under the focus of "Questions missed most often" opens it, with no
    // click to choose it first.
    void return_opens_the_missed_question_under_the_focus() {
        Windows w;
        QString opened;
        const bool ran = w.open("results", [&](Form& results) {
            // Handles both modals: the answer window opened from the missed list, whose text is
            // kept, and the progress window, where Return is pressed on the first missed entry.
            w.platform.on_modal = [&](Form& form) {
                if (form.name() == "theanswer") {
                    opened = control_of(form, "Text1")->text();
                    return;
                }
                if (!Windows::activate(form)) {
                    return;
                }
                QVERIFY(Windows::tab_to(form, "missed"));
                auto* missed = control_of(form, "missed")->as<QListWidget>();
                QCOMPARE(missed->count(), 1);
                // QTRY waits because the current row may be set only after the list takes the
                // focus.
                QTRY_COMPARE(missed->currentRow(), 0);  // the first entry, once it has the focus
                Windows::press(form, Qt::Key_Return);
            };
            click(results, "my_progress");
        });
        QVERIFY(ran);
        // No message may ask the learner to select an entry first.
        for (const ScriptedPlatform::Message& m : w.platform.messages) {
            QVERIFY2(!m.text.contains("select"), qPrintable(m.text));
        }
        // The opened answer must show the start of the first bank question, the one missed.
        QVERIFY2(opened.contains(w.program.bank[1].question_text.left(30)), qPrintable(opened));
    }

    void escape_closes_every_dialog_data() {
        QTest::addColumn<QString>("window");
        for (const char* dialog :
             {"answer", "about", "exhibit", "diagram", "progress", "bank report"}) {
            QTest::newRow(dialog) << dialog;
        }
    }
    void escape_closes_every_dialog() {
        QFETCH(QString, window);
        Windows w;
        // Each dialog of the data table must hide on Escape alone.
        const bool opened = w.open(window, [](Form& dialog) {
            Windows::press(dialog, Qt::Key_Escape);
            QVERIFY(!dialog.visible());
        });
        QVERIFY(opened);
    }

    // A message's text (an address, a mail's subject) can be selected and copied, and the
    // keys still answer the box: Enter presses OK.
    void message_text_can_be_copied() {
        const auto box =
            make_message_box(QStringLiteral("Write to a@b.example"), QStringLiteral("veltrixtest"));
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        const QLabel* text = nullptr;
        // Finds the message's own label by its exact text; the box has other labels.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("Write to a@b.example")) {
                text = label;
            }
        }
        QVERIFY(text);
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        // Return goes to whatever has the focus in the box. It must press OK while the text stays
        // selectable.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->standardButton(box->clickedButton()), QMessageBox::Ok);
    }

    void answer_window_belongs_to_the_question_screen() {
        Windows w;
        // The answer window must be transient for the question screen, so it stays over it.
        const bool opened = w.open("answer", [&](Form& answer) {
            QCOMPARE(answer.window()->windowHandle()->transientParent(),
                     w.program.quest.window()->windowHandle());
        });
        QVERIFY(opened);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
