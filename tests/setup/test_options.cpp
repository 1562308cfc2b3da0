/*
 * Tests the options screen reached from the welcome screen: its check boxes, the minutes box and
 * its scroll-bar spinner, the two presets, saving and loading settings, and what the start button,
 * Command1, puts into program.options and program.run. Most tests run a Program over a
 * ScriptedPlatform whose settings map, list of written keys, messages and clock they set
 * beforehand and read afterwards. Two tests instead use QtPlatform over an INI file in a temporary
 * directory, to cover the store on disk. Controls are found by name, and check_boxes fixes the
 * order of every QList<int> of box values that checks returns or a test expects.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

namespace {

// The options screen's check boxes, in the order of the presets table.
const QStringList check_boxes = {"timeron",          "answer_when_wrong", "answer_when_right",
                                 "random_questions", "random_answers",    "backb",
                                 "scoregraph"};
// Box values shown when nothing is saved, in check_boxes order: timeron 0, answer_when_wrong 1,
// answer_when_right 0, and the other four 1.
const QList<int> design_checks = {0, 1, 0, 1, 1, 1, 1};

// Starts the program and agrees, which brings up the options screen.
PickAQuiz& open_options(Program& program) {
    // Clicking Start_Quiz on the welcome screen is what shows the options screen, so every test
    // goes through it first.
    program.start();
    click(program.welcome, "Start_Quiz");
    return program.pick_a_quiz;
}

// Collects each box's value in check_boxes order, ready to compare with a table row.
QList<int> checks(Form& options) {
    QList<int> values;
    for (const QString& name : check_boxes) {
        values << control_of(options, name)->value();
    }
    return values;
}

// Returns 0 when no quiz button is set, its number when exactly one is, and -1 for more than one.
// With 1 and 3 set, the loop gives 1 and then -1, and -1 stays.
int selected_quiz(Form& options) {
    int selected = 0;
    for (int q = 1; q <= 4; ++q) {
        if (control_of(options, QStringLiteral("which_quiz(%1)").arg(q))->value() == 1) {
            selected = selected == 0 ? q : -1;  // -1: more than one selected
        }
    }
    return selected;
}

QString minutes(Form& options) {
    return control_of(options, "timeamount")->text();
}

// The minutes spinner is a scroll bar that runs opposite to the minutes. The box shows 200 minus
// the bar's value, so the design value 170 shows 30.
QScrollBar* spinner(Form& options) {
    return control_of(options, "VScroll1")->as<QScrollBar>();
}

// "visible", "hidden", or "mixed" when the three timer controls disagree.
QString timer_controls(Form& options) {
    // Counts how many of the box, its label and the spinner are visible, so that one control shown
    // alone is reported as mixed.
    int shown = 0;
    for (const char* name : {"timeamount", "timeamountlabel", "VScroll1"}) {
        shown += control_of(options, name)->visible() ? 1 : 0;
    }
    return shown == 3 ? "visible" : shown == 0 ? "hidden" : "mixed";
}

// Replaces the box's text by keystrokes, as a user would, so the box handles the edit through its
// usual key path rather than through setText.
void type_minutes(Form& options, const QString& text) {
    auto* edit = control_of(options, "timeamount")->as<QLineEdit>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Splits each pair at its first '=' only, so values keep their leading blanks and any words, as in
// " 1" or "12 min".
QMap<QString, QString> store_of(const QStringList& pairs) {
    QMap<QString, QString> store;
    for (const QString& pair : pairs) {
        const qsizetype at = pair.indexOf(u'=');
        store[pair.left(at)] = pair.mid(at + 1);
    }
    return store;
}

}  // namespace

class TestOptionsScreen : public QObject {
    Q_OBJECT
  private slots:
    // Qt's test mode moves standard locations away from the user's own, so no test reads or writes
    // a real user's files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // --- The options screen and its saved settings ---

    void a_user_who_never_saved_sees_the_design_state() {
        // An empty store must give quiz 1, the design boxes, 30 minutes with the timer controls
        // hidden, and the spinner at 170.
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(options.caption(), QStringLiteral("Start the QUIZ"));
        QCOMPARE(selected_quiz(options), 1);
        QCOMPARE(checks(options), design_checks);
        QCOMPARE(minutes(options), QStringLiteral("30"));
        QCOMPARE(timer_controls(options), QStringLiteral("hidden"));
        QCOMPARE(spinner(options)->value(), 170);
        // Nothing stored: the answer-window flags read 0 although "Wrong" is ticked.
        QCOMPARE(int(program.options.show_answer_when_wrong), 0);
        QCOMPARE(int(program.options.show_answer_when_right), 0);
        // Opening the screen writes nothing to the store.
        QVERIFY(platform.settings.isEmpty());
    }

    // Hiding the timer controls keeps whatever was typed, so 45 survives being switched off and on
    // again.
    void timed_test_shows_and_hides_the_minutes() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        QCOMPARE(control_of(options, "timeron")->value(), 1);
        QCOMPARE(timer_controls(options), QStringLiteral("visible"));
        QCOMPARE(minutes(options), QStringLiteral("30"));
        type_minutes(options, "45");
        click(options, "timeron");
        QCOMPARE(timer_controls(options), QStringLiteral("hidden"));
        QCOMPARE(minutes(options), QStringLiteral("45"));
        click(options, "timeron");
        QCOMPARE(timer_controls(options), QStringLiteral("visible"));
        QCOMPARE(minutes(options), QStringLiteral("45"));
    }

    // The up arrow lowers the bar's value, which raises the minutes: 170 becomes 169, shown as 31.
    // The down arrow gives 171, shown as 29.
    void spinner_steps_one_minute_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up arrow") << int(QAbstractSlider::SliderSingleStepSub) << "31";
        QTest::newRow("down arrow") << int(QAbstractSlider::SliderSingleStepAdd) << "29";
    }
    void spinner_steps_one_minute() {
        QFETCH(int, action);
        QFETCH(QString, shown);
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        spinner(options)->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(minutes(options), shown);
    }

    // Value 1 shows 199 and value 198 shows 2. Two further steps past either end stop at 200 and
    // at 1 minutes.
    void spinner_stays_within_1_to_200_minutes() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        QScrollBar* bar = spinner(options);
        bar->setValue(1);
        QCOMPARE(minutes(options), QStringLiteral("199"));
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(minutes(options), QStringLiteral("200"));
        bar->setValue(198);
        QCOMPARE(minutes(options), QStringLiteral("2"));
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(minutes(options), QStringLiteral("1"));
    }

    // The Simulator preset writes 60 into the box but leaves the bar at 170. The next up step
    // therefore shows 31, worked out from the bar rather than from the box.
    void spinner_does_not_follow_the_minutes_box() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "Command2");
        QCOMPARE(minutes(options), QStringLiteral("60"));
        spinner(options)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(minutes(options), QStringLiteral("31"));
    }

    // The values each preset button sets, with the minutes it writes. Only the first box, timeron,
    // differs in how it shows the timer controls.
    void presets_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("values");  // in the order of check_boxes
        QTest::newRow("Simulator Mode") << "Command2"
                                        << "60" << QList<int>{1, 0, 0, 1, 1, 1, 0};
        QTest::newRow("Default (Learning) Mode") << "restore_defaults"
                                                 << "30" << QList<int>{0, 1, 0, 1, 1, 1, 1};
    }
    void presets() {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(QList<int>, values);
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        // Start from the opposite of every preset value, so that each one has to be set.
        click(options, "which_quiz(3)");
        for (qsizetype i = 0; i < check_boxes.size(); ++i) {
            control_of(options, check_boxes[i])->set_value(1 - values[i]);
        }
        type_minutes(options, "7");
        spinner(options)->setValue(100);

        // A preset sets every box and the minutes, and shows or hides the timer with timeron. It
        // leaves the chosen quiz and the bar's value untouched and saves nothing.
        click(options, button);
        QCOMPARE(checks(options), values);
        QCOMPARE(minutes(options), shown);
        QCOMPARE(timer_controls(options), QString(values[0] == 1 ? "visible" : "hidden"));
        QCOMPARE(selected_quiz(options), 3);
        QCOMPARE(spinner(options)->value(), 100);
        QVERIFY(platform.settings.isEmpty());  // a preset is not saved
    }

    // The first block saves, and a second Program over a copy of its store plays the next run.
    void saved_options_come_back_but_not_the_quiz() {
        QMap<QString, QString> store;
        {
            ScriptedPlatform platform;
            Program program(platform);
            PickAQuiz& options = open_options(program);
            click(options, "which_quiz(3)");
            click(options, "timeron");
            spinner(options)->setValue(100);
            type_minutes(options, "45");
            click(options, "random_questions");
            click(options, "answer_when_right");
            click(options, "scoregraph");
            click(options, "savesettings");
            // Copies the map out before the first platform is destroyed at the end of the block.
            store = platform.settings;
        }
        ScriptedPlatform platform;
        platform.settings = store;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        // The quiz selection is not restored, and neither is the bar. The boxes come back as
        // {1,1,1,0,1,1,0}: timeron, answer_when_right and random_questions were clicked against
        // the design state, and scoregraph was clicked off.
        QCOMPARE(selected_quiz(options), 1);
        QCOMPARE(checks(options), QList<int>({1, 1, 1, 0, 1, 1, 0}));
        QCOMPARE(minutes(options), QStringLiteral("45"));
        QCOMPARE(timer_controls(options), QStringLiteral("visible"));
        QCOMPARE(spinner(options)->value(), 170);
        QCOMPARE(int(program.options.show_answer_when_wrong), 1);
        QCOMPARE(int(program.options.show_answer_when_right), 1);
    }

    // Stored values carry a leading blank, as the program writes them. Only the marker text
    // exactly "saved" applies the store, so "Saved" and "saved " leave the design state. Once it
    // applies, a missing box key reads as 0 and missing minutes show "0". The minutes box takes
    // "7.5" as written but shows only the number of "12 min".
    void stored_options_at_load_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("values");  // in the order of check_boxes
        const QStringList opposite = {
            "answerwhenwrong= 0", "answerwhenright= 1",  "timedtest= 1",   "timedminutes= 45",
            "randomanswers1= 0",  "randomquestions1= 0", "scoregraph1= 0", "backb= 0"};
        QTest::newRow("marker spelt Saved is ignored")
            << (QStringList{"savesettings=Saved"} + opposite) << "30" << design_checks;
        QTest::newRow("marker with a blank is ignored")
            << (QStringList{"savesettings=saved "} + opposite) << "30" << design_checks;
        QTest::newRow("marker saved applies every key")
            << (QStringList{"savesettings=saved"} + opposite) << "45"
            << QList<int>{1, 0, 1, 0, 0, 0, 0};
        QTest::newRow("marker alone leaves every box unticked")
            << QStringList{"savesettings=saved"} << "0" << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("no scoregraph1") << QStringList{"savesettings=saved",  "answerwhenwrong= 1",
                                                       "answerwhenright= 1",  "timedtest= 1",
                                                       "timedminutes= 45",    "randomanswers1= 1",
                                                       "randomquestions1= 1", "backb= 1"}
                                        << "45" << QList<int>{1, 1, 1, 1, 1, 1, 0};
        QTest::newRow("no timedminutes") << QStringList{"savesettings=saved", "timedtest= 1"} << "0"
                                         << QList<int>{1, 0, 0, 0, 0, 0, 0};
        QTest::newRow("fractional minutes")
            << QStringList{"savesettings=saved", "timedminutes= 7.5"} << "7.5"
            << QList<int>{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("minutes with words")
            << QStringList{"savesettings=saved", "timedminutes=12 min"} << "12"
            << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }
    // Besides the rows' expectations, the quiz is always 1 and the store must equal what was put
    // in.
    void stored_options_at_load() {
        QFETCH(QStringList, stored);
        QFETCH(QString, shown);
        QFETCH(QList<int>, values);
        ScriptedPlatform platform;
        platform.settings = store_of(stored);
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(checks(options), values);
        QCOMPARE(minutes(options), shown);
        QCOMPARE(timer_controls(options), QString(values[0] == 1 ? "visible" : "hidden"));
        QCOMPARE(selected_quiz(options), 1);
        QCOMPARE(platform.settings, store_of(stored));  // loading writes nothing
    }

    // A stored box value ticks its box only when it rounds to 1, with halves going to the even
    // neighbour. So 0.6 and 1.4 tick, while 0.5 gives 0, 1.5 gives 2, and -1 and "abc" give 0.
    void stored_check_values_tick_when_they_round_to_1_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        QTest::newRow("blank and 1") << " 1" << 1;
        QTest::newRow("1.4") << "1.4" << 1;
        QTest::newRow("0.6") << "0.6" << 1;
        QTest::newRow("blank and 2") << " 2" << 0;
        QTest::newRow("0.5 rounds to even 0") << "0.5" << 0;
        QTest::newRow("1.5 rounds to even 2") << "1.5" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("abc") << "abc" << 0;
    }
    // The same text goes into all seven box keys, and the two answer-window flags must follow it
    // as the boxes do.
    void stored_check_values_tick_when_they_round_to_1() {
        QFETCH(QString, stored);
        QFETCH(int, value);
        ScriptedPlatform platform;
        platform.settings["savesettings"] = "saved";
        for (const char* key : {"timedtest", "answerwhenwrong", "answerwhenright",
                                "randomquestions1", "randomanswers1", "backb", "scoregraph1"}) {
            platform.settings[key] = stored;
        }
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(checks(options), QList<int>(check_boxes.size(), value));
        QCOMPARE(int(program.options.show_answer_when_wrong), value);
        QCOMPARE(int(program.options.show_answer_when_right), value);
    }

    // The two answer-window flags are read from the store even without the marker, though the
    // boxes stay as designed.
    void answer_window_flags_come_from_the_store_without_the_marker() {
        ScriptedPlatform platform;
        platform.settings["answerwhenwrong"] = " 0";
        platform.settings["answerwhenright"] = " 1";
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(checks(options), design_checks);  // the boxes keep their design state
        QCOMPARE(int(program.options.show_answer_when_wrong), 0);
        QCOMPARE(int(program.options.show_answer_when_right), 1);
    }

    // The minutes are stored with a leading blank and no trailing one. Text that is not a number,
    // and empty text, are stored as " 0".
    void save_settings_writes_the_nine_keys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("45") << "45"
                            << " 45";
        QTest::newRow("blanks around") << " 45 "
                                       << " 45";
        QTest::newRow("fraction") << "7.5"
                                  << " 7.5";
        QTest::newRow("not a number") << "abc"
                                      << " 0";
        QTest::newRow("empty") << ""
                               << " 0";
    }
    // Saving writes the marker first and then eight values in a fixed order, each " 1" or " 0"
    // with a leading blank. The box values here are the design state with timeron ticked. Saving
    // shows no message, keeps the screen, and leaves the box text as typed.
    void save_settings_writes_the_nine_keys() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        type_minutes(options, typed);
        click(options, "savesettings");

        const QMap<QString, QString> expected{
            {"savesettings", "saved"},  {"answerwhenwrong", " 1"}, {"answerwhenright", " 0"},
            {"timedtest", " 1"},        {"timedminutes", stored},  {"randomanswers1", " 1"},
            {"randomquestions1", " 1"}, {"scoregraph1", " 1"},     {"backb", " 1"}};
        QCOMPARE(platform.settings, expected);
        QCOMPARE(platform.written,
                 QStringList({"savesettings", "answerwhenwrong", "answerwhenright", "timedtest",
                              "timedminutes", "randomanswers1", "randomquestions1", "scoregraph1",
                              "backb"}));
        QVERIFY(platform.messages.empty());
        QVERIFY(options.visible());
        QCOMPARE(minutes(options), typed);
    }

    void the_settings_store_keeps_texts_and_other_keys() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("veltrixtest.ini"));
        {
            // write_settings reports success. Each block ends its store before the next opens the
            // same file, as separate runs would.
            QtPlatform store(file);
            QVERIFY(store.write_settings({{"timedtest", " 1"}, {"savesettings", "saved"}}));
        }
        {
            QtPlatform again(file);  // as the next run of the program
            const QMap<QString, QString> stored = again.read_settings().values;
            QCOMPARE(stored.value("timedtest"), QStringLiteral(" 1"));
            QCOMPARE(stored.value("savesettings"), QStringLiteral("saved"));
            QVERIFY(!stored.contains("backb"));
        }
        // Two stores open on the same file: neither save loses the other's keys.
        QtPlatform first(file);
        QtPlatform second(file);
        QVERIFY(first.write_settings({{"backb", " 0"}}));
        QVERIFY(second.write_settings({{"scoregraph1", " 1"}}));
        QVERIFY(first.write_settings({{"timedminutes", " 45"}}));
        const QMap<QString, QString> stored = QtPlatform(file).read_settings().values;
        QCOMPARE(stored.value("timedtest"), QStringLiteral(" 1"));
        QCOMPARE(stored.value("savesettings"), QStringLiteral("saved"));
        QCOMPARE(stored.value("backb"), QStringLiteral(" 0"));
        QCOMPARE(stored.value("scoregraph1"), QStringLiteral(" 1"));
        QCOMPARE(stored.value("timedminutes"), QStringLiteral(" 45"));
        // The keys live in section "stuff", where every earlier version of the program looks.
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("stuff/timedminutes").toString(), QStringLiteral(" 45"));
        QCOMPARE(raw.status(), QSettings::NoError);
    }

    // The INI round trip: timeron ticked and backb unticked on top of the design state give
    // {1,1,0,1,1,0,1} in the next run.
    void saved_options_survive_the_real_store() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("veltrixtest.ini"));
        {
            QtPlatform platform(file);
            Program program(platform);
            PickAQuiz& options = open_options(program);
            click(options, "timeron");
            type_minutes(options, "45");
            click(options, "backb");
            click(options, "savesettings");
        }
        QtPlatform platform(file);
        QCOMPARE(platform.read_settings().values.value("timedminutes"), QStringLiteral(" 45"));
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(checks(options), QList<int>({1, 1, 0, 1, 1, 0, 1}));
        QCOMPARE(minutes(options), QStringLiteral("45"));
    }

    // --- Starting the test ---

    void time_limit_from_the_minutes_box_data() {
        // Blanks and trailing words are ignored, so "4 5" reads as 45. Halves round to even,
        // giving 2.5 → 2 and 3.5 → 4. Anything below 1, including text with no number, becomes 1,
        // and anything above 32767 is cut to 32767.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::newRow("45") << "45" << 45;
        QTest::newRow("45 min") << "45 min" << 45;
        QTest::newRow("4 5") << "4 5" << 45;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("-10") << "-10" << 1;
        QTest::newRow("abc") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("too large for 16 bits") << "99999" << 32767;
    }
    // Command1 starts the test, which is when program.options takes the minutes from the box.
    void time_limit_from_the_minutes_box() {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        type_minutes(options, typed);
        click(options, "Command1");
        QCOMPARE(int(program.options.time_limit_minutes), limit);
        QCOMPARE(int(program.options.timed_on), 1);
    }

    // A stored timed test without minutes shows "0", and starting turns that into a 1-minute
    // limit.
    void a_stored_test_without_minutes_gets_one_minute() {
        ScriptedPlatform platform;
        platform.settings = store_of({"savesettings=saved", "timedtest= 1"});
        Program program(platform);
        PickAQuiz& options = open_options(program);
        QCOMPARE(minutes(options), QStringLiteral("0"));
        click(options, "Command1");
        QCOMPARE(int(program.options.time_limit_minutes), 1);
        QCOMPARE(int(program.options.timed_on), 1);
    }

    // Switching the timer off still records the typed 45 as the limit. The start time comes from
    // the platform's clock, which the test sets just before starting.
    void an_untimed_test_still_takes_limit_and_start_time() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, "timeron");
        type_minutes(options, "45");
        click(options, "timeron");
        platform.clock = QDateTime(QDate(2026, 3, 2), QTime(14, 15, 16));
        click(options, "Command1");
        QCOMPARE(int(program.options.timed_on), 0);
        QCOMPARE(int(program.options.time_limit_minutes), 45);
        QCOMPARE(program.run.start_time, platform.clock);
    }

    void bank_order_asks_the_quiz_in_turn_data() {
        QTest::addColumn<int>("quiz");
        QTest::newRow("quiz 1") << 1;
        QTest::newRow("quiz 2") << 2;
        QTest::newRow("quiz 3") << 3;
        QTest::newRow("quiz 4") << 4;
    }
    // The click turns random questions off, so questions come in bank order. The four quizzes
    // interleave in the bank: the record for position p is (p - 1) * 4 + quiz, so quiz 4's
    // position 51 is record 204.
    void bank_order_asks_the_quiz_in_turn() {
        QFETCH(int, quiz);
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        click(options, QStringLiteral("which_quiz(%1)").arg(quiz));
        click(options, "random_questions");
        click(options, "Command1");

        const TestRun& run = program.run;
        QCOMPARE(int(run.quiz_number), quiz);
        QCOMPARE(int(program.options.selected_quiz), quiz);
        for (int p = 1; p <= 51; ++p) {
            QCOMPARE(run.index_at(p), (p - 1) * 4 + quiz);  // quiz 2: 2, 6, 10, ..., 202
        }
        QCOMPARE(int(run.current_index), quiz);
        // The question shown on Q1 is the one at position 1, which in bank order is the quiz's own
        // record number.
        QCOMPARE(run.current_question.question_text, program.bank[quiz].question_text);
        QCOMPARE(control_of(program.quest, "Q1")->text(), program.bank[quiz].question_text);
        // Every record of the bank is in the test, whatever the quiz; none past it.
        for (int i = 1; i <= 204; ++i) {
            QVERIFY2(program.bank[i].result == result_code::in_test,
                     qPrintable(QStringLiteral("record %1").arg(i)));
        }
        // Starting marks all 204 records of the four quizzes, not only the chosen quiz, and stops
        // short of record 205.
        QCOMPARE(int(program.bank[205].result), 0);
    }

    // In the design state random questions are on. The 51 positions must hold each question number
    // 1 to 51 exactly once, so the sorted list equals 1, 2, …, 51.
    void shuffled_order_asks_every_question_once() {
        ScriptedPlatform platform;
        Program program(platform);
        open_options(program);
        click(program.pick_a_quiz, "Command1");
        const TestRun& run = program.run;
        std::vector<int> asked;
        for (int p = 1; p <= 51; ++p) {
            asked.push_back(run.question_order[std::size_t(p)]);
        }
        std::sort(asked.begin(), asked.end());
        std::vector<int> each(51);
        std::iota(each.begin(), each.end(), 1);
        QCOMPARE(asked, each);
        QCOMPARE(int(run.current_index), run.index_at(1));
        QCOMPARE(int(program.options.random_questions_on), 1);
    }

    void shuffle_swaps_each_position_with_any_position() {
        ScriptedPlatform platform;
        Program program(platform);
        open_options(program);
        // Every draw picks position 1: each position in turn swaps with the first, which
        // carries the last question to the front and moves the others one down.
        program.random.use_sequence({0.0});
        click(program.pick_a_quiz, "Command1");
        const TestRun& run = program.run;
        QCOMPARE(int(run.question_order[1]), 51);
        for (int p = 2; p <= 51; ++p) {
            QCOMPARE(int(run.question_order[std::size_t(p)]), p - 1);
        }
        // Position 1 holds question 51, which in quiz 1 is record (51 - 1) * 4 + 1 = 201.
        QCOMPARE(int(run.current_index), 201);
    }

    void starts_a_moment_apart_ask_in_different_orders_data() {
        QTest::addColumn<qint64>("step_ms");
        QTest::newRow("a few milliseconds apart") << qint64(3);
        QTest::newRow("seconds apart") << qint64(2000);
    }
    void starts_a_moment_apart_ask_in_different_orders() {
        QFETCH(qint64, step_ms);
        ScriptedPlatform platform;
        Program program(platform);
        open_options(program);
        auto* start = control_of(program.pick_a_quiz, "Command1")->as<QPushButton>();
        // Each start moves the platform clock by step_ms before clicking, so 300 starts span 0.9
        // seconds in one row and 600 seconds in the other.
        const int starts = 300;
        std::set<std::vector<int>> orders;
        for (int i = 0; i < starts; ++i) {
            platform.clock = platform.clock.addMSecs(step_ms);
            start->click();  // the options screen stays loaded, hidden, for the next start
            std::vector<int> order;
            for (int p = 1; p <= 51; ++p) {
                order.push_back(program.run.question_order[std::size_t(p)]);
            }
            orders.insert(order);
        }
        // Any repeat would come from two equal seeds: 51 questions have 51! orders.
        QVERIFY2(orders.size() >= std::size_t(starts - 2),
                 qPrintable(QString::number(orders.size())));
    }

    // Unticks whatever is ticked, then sets every option to 1 by hand. Starting must then write
    // each one from its box, not leave the earlier value in place.
    void all_boxes_unticked_turn_every_option_off() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        for (const QString& name : check_boxes) {
            if (control_of(options, name)->value() == 1) {
                click(options, name);
            }
        }
        QCOMPARE(checks(options), QList<int>(check_boxes.size(), 0));
        // What an earlier test left.
        TestOptions& o = program.options;
        o.show_answer_when_right = o.show_answer_when_wrong = o.random_questions_on = 1;
        o.random_answers_on = o.back_button_on = o.live_score_on = o.timed_on = 1;

        click(options, "Command1");
        QCOMPARE(int(o.show_answer_when_right), 0);
        QCOMPARE(int(o.show_answer_when_wrong), 0);
        QCOMPARE(int(o.random_questions_on), 0);
        QCOMPARE(int(o.random_answers_on), 0);
        QCOMPARE(int(o.back_button_on), 0);
        QCOMPARE(int(o.live_score_on), 0);
        QCOMPARE(int(o.timed_on), 0);
    }

    // Starting must reset the position to 1 and the right count to 0, which the test sets to 7
    // first. The options screen stays loaded but hidden. The question window is centred in a 12000
    // by 9000 area, so its left is (12000 - width) / 2.
    void starting_shows_the_first_question() {
        ScriptedPlatform platform;
        Program program(platform);
        PickAQuiz& options = open_options(program);
        program.run.right_count = 7;
        click(options, "Command1");
        QCOMPARE(int(program.run.position), 1);
        QCOMPARE(int(program.run.right_count), 0);
        QVERIFY(options.is_loaded());
        QVERIFY(!options.visible());
        Quest& quest = program.quest;
        QVERIFY(quest.visible());
        QCOMPARE(quest.left(), (12000.0 - quest.width()) / 2);
        QCOMPARE(quest.top(), (9000.0 - quest.height()) / 2);
        // Handles queued events before checking that hiding the options screen has not ended the
        // program.
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);
    }
};

// Generates main; the .moc include is needed for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestOptionsScreen)
#include "test_options.moc"
