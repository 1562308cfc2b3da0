/*
 * Tests the check report that is shown modally before a bank file is used. Through the scripted
 * platform's on_modal hook, each test inspects the report while it is open, leaves it one way, and
 * then checks what ask returned and what stays on screen. The first test is table-driven: each row
 * gives the count of usable questions, an Action that act replays, and whether that counts as
 * choosing the bank. The second test opens the report three times with different files and lines
 * and checks the heading, summary, list entries, announcement and what accessibility reads out.
 */
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "forms/access.h"
#include "running_test.h"

namespace {

// Each way a learner can leave the report. A data row names one, and act performs it on the open
// form.
enum class Action {
    click_use,
    return_key,
    return_in_list,
    click_back,
    escape_in_list,
    close_box,
    alt_u,
    alt_b
};

// Keys go to whichever widget of the report window holds focus. So return_key tests the focus the
// window opens with, while the list cases move focus into "report" first. The QVERIFY in the Alt
// branch only returns from act; the failure is still recorded for the test.
void act(Form& report, Action action) {
    auto key = [&](int k) { QTest::keyClick(report.window()->focusWidget(), Qt::Key(k)); };
    switch (action) {
        case Action::click_use:
            click(report, "use_bank");
            break;
        case Action::return_key:
            key(Qt::Key_Return);
            break;
        case Action::return_in_list:
            control_of(report, "report")->focus();
            key(Qt::Key_Return);
            break;
        case Action::click_back:
            click(report, "go_back");
            break;
        case Action::escape_in_list:
            control_of(report, "report")->focus();
            key(Qt::Key_Escape);
            break;
        case Action::close_box:
            // Leaves through the window itself, pressing neither button, so the result comes from
            // however the report treats a plain close.
            report.window()->close();
            break;
        case Action::alt_u:
        case Action::alt_b:
            // Access keys belong to the active window.
            report.window()->activateWindow();
            // Alt+U and Alt+B only reach their buttons once the window is active, so the wait must
            // pass before the key is sent.
            QVERIFY(QTest::qWaitForWindowActive(report.window()));
            QTest::keyClick(report.window()->focusWidget(),
                            action == Action::alt_u ? Qt::Key_U : Qt::Key_B, Qt::AltModifier);
            break;
    }
}

// A single report line for the first test, whose checks never look at the list's text.
const QStringList some_lines{QStringLiteral("b.gift:3: skipped: an essay question")};

}  // namespace

// Lets addColumn<Action> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Action)

class TestBankReport : public QObject {
    Q_OBJECT
  private slots:
    // Deletes the objects queued with deleteLater, so forms released by one test function are gone
    // before the next one starts.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // With 2 usable questions, Use, both Returns and Alt+U choose the bank, and every other way
    // out does not. With 0 usable, Use is disabled and go_back takes the default, so Return
    // answers false too.
    void the_learner_goes_on_or_goes_back_data() {
        QTest::addColumn<int>("usable");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Use clicked") << 2 << Action::click_use << true;
        QTest::newRow("Return where the window opens") << 2 << Action::return_key << true;
        QTest::newRow("Return in the list") << 2 << Action::return_in_list << true;
        QTest::newRow("Go Back clicked") << 2 << Action::click_back << false;
        QTest::newRow("Escape in the list") << 2 << Action::escape_in_list << false;
        QTest::newRow("close box") << 2 << Action::close_box << false;
        QTest::newRow("Alt+U") << 2 << Action::alt_u << true;
        QTest::newRow("Alt+B") << 2 << Action::alt_b << false;
        QTest::newRow("none usable: Return goes back") << 0 << Action::return_key << false;
        QTest::newRow("none usable: Return in the list") << 0 << Action::return_in_list << false;
        QTest::newRow("none usable: close box") << 0 << Action::close_box << false;
    }
    void the_learner_goes_on_or_goes_back() {
        QFETCH(int, usable);
        QFETCH(Action, action);
        QFETCH(bool, chosen);
        RunningTest t;
        Form& options = t.program.pick_a_quiz;
        bool ran = false;
        // Runs while ask holds the report open. A failed check here leaves only the lambda, which
        // is why ran is set first and checked after ask.
        t.platform.on_modal = [&](Form& report) {
            ran = true;
            QCOMPARE(report.caption(), QString("Check of b.gift"));
            QWidget* use = control_of(report, "use_bank")->widget();
            QCOMPARE(use->isEnabled(), usable > 0);
            // The focus starts on the default button, visibly marked.
            QWidget* focus = report.window()->focusWidget();
            // The default button is use_bank only when something is usable. The focus mark's
            // rectangle, in window coordinates, must cover the focused widget.
            QCOMPARE(focus->objectName(), QString(usable > 0 ? "use_bank" : "go_back"));
            QVERIFY(report.window()->focus_mark()->marked_rect().contains(
                QRect(focus->mapTo(report.window(), QPoint(0, 0)), focus->size())));
            act(report, action);
            // An access key presses its button as a click would look, a moment later.
            QTRY_VERIFY(!report.is_loaded() || !report.window()->isVisible());
        };
        // Returns whether the learner chose to use the bank, asked over the options form.
        const bool answer = t.program.bank_report.ask(
            QStringLiteral("/tmp/b.gift"), QStringLiteral("summary"), some_lines, usable, options);
        QVERIFY(ran);
        QCOMPARE(answer, chosen);
        QVERIFY(!t.program.bank_report.is_loaded());
        // The options screen is still there to go on from.
        QVERIFY(options.visible());
        // Handles events queued by closing the report before checking that the program has not
        // ended, so a posted end would also be caught.
        QCoreApplication::processEvents();
        QVERIFY(!t.platform.ended);
    }

