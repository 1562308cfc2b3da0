/*
 * Checks that the program's windows, lists, check boxes and texts reach a screen reader, through
 * Qt's accessibility interfaces, as they appear on screen. Helpers walk the accessible tree, build
 * the name a reader says from label relations, load a bank file through the options screen, and
 * check what is heard on tabbing into a list. Each test builds its own Windows and opens a form
 * with a callback that runs the checks while the form is up. A modal form is checked by setting
 * platform.on_modal before the click that opens it. Hearing holds the focus and speech the tests
 * compare.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QtTest>

#include "forms/access.h"
#include "hearing.h"
#include "windows.h"

namespace {

// Callers dereference the result directly, so each widget passed here is expected to have an
// accessible interface.
QAccessibleInterface* reader_view(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// What a screen reader says to name an object: the captions tied to it, then its own name.
QString said_name(QAccessibleInterface* object) {
    // Example: a box labelled "Minutes" whose own name is "30" is said as "Minutes 30";
    // simplified() drops the trailing space when the own name is empty, and an object with no
    // labels and no name gives an empty string.
    QStringList said;
    for (const auto& [caption, relation] : object->relations(QAccessible::Label)) {
        said << caption->text(QAccessible::Name);
    }
    return (said << object->text(QAccessible::Name)).join(QLatin1Char(' ')).simplified();
}

// Every object a screen reader can reach in the window, frames opened, lists and text boxes
// taken as one object each.
void reachable(QAccessibleInterface* parent, QList<QAccessibleInterface*>& found) {
    // Null and invisible children are skipped along with everything under them, so hidden frames
    // add nothing.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || child->state().invisible) {
            continue;
        }
        found << child;
        // Only groupings are opened; a list or text box is added as one object and its items are
        // never visited.
        if (child->role() == QAccessible::Grouping) {
            reachable(child, found);
        }
    }
}

// Two quizzes of a bank file: "Shell" with two questions, "Files" with one.
const QByteArray two_quizzes = R"($CATEGORY: $course$/top/Shell

::pwd::Which command prints the working directory? {=pwd ~cd ~ls}

::editors::Which of these are text editors? {~%50%vim ~%50%nano ~%-100%ls}

$CATEGORY: $course$/top/Files

The command {=mkdir} makes a new folder.
)";

// Opens a bank file from the options screen and goes on with its questions.
void use_bank_file(Windows& w, const QString& name, const QByteArray& content) {
    // open_as answers the file dialog with the written bank file; cache_path keeps any cache
    // inside the test directory.
    w.platform.open_as = w.file(name, content);
    w.platform.cache_path = w.dir.filePath(QStringLiteral("cache"));
    // The bank report that follows is accepted by clicking use_bank; the hook is cleared after the
    // click so later modals in the caller's test are not accepted the same way.
    w.platform.on_modal = [](Form& report) { click(report, "use_bank"); };
    click(w.program.pick_a_quiz, "open_bank");
    w.platform.on_modal = nullptr;
}

// Tab into the list from the control before it: the reader finds the list's current entry
// under the focus, read with its text, or the list itself said to be empty.
void check_list_heard(Form& form, const QString& name, int entries) {
    // as<QListWidget>() means the named control must be a QListWidget; its name is read before the
    // tab so the entry's parent can be compared with it.
    auto* list = control_of(form, name)->as<QListWidget>();
    QCOMPARE(list->count(), entries);
    const QString list_name = reader_view(list)->text(QAccessible::Name);
    QVERIFY(Windows::tab_to(form, name));
    Hearing::Focus heard = Hearing::focus();
    // An empty list takes the focus itself, so the reader gets the list's own name and a
    // description that says it is empty.
    if (entries == 0) {
        QCOMPARE(heard.role, QAccessible::List);
        QCOMPARE(heard.name, list_name);
        QVERIFY2(heard.description.contains("empty"), qPrintable(heard.description));
        return;
    }
    // With entries, tabbing in makes row 0 current and the reader hears that item, with the list
    // as its parent.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(heard.role, QAccessible::ListItem);
    QCOMPARE(heard.name, list->item(0)->text());
    QCOMPARE(heard.parent, list_name);
    if (entries > 1) {
        // Back in the list, the entry chosen last is the one under the focus.
        Windows::press(form, Qt::Key_Down);
        QCOMPARE(Hearing::focus().name, list->item(1)->text());
        Windows::press(form, Qt::Key_Tab);
        QVERIFY(Hearing::focus().role != QAccessible::ListItem);
        Windows::press(form, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Windows::focus_name(form), name);
        heard = Hearing::focus();
        QCOMPARE(heard.role, QAccessible::ListItem);
        QCOMPARE(heard.name, list->item(1)->text());
    }
}

}  // namespace

class TestReader : public QObject {
    Q_OBJECT
  private slots:
    // Delivers pending DeferredDelete events so widgets queued with deleteLater are destroyed
    // before the next test builds its Windows.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void every_window_reads_as_it_shows_data() {
        // Roles go in an int column and are compared as int at the check, as the column holds
        // plain ints rather than the QAccessible::Role enum.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        const int window = QAccessible::Window;
        const int dialog = QAccessible::Dialog;
        // The first field of each row is the window name passed to Windows::open.
        QTest::newRow("welcome") << "welcome" << window;
        QTest::newRow("options") << "options" << window;
        QTest::newRow("choice question") << "question" << window;
        QTest::newRow("fill-in question") << "fill-in question" << window;
        QTest::newRow("answer window") << "answer" << dialog;
        QTest::newRow("about") << "about" << dialog;
        QTest::newRow("exhibit") << "exhibit" << dialog;
        QTest::newRow("diagram") << "diagram" << dialog;
        QTest::newRow("results") << "results" << window;
        QTest::newRow("my progress") << "progress" << dialog;
        QTest::newRow("bank report") << "bank report" << dialog;
        QTest::newRow("review") << "review" << dialog;
        QTest::newRow("results by topic") << "topics" << dialog;
        QTest::newRow("join a class") << "join class" << dialog;
    }
    void every_window_reads_as_it_shows() {
        QFETCH(QString, window);
        QFETCH(int, role);
        Windows w;
        // open returns whether the callback could run on the shown form; the QVERIFY after it
        // fails the row otherwise.
        const bool opened = w.open(window, [&](Form& form) {
            QAccessibleInterface* view = reader_view(form.window());
            // The window's accessible role must be the row's Window or Dialog, and its accessible
            // name must equal the caption on screen.
            QCOMPARE(int(view->role()), role);
            QCOMPARE(view->text(QAccessible::Name), form.caption());
            QList<QAccessibleInterface*> objects;
            reachable(view, objects);
            QSet<QString> names;
            for (QAccessibleInterface* object : objects) {
                const QString what = object->object()->objectName();
                // The static_cast assumes every reachable object is backed by a QWidget.
                QVERIFY2(!is_decoration(static_cast<QWidget*>(object->object())), qPrintable(what));
                QVERIFY2(object->role() != QAccessible::NoRole, qPrintable(what));
                QVERIFY2(!object->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
                const QString said = said_name(object);
                // Said names must be unique within the window, so a reader never says two
                // different objects the same way.
                QVERIFY2(!names.contains(said), qPrintable(what + ": " + said));
                names << said;
            }
            // Every control that is shown is there to be read, decorations apart.
            for (const Control* c : form.controls()) {
                if (c->widget() && c->widget()->isVisible() && !is_decoration(c->widget())) {
                    QVERIFY2(objects.contains(reader_view(c->widget())), qPrintable(c->name()));
                }
            }
        });
        QVERIFY(opened);
    }

    void every_list_speaks_its_entry_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entries");
        // The scene column picks how the form is reached in every_list_speaks_its_entry; entries
        // is the count the list must hold.
        QTest::newRow("results, every question") << "results"
                                                 << "List1" << 51;
        // "results, right" clicks whichq(2) before checking, and the list is then expected to be
        // empty.
        QTest::newRow("results, none right") << "results, right"
                                             << "List1" << 0;
        QTest::newRow("my progress, no tests") << "progress"
                                               << "attempts" << 0;
        QTest::newRow("my progress, nothing missed") << "progress"
                                                     << "missed" << 0;
        QTest::newRow("my progress after a first test") << "first test"
                                                        << "attempts" << 1;
        QTest::newRow("missed after a first test") << "first test"
                                                   << "missed" << 1;
        QTest::newRow("check report, one line") << "report 1"
                                                << "report" << 1;
        QTest::newRow("check report, three lines") << "report 3"
                                                   << "report" << 3;
        QTest::newRow("which quiz, two quizzes") << "two quizzes"
                                                 << "quiz_list" << 2;
        QTest::newRow("which quiz, one quiz") << "one quiz"
                                              << "quiz_list" << 1;
    }
    void every_list_speaks_its_entry() {
        QFETCH(QString, scene);
        QFETCH(QString, list);
        QFETCH(int, entries);
        Windows w;
        auto check = [&](Form& form) { check_list_heard(form, list, entries); };
        bool opened = false;
        // The two results scenes share one form; only the second changes the list's filter first.
        if (scene == "results" || scene == "results, right") {
            opened = w.open("results", [&](Form& results) {
                if (scene == "results, right") {
                    click(results, "whichq(2)");
                }
                check(results);
            });
        } else if (scene == "progress") {
            opened = w.open("progress", check);
        } else if (scene == "first test") {
            opened = w.open("results", [&](Form& results) {
                // The progress window is modal from results, so the check runs inside the hook
                // once it can be activated.
                w.platform.on_modal = [&](Form& progress) {
                    if (Windows::activate(progress)) {
                        check(progress);
                    }
                };
                click(results, "my_progress");
            });
        } else if (scene.startsWith("report")) {
            // The trailing digit gives the line count, "report 3" giving 3, so only single-digit
            // scenes work; the lines carry line numbers 4, 8 and 12.
            const int lines = scene.back().digitValue();
            QStringList report;
            for (int i = 1; i <= lines; ++i) {
                report << QString("two quizzes.gift:%1: skipped: a matching question").arg(i * 4);
            }
            w.agree_with_fixed_order();
            w.platform.on_modal = [&](Form& form) {
                // opened is set only inside the hook, so the final QVERIFY fails if the report
                // never appeared as a modal.
                opened = Windows::activate(form);
                check(form);
            };
            w.program.bank_report.ask(w.dir.filePath("two quizzes.gift"), "summary", report, 3,
                                      w.program.pick_a_quiz);
        } else {
            w.agree_with_fixed_order();
            // "one quiz" is a single question with no $CATEGORY line; "two quizzes" yields the
            // Shell and Files entries.
            const QByteArray content = scene == "two quizzes"
                                           ? two_quizzes
                                           : QByteArray(
                                                 "::pwd::Which command prints the "
                                                 "working directory? {=pwd ~cd ~ls}\n");
            use_bank_file(w, "quizzes.gift", content);
            Windows::activate(w.program.pick_a_quiz);
            // No open call here, so opened is set by hand once the options form is activated.
            opened = true;
            check(w.program.pick_a_quiz);
        }
        QVERIFY(opened);
    }

    // After a bank file is taken, the focus is on Start the Quiz, and the reader is told so:
    // no entry of the quiz list claims the focus it does not have.
    void focus_and_reader_agree_after_a_bank_is_taken() {
        Windows w;
        w.agree_with_fixed_order();
        PickAQuiz& options = w.program.pick_a_quiz;
        use_bank_file(w, "two-quizzes.gift", two_quizzes);
        QVERIFY(Windows::activate(options));
        // The widget with focus is Command1, and the reader hears it as "Start the Quiz".
        QCOMPARE(Windows::focus_name(options), QString("Command1"));
        QCOMPARE(Hearing::focus().name, QString("Start the Quiz"));
        QAccessibleInterface* quizzes = reader_view(control_of(options, "quiz_list")->widget());
        // One entry for each $CATEGORY in two_quizzes.
        QCOMPARE(quizzes->childCount(), 2);
        for (int i = 0; i < quizzes->childCount(); ++i) {
            QVERIFY(!quizzes->child(i)->state().focused);
        }
        // The first quiz is selected while no entry claims the focus.
        QVERIFY(quizzes->child(0)->state().selected);
    }

    // My Progress says its totals once when it opens, the new ones when another quiz is
    // chosen, and nothing when it gets the focus back from the answer window.
    void my_progress_says_its_totals_once() {
        Hearing hearing;
        Windows w;
        const bool opened = w.open("results", [&](Form& results) {
            w.platform.on_modal = [&](Form& progress) {
                // The hook fires for other modals as well, so only a progress form that can be
                // activated is checked.
                if (progress.name() != "progress" || !Windows::activate(progress)) {
                    return;
                }
                const QString totals = control_of(progress, "totals")->text();
                QStringList said = hearing.said();
                // The totals and the quiz name each appear exactly once in what opening the window
                // said.
                QCOMPARE(said.filter(totals).size(), 1);
                QCOMPARE(said.filter("Quiz #1").size(), 1);
                // Picking quiz 3 gives exactly one line combining the quiz name and both empty
                // totals.
                click(progress, "which_quiz(3)");
                QCOMPARE(hearing.said(),
                         QStringList{"Quiz #3. No tests of this quiz yet. No questions missed."});
                click(progress, "which_quiz(3)");  // the quiz shown: nothing new to say
                QCOMPARE(hearing.said(), QStringList());
                // The answer window comes and goes: only the focused control is read again.
                QVERIFY(Windows::tab_to(progress, "view"));
                Windows::activate(results);
                QVERIFY(Windows::activate(progress));
                QCOMPARE(hearing.said(), QStringList());
                QCOMPARE(Hearing::focus().name, QString("Show the Question"));
            };
            // Called before the click so that only speech from opening My Progress is compared
            // inside the hook.
            hearing.said();
            click(results, "my_progress");
        });
        QVERIFY(opened);
    }

    void check_report_says_its_summary_once() {
        Hearing hearing;
        Windows w;
        const bool opened = w.open("bank report", [&](Form& report) {
            const QStringList said = hearing.said();
            // The summary is said exactly once while the report is shown, and the caption names
            // the checked file.
            QCOMPARE(said.filter("3 questions in 2 quizzes, 1 skipped").size(), 1);
            QCOMPARE(report.caption(), QString("Check of two quizzes.gift"));
        });
        QVERIFY(opened);
    }

    // The mark is read with its state; the review's list speaks the entry under the focus.
    void the_mark_and_the_review_entries_are_read() {
        Windows w;
        const bool opened = w.open("question", [&](Form& quest) {
            Control* mark = control_of(quest, "mark_review");
            QAccessibleInterface* box = reader_view(mark->widget());
            QCOMPARE(box->role(), QAccessible::CheckBox);
            QCOMPARE(box->text(QAccessible::Name), QString("Mark for Review"));
            QVERIFY(!box->state().checked);
            // The click lands 6 pixels from the left edge at mid-height, on the box itself rather
            // than on the caption text.
            QTest::mouseClick(mark->widget(), Qt::LeftButton, {},
                              QPoint(6, mark->widget()->height() / 2));
            QVERIFY(box->state().checked);
            QString spoken;
            w.platform.on_modal = [&](Form& review) {
                QWidget* list = control_of(review, "entries")->widget();
                // The review opens with the focus already on its list, and tab_to must still find
                // it there.
                QCOMPARE(review.window()->focusWidget(), list);
                QVERIFY(Windows::tab_to(review, "entries"));
                QCOMPARE(Hearing::focus().role, QAccessible::ListItem);
                spoken = Hearing::focus().name;
            };
            click(quest, "review");
            // The entry's spoken name carries the question's state, both answered status and mark.
            QCOMPARE(spoken, QString("Question 2: unanswered, marked"));
            // Toggled from away (its access key leaves the focus where it was): its new state
            // is said, as the focus does not say it.
            control_of(quest, "NextButton")->focus();
            // QAbstractButton::click() toggles the box without moving the focus, standing in for
            // the access key.
            mark->as<QAbstractButton>()->click();
            QVERIFY(!box->state().checked);
            QCOMPARE(quest.announcement(), QString("Question 2 no longer marked."));
        });
        QVERIFY(opened);
    }

    void choices_are_named_by_letter_and_answer() {
        Windows w;
        const bool opened = w.open("question", [&](Form& quest) {
            // Each choice is named by its letter, a period, and its answer text.
            const QStringList expected{"A. cat", "B. tac", "C. rev"};
            for (int i = 1; i <= 3; ++i) {
                QCOMPARE(reader_view(control_of(quest, QString("Qchoice(%1)").arg(i))->widget())
                             ->text(QAccessible::Name),
                         expected[i - 1]);
            }
            // Back on question 1, the names follow its answers.
            click(quest, "backbutton");
            // answer_text is indexed from 1, so index 1 belongs to choice A; simplified() matches
            // the whitespace the name is given.
            const QuestionRecord& first = w.program.run.current_question;
            QCOMPARE(
                reader_view(control_of(quest, "Qchoice(1)")->widget())->text(QAccessible::Name),
                "A. " + first.answer_text[1].simplified());
        });
        QVERIFY(opened);
    }

    // An answer of a choice question is one object: its check box, named with the answer.
    // The text beside the box is its caption, not a second object to read.
    void each_answer_is_read_once() {
        Windows w;
        const bool opened = w.open("question", [&](Form& quest) {
            QList<QAccessibleInterface*> objects;
            reachable(reader_view(quest.window()), objects);
            // For each answer, collect every object whose said name ends with it or whose
            // description mentions it.
            for (const QString answer : {"cat", "tac", "rev"}) {
                QStringList naming;
                for (QAccessibleInterface* object : objects) {
                    const QString said = said_name(object);
                    if (said.endsWith(QLatin1Char(' ') + answer) ||
                        object->text(QAccessible::Description).contains(answer)) {
                        naming << object->object()->objectName();
                    }
                }
                // Exactly one such object may exist, and it must be the check box.
                QCOMPARE(naming.size(), 1);
                QCOMPARE(reader_view(control_of(quest, naming[0])->widget())->role(),
                         QAccessible::CheckBox);
            }
        });
        QVERIFY(opened);
    }

    void what_appears_is_announced() {
        Windows w;
        Program& p = w.program;
        w.agree_with_fixed_order();
        // bank[1] is the question the test calls first; it is rewritten before the quiz starts.
        QuestionRecord& first = p.bank[1];
        first.question_type = "single_answer";
        first.question_text = "Which command lists files?";
        // Index 0 is unused, and only slots 1 and 2 hold answers, so the announcement lists A and
        // B only.
        first.answer_text = {"", "ls", "cat", "", "", "", ""};
        first.is_correct = {0, 1, 0, 0, 0, 0, 0};
        // The line break in the explanation comes out as a single space in the answer window's
        // description.
        first.explanation = "ls lists\r\nthe directory.";
        click(p.pick_a_quiz, "Command1");
        QCOMPARE(p.quest.announcement(),
                 QString("Question 1. Which command lists files? A. ls. B. cat. Please Select the "
                         "correct answer(s)."));
        QString description;
        w.platform.on_modal = [&](Form& answer) {
            description = reader_view(answer.window())->text(QAccessible::Description);
        };
        // Going on with nothing chosen marks the question wrong, and the answer window's
        // description gives the right answer with the explanation.
        click(p.quest, "NextButton");
        QCOMPARE(description, QString("Incorrect. The correct answer(s): A. ls. ls lists the "
                                      "directory."));
        click(p.quest, "quitquiz");
        // The score is read back with the run's test length as the total number of questions.
        QCOMPARE(p.finalscore.announcement(),
                 QString("Take this test until you get 100%. Total Right: 0. Total Questions: "
                         "%1. Your Score: 0%. A test that was quit does not count in your best.")
                     .arg(p.run.test_length));
    }

    void read_only_texts_are_read_whole() {
        Windows w;
        // The welcome form is read without being opened; its licence text is exposed whole as the
        // description.
        QAccessibleInterface* licence =
            reader_view(control_of(w.program.welcome, "test_description")->widget());
        QVERIFY(licence->text(QAccessible::Description).startsWith("END-USER LICENSE AGREEMENT."));
        QVERIFY(
            licence->text(QAccessible::Description)
                .endsWith(
                    "Pressing the agree button on this screen means that you accept these terms."));
        // A one-line box is one run of text to the end: a reader that splits it by runs
        // reads all of it.
        QAccessibleTextInterface* name =
            reader_view(control_of(w.program.welcome, "test_name")->widget())->textInterface();
        int start = -1;
        int end = -1;
        // attributes() at the last character reports the run it belongs to in start and end;
        // comparing that span with the whole title proves the run begins at 0.
        name->attributes(name->characterCount() - 1, &start, &end);
        QCOMPARE(name->text(start, end), w.program.info.test_title);
    }

    void minutes_spinner_reports_the_minutes_shown() {
        Windows w;
        const bool opened = w.open("options", [&](Form& options) {
            QAccessibleInterface* spinner = reader_view(control_of(options, "VScroll1")->widget());
            QCOMPARE(spinner->role(), QAccessible::SpinBox);
            // The spinner's accessible value must be the minutes shown: 30 at first.
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 30.0);
            click(options, "Command2");  // "Simulator Mode": the box shows 60
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 60.0);
            control_of(options, "VScroll1")->focus();
            Windows::press(options, Qt::Key_Up);  // one minute more than its own position
            // The visible minutes box and the spinner's value must agree after the key press.
            QCOMPARE(control_of(options, "timeamount")->text(), QString("31"));
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 31.0);
        });
        QVERIFY(opened);
    }
};

// The .moc include after it supplies the meta-object code for TestReader, as the class is declared
// in this .cpp file.
QTEST_MAIN(TestReader)
#include "test_reader.moc"
