#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QSet>
#include <QtTest>

#include "forms/access.h"
#include "windows.h"

namespace {

QAccessibleInterface* reader_view(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// What a screen reader says to name an object: the captions tied to it, then its own name.
QString said_name(QAccessibleInterface* object) {
    QStringList said;
    for (const auto& [caption, relation] : object->relations(QAccessible::Label)) {
        said << caption->text(QAccessible::Name);
    }
    return (said << object->text(QAccessible::Name)).join(QLatin1Char(' ')).simplified();
}

// Every object a screen reader can reach in the window, frames opened, lists and text boxes
// taken as one object each.
void reachable(QAccessibleInterface* parent, QList<QAccessibleInterface*>& found) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || child->state().invisible) {
            continue;
        }
        found << child;
        if (child->role() == QAccessible::Grouping) {
            reachable(child, found);
        }
    }
}

}  // namespace

class TestReader : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void every_window_reads_as_it_shows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        const int window = QAccessible::Window;
        const int dialog = QAccessible::Dialog;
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
    }
    void every_window_reads_as_it_shows() {
        QFETCH(QString, window);
        QFETCH(int, role);
        Windows w;
        const bool opened = w.open(window, [&](Form& form) {
            QAccessibleInterface* view = reader_view(form.window());
            QCOMPARE(int(view->role()), role);
            QCOMPARE(view->text(QAccessible::Name), form.caption());
            QList<QAccessibleInterface*> objects;
            reachable(view, objects);
            QSet<QString> names;
            for (QAccessibleInterface* object : objects) {
                const QString what = object->object()->objectName();
                QVERIFY2(!is_decoration(static_cast<QWidget*>(object->object())), qPrintable(what));
                QVERIFY2(object->role() != QAccessible::NoRole, qPrintable(what));
                QVERIFY2(!object->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
                const QString said = said_name(object);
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

    // The mark is read with its state; the review's list speaks the entry under the focus.
    void the_mark_and_the_review_entries_are_read() {
        Windows w;
        const bool opened = w.open("question", [&](Form& quest) {
            Control* mark = control_of(quest, "mark_review");
            QAccessibleInterface* box = reader_view(mark->widget());
            QCOMPARE(box->role(), QAccessible::CheckBox);
            QCOMPARE(box->text(QAccessible::Name), QString("Mark for Review"));
            QVERIFY(!box->state().checked);
            QTest::mouseClick(mark->widget(), Qt::LeftButton, {},
                              QPoint(6, mark->widget()->height() / 2));
            QVERIFY(box->state().checked);
            QString spoken;
            w.platform.on_modal = [&](Form& review) {
                QWidget* list = control_of(review, "entries")->widget();
                QCOMPARE(review.window()->focusWidget(), list);
                QAccessibleInterface* entries = reader_view(list);
                QAccessibleInterface* focused = entries->focusChild();
                QVERIFY(focused);
                spoken = focused->text(QAccessible::Name);
            };
            click(quest, "review");
            QCOMPARE(spoken, QString("Question 2: unanswered, marked"));
        });
        QVERIFY(opened);
    }

    void choices_are_named_by_letter_and_answer() {
        Windows w;
        const bool opened = w.open("question", [&](Form& quest) {
            const QStringList expected{"A. cat", "B. tac", "C. rev"};
            for (int i = 1; i <= 3; ++i) {
                QCOMPARE(reader_view(control_of(quest, QString("Qchoice(%1)").arg(i))->widget())
                             ->text(QAccessible::Name),
                         expected[i - 1]);
            }
            // Back on question 1, the names follow its answers.
            click(quest, "backbutton");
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
            for (const QString answer : {"cat", "tac", "rev"}) {
                QStringList naming;
                for (QAccessibleInterface* object : objects) {
                    const QString said = said_name(object);
                    if (said.endsWith(QLatin1Char(' ') + answer) ||
                        object->text(QAccessible::Description).contains(answer)) {
                        naming << object->object()->objectName();
                    }
                }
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
        QuestionRecord& first = p.bank[1];
        first.question_type = "single_answer";
        first.question_text = "Which command lists files?";
        first.answer_text = {"", "ls", "cat", "", "", "", ""};
        first.is_correct = {0, 1, 0, 0, 0, 0, 0};
        first.explanation = "ls lists\r\nthe directory.";
        click(p.pick_a_quiz, "Command1");
        QCOMPARE(p.quest.announcement(),
                 QString("Question 1. Which command lists files? A. ls. B. cat. Please Select the "
                         "correct answer(s)."));
        QString description;
        w.platform.on_modal = [&](Form& answer) {
            description = reader_view(answer.window())->text(QAccessible::Description);
        };
        click(p.quest, "NextButton");
        QCOMPARE(description, QString("Incorrect. The correct answer(s): A. ls. ls lists the "
                                      "directory."));
        click(p.quest, "quitquiz");
        QCOMPARE(p.finalscore.announcement(),
                 QString("Take this test until you get 100%. Total Right: 0. Total Questions: "
                         "%1. Your Score: 0%. This was your first attempt at this quiz.")
                     .arg(p.run.test_length));
    }

    void read_only_texts_are_read_whole() {
        Windows w;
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
        name->attributes(name->characterCount() - 1, &start, &end);
        QCOMPARE(name->text(start, end), w.program.info.test_title);
    }

    void minutes_spinner_reports_the_minutes_shown() {
        Windows w;
        const bool opened = w.open("options", [&](Form& options) {
            QAccessibleInterface* spinner = reader_view(control_of(options, "VScroll1")->widget());
            QCOMPARE(spinner->role(), QAccessible::SpinBox);
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 30.0);
            click(options, "Command2");  // "Simulator Mode": the box shows 60
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 60.0);
            control_of(options, "VScroll1")->focus();
            Windows::press(options, Qt::Key_Up);  // one minute more than its own position
            QCOMPARE(control_of(options, "timeamount")->text(), QString("31"));
            QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 31.0);
        });
        QVERIFY(opened);
    }
};

QTEST_MAIN(TestReader)
#include "test_reader.moc"