    void the_report_shows_what_the_check_found() {
        RunningTest t;
        // The name is 8 copies of a 29-character phrase plus ".gift", 237 characters in all, far
        // wider than the heading. The reason is 320 characters of "why " followed by "at the end".
        const QString long_name = QString("questions of the autumn term ").repeated(8) + ".gift";
        const QString long_path = "/srv/banks/" + long_name;
        const QString reason = QString("why ").repeated(80) + "at the end";
        const QString long_line = long_path + ":4711: skipped: " + reason;
        // Each call installs its own check as the hook and opens the report with the same summary
        // over the options screen.
        auto ask = [&](const QString& file, const QStringList& lines, int usable,
                       const std::function<void(Form&)>& check) {
            t.platform.on_modal = check;
            t.program.bank_report.ask(file, QStringLiteral("4 questions in 1 quiz, 1 skipped"),
                                      lines, usable, t.program.pick_a_quiz);
        };
        // Reads the report list's rows as plain text, top to bottom.
        auto entries = [](Form& report) {
            QStringList shown;
            auto* list = control_of(report, "report")->as<QListWidget>();
            for (int i = 0; i < list->count(); ++i) {
                shown << list->item(i)->text();
            }
            return shown;
        };

        // A file with no lines and 4 usable questions shows a single reassuring row, and its
        // tooltip gives the full path.
        ask("/srv/banks/b.gift", {}, 4, [&](Form& report) {
            QCOMPARE(control_of(report, "file_name")->text(), QString("b.gift"));
            QCOMPARE(control_of(report, "file_name")->widget()->toolTip(),
                     QString("/srv/banks/b.gift"));
            QCOMPARE(control_of(report, "summary")->text(),
                     QString("4 questions in 1 quiz, 1 skipped"));
            QVERIFY(control_of(report, "summary")->widget()->font().bold());
            QCOMPARE(entries(report), QStringList{"Every question can be used."});
            // The title names the file; the window says the rest once.
            QCOMPARE(report.caption(), QString("Check of b.gift"));
            QCOMPARE(report.announcement(), QString("4 questions in 1 quiz, 1 skipped. "
                                                    "Take tests from the 4 questions that can "
                                                    "be used, or go back."));
        });
        // Both lines begin with the full path; the report is expected to show the path once, in
        // the heading, and drop it from each row.
        const QStringList report_lines{long_path + ":3: skipped: an essay question", long_line};
        ask(long_path, report_lines, 4, [&](Form& report) {
            // The heading keeps both ends of a long name and is read whole.
            QLabel* heading = control_of(report, "file_name")->as<QLabel>();
            QVERIFY(heading->text().startsWith("questions of the autumn"));
            QVERIFY(heading->text().endsWith("term .gift"));
            // Both ends of the name stay visible while the text fits the label's width, so any cut
            // falls in the middle. The accessible name and description still give the whole name
            // and path.
            QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) < heading->width());
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(heading);
            QCOMPARE(read->text(QAccessible::Name), long_name);
            QCOMPARE(read->text(QAccessible::Description), "/srv/banks/" + long_name);
            // The path once, in the heading; each line from its number on, the long one
            // wrapped within the list so that its reason is seen to the end.
            const QString entry = "4711: skipped: " + reason;
            QCOMPARE(entries(report), (QStringList{"3: skipped: an essay question", entry}));
            auto* list = control_of(report, "report")->as<QListWidget>();
            QAccessibleInterface* read_list = QAccessible::queryAccessibleInterface(list);
            QCOMPARE(read_list->text(QAccessible::Name), QString("Check report"));
            QCOMPARE(read_list->childCount(), 2);
            QCOMPARE(read_list->child(1)->text(QAccessible::Name), entry);
            // No horizontal scrolling. The long row must wrap to at least three lines of the
            // list's font and end inside the viewport.
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
            const QRect shown = list->visualItemRect(list->item(1));
            QVERIFY(shown.height() >= 3 * list->fontMetrics().height());
            QVERIFY(shown.right() <= list->viewport()->width());
        });
        // With 0 usable questions, the verdict sends the learner back, and the empty list says
        // why.
        ask("/srv/banks/empty.gift", {}, 0, [&](Form& report) {
            QCOMPARE(control_of(report, "verdict")->text(),
                     QString("None of its questions can be used: go back and choose another "
                             "file."));
            QCOMPARE(entries(report), QStringList{"The file holds no questions."});
        });
    }
};

// Generates main for this test class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestBankReport)
#include "test_bank_report.moc"
