/*
 * Qt Test suite that drives the program's windows through a scripted platform. It checks when a
 * window loads and unloads, including unload requests made from inside load and unload steps. It
 * also covers centring in twips, when the program ends, the welcome, options and About screens,
 * fonts, and how a check box is drawn. ScriptForm lets each test put its own code into a window's
 * load, unload and click steps, and it counts how often those steps ran. Every test builds its own
 * platform, program and forms as locals. cleanup then clears the widget deletions that unloading
 * leaves posted.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "forms/fonts.h"
#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

namespace {

// A window of the test's own whose load and unload steps do what a test tells them, and
// which counts how often they ran.
class ScriptForm : public Form {
  public:
    // Width and height are kept only for build, which lays out the design at that size; a centring
    // test picks its window size here. The name is passed to Form unchanged.
    ScriptForm(Program& program, const QString& name, double width = 3000, double height = 2000)
        : Form(program, name), width_(width), height_(height) {}

    // An empty hook leaves the step doing nothing but counting. Each hook gets the form itself, so
    // its lambda need not capture the form.
    std::function<void(ScriptForm&)> when_loading;
    std::function<void(ScriptForm&)> when_unloading;
    std::function<void(ScriptForm&)> when_clicked;
    // The counters go up before the hook runs. A hook that reads them therefore sees a count that
    // already includes the step in progress.
    int loads = 0;
    int unloads = 0;

  private:
    // Lays out the single button named Command1 that every ScriptForm test clicks or looks up. The
    // click lambda checks when_clicked at click time, so a hook assigned after the window loaded
    // still runs.
    void build() override {
        design(width_, height_, Border::sizable, QStringLiteral("design caption"));
        Control* go = add(ControlKind::button, QStringLiteral("Command1"), 120, 120, 1215, 375,
                          QStringLiteral("Go"));
        go->on_click = [this] {
            if (when_clicked) {
                when_clicked(*this);
            }
        };
    }
    // The load step runs whatever the test put in when_loading, which may itself call unload, show
    // or set geometry while the window is still loading.
    void on_load() override {
        ++loads;
        if (when_loading) {
            when_loading(*this);
        }
    }
    // Runs during unload, so calls made from here are nested unload requests.
    void on_unload() override {
        ++unloads;
        if (when_unloading) {
            when_unloading(*this);
        }
    }

    // Design size in twips, read only by build.
    double width_;
    double height_;
};

// What the windowing system currently holds of the program's top-level windows by name.
int top_level_windows_named(const QString& name) {
    // topLevelWidgets also returns hidden widgets whose deletion is still pending. A count of one
    // therefore means exactly one such widget exists, not that it is showing.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) {
            ++count;
        }
    }
    return count;
}

}  // namespace

// Each private slot is a test function, and a slot ending in _data supplies that test's rows. Qt
// Test calls cleanup after each test function.
class TestForms : public QObject {
    Q_OBJECT
  private slots:
    // A null receiver makes sendPostedEvents deliver the pending deletions of every object, not
    // just one.
    void cleanup() {
        // Widgets of unloaded windows go on the next turn; do not let them pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- The window-instance rules ---

    void creating_a_window_does_not_load_it() {
        // Locals are destroyed in reverse order, so the form goes first, then the program, then
        // the platform it was built on.
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Lonely"));
        // Constructing the form must not run its load step or create a widget under its name.
        QCOMPARE(form.phase(), Form::Phase::unloaded);
        QCOMPARE(form.loads, 0);
        QCOMPARE(top_level_windows_named(QStringLiteral("Lonely")), 0);
        QCOMPARE(loaded_windows(program), QStringList());
    }

    // Each row names one way of touching the window and the string that way must read back.
    // Showing reads "true", whereas a plain visibility read gives "false" because loading alone
    // does not show the window. "controls" is 1 because build adds one button.
    void touching_an_unloaded_window_loads_it_first_data() {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("seen");
        // The load step places the window at 1402.5 and captions it "set by load"; what the
        // access then reads shows that the load step ran to its end before the access went on.
        QTest::newRow("reading left") << "left"
                                      << "1402.5";
        QTest::newRow("reading the caption") << "caption"
                                             << "set by load";
        QTest::newRow("reading visibility") << "visible"
                                            << "false";
        QTest::newRow("showing") << "show"
                                 << "true";
        QTest::newRow("hiding") << "hide"
                                << "false";
        // Repaint returns nothing, so its row expects the empty string.
        QTest::newRow("repainting") << "repaint"
                                    << "";
        QTest::newRow("listing the controls") << "controls"
                                              << "1";
        QTest::newRow("one control by name") << "control"
                                             << "Go";
        // The widget's title reads the caption the load step set, so asking for the widget also
        // runs the load first.
        QTest::newRow("its widget") << "window"
                                    << "set by load";
        // The load step puts left at 1402.5, then the set replaces it with 700. Reading 700 shows
        // that the load did not run again after the set.
        QTest::newRow("setting left") << "set_left"
                                      << "700";
        QTest::newRow("setting the caption") << "set_caption"
                                             << "set by test";
        // arg(5000).arg(4000) fills the template as "5000 x 4000", the size given to resize.
        QTest::newRow("resizing") << "resize"
                                  << "5000 x 4000";
        QTest::newRow("moving the focus") << "focus"
                                          << "true";
    }
    void touching_an_unloaded_window_loads_it_first() {
        QFETCH(QString, access);
        QFETCH(QString, seen);
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Touched"));
        form.when_loading = [](ScriptForm& f) {
            f.set_left(1402.5);
            f.set_caption(QStringLiteral("set by load"));
        };

        // Throwing for an unknown access keeps a misspelt row from returning an empty string,
        // which would wrongly match the repaint row.
        auto touch = [&]() -> QString {
            if (access == "left")
                return QString::number(form.left());
            if (access == "caption")
                return form.caption();
            if (access == "visible")
                return form.visible() ? "true" : "false";
            if (access == "show") {
                form.show();
                return form.visible() ? "true" : "false";
            }
            if (access == "hide") {
                form.hide();
                return form.visible() ? "true" : "false";
            }
            if (access == "repaint") {
                form.repaint();
                return {};
            }
            if (access == "controls")
                return QString::number(form.controls().size());
            if (access == "control")
                return control_of(form, "Command1")->text();
            if (access == "window")
                return form.window()->windowTitle();
            if (access == "set_left") {
                form.set_left(700);
                return QString::number(form.left());
            }
            if (access == "set_caption") {
                form.set_caption(QStringLiteral("set by test"));
                return form.caption();
            }
            if (access == "resize") {
                form.resize(5000, 4000);
                return QStringLiteral("%1 x %2").arg(form.width()).arg(form.height());
            }
            if (access == "focus") {
                // The focus call itself must load the window before there is a widget to take the
                // focus.
                control_of(form, "Command1")->focus();
                return control_of(form, "Command1")->has_focus() ? "true" : "false";
            }
            throw std::logic_error("unknown access");
        };

        // One touch must run exactly one load step and leave the window fully loaded.
        QCOMPARE(touch(), seen);
        QCOMPARE(form.loads, 1);
        QCOMPARE(form.phase(), Form::Phase::loaded);

        // A window that was loaded and has been unloaded since loads again the same way.
        form.unload();
        QCOMPARE(form.phase(), Form::Phase::unloaded);
        // After unload, the same touch must run the load step a second time, taking the count to
        // 2.
        QCOMPARE(touch(), seen);
        QCOMPARE(form.loads, 2);
        QCOMPARE(form.phase(), Form::Phase::loaded);
    }

    void unloading_inside_its_own_handler_runs_at_once() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("SelfClosing"));
        QStringList log;
        // The log records the order of steps, so the comparison below shows where the unload step
        // ran.
        form.when_unloading = [&](ScriptForm&) { log << "unload step"; };
        form.when_clicked = [&](ScriptForm& f) {
            log << "handler starts";
            // The log line after this call shows that unload finished its step and left the window
            // unloaded before returning to the handler.
            f.unload();
            log << (f.is_loaded() ? "handler goes on, loaded" : "handler goes on, unloaded");
        };
        form.show();
        // QPointer goes null when its widget is destroyed, which lets the test tell when the
        // widget was freed.
        QPointer<QWidget> widget = form.window();

        click(form, "Command1");
        QCOMPARE(log, QStringList({"handler starts", "unload step", "handler goes on, unloaded"}));
        QCOMPARE(form.unloads, 1);
        QCOMPARE(form.phase(), Form::Phase::unloaded);

        // The widget the handler ran in survives its handler and goes on the next turn.
        QVERIFY(widget);
        // The window is hidden at once even though its widget still exists.
        QVERIFY(!widget->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!widget);
    }

    // Never loaded: nothing runs. Unload from the load step is ignored, so the window ends up
    // loaded with one load and no unload. Unload from the unload step does not run the step twice,
    // so unloads stays at 1.
    void unload_requests_that_have_no_effect_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("loads");
        QTest::addColumn<int>("unloads");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("never loaded") << "unloaded" << 0 << 0 << false;
        QTest::newRow("during its own load step") << "loading" << 1 << 0 << true;
        QTest::newRow("during its own unload step") << "unloading" << 1 << 1 << false;
    }
    void unload_requests_that_have_no_effect() {
        QFETCH(QString, when);
        QFETCH(int, loads);
        QFETCH(int, unloads);
        QFETCH(bool, loaded);
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Asked"));
        if (when == "loading") {
            // The unload request comes from inside the window's own load step.
            form.when_loading = [](ScriptForm& f) { f.unload(); };
            form.load();
        } else if (when == "unloading") {
            // The second unload request comes from inside the unload step that form.unload() below
            // starts.
            form.when_unloading = [](ScriptForm& f) { f.unload(); };
            form.load();
            form.unload();
        } else {
            form.unload();
        }
        QCOMPARE(form.loads, loads);
        QCOMPARE(form.unloads, unloads);
        QCOMPARE(form.is_loaded(), loaded);
    }

    void a_chain_of_unloads_does_not_close_the_window_that_started_it() {
        // The first window's load unloads the second, whose unload unloads the third, whose
        // unload asks for the first: the first is still loading, so it stays.
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm first(program, QStringLiteral("First"));
        ScriptForm second(program, QStringLiteral("Second"));
        ScriptForm third(program, QStringLiteral("Third"));
        QStringList log;
        first.when_loading = [&](ScriptForm&) {
            log << "first loads";
            second.unload();
            log << "first goes on loading";
        };
        second.when_unloading = [&](ScriptForm&) {
            log << "second unloads";
            third.unload();
        };
        third.when_unloading = [&](ScriptForm&) {
            log << "third unloads";
            first.unload();
            second.unload();  // still unloading: no effect either
        };
        // Second and third must be loaded first so their unload steps actually run. first.show()
        // then starts first's load step, which sets off the chain.
        second.load();
        third.load();

        first.show();
        // "first goes on loading" comes last, so the whole chain ran inside second.unload() before
        // first's load step went on.
        QCOMPARE(log, QStringList({"first loads", "second unloads", "third unloads",
                                   "first goes on loading"}));
        QCOMPARE(first.phase(), Form::Phase::loaded);
        QVERIFY(first.visible());
        // The request third made for first during first's load was dropped rather than carried out
        // after the load finished.
        QCOMPARE(first.unloads, 0);
        QCOMPARE(second.unloads, 1);
        QCOMPARE(third.unloads, 1);
        QVERIFY(!second.is_loaded());
        QVERIFY(!third.is_loaded());
    }

    // Showing loads the window once. Hiding and showing again only change visibility and never run
    // load or unload.
    void showing_and_hiding_do_not_reload() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("ShownAndHidden"));
        form.show();
        form.hide();
        QVERIFY(form.is_loaded());
        QVERIFY(!form.visible());
        form.show();
        QVERIFY(form.visible());
        QCOMPARE(form.loads, 1);
        QCOMPARE(form.unloads, 0);
    }

    // The designs' face is the default font, so that a one-line box, which lays its text out
    // once in the default font before it takes its own, loads no other face; what Qt shows
    // itself keeps the desktop's font.
    void the_designs_face_is_the_default_but_qts_own_windows_keep_the_desktops() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Fonts"));
        form.show();
        // Checked after a form has been shown: the application's default QFont must carry the
        // design face at 8.25 points, family and size both.
        const QFont dialog = design_font(QStringLiteral("MS Sans Serif"), 8.25, false);
        QCOMPARE(QFont().family(), dialog.family());
        QCOMPARE(QFont().pointSizeF(), dialog.pointSizeF());
        // The desktop font must differ from the design face, or the checks below could not tell
        // the two apart.
        QVERIFY(desktop_font().family() != dialog.family());

        // Each takes its font as it is polished, on being shown.
        const auto box = make_message_box(QStringLiteral("Saved."), QStringLiteral("veltrixtest"));
        box->ensurePolished();
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        const auto text = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text() == QLatin1String("Saved.");
        });
        QVERIFY(text != labels.end());
        QCOMPARE((*text)->font().family(), desktop_font().family());
        // The file dialog, built without a parent, gets the same check on its own font.
        const auto files = make_open_dialog(nullptr, QStringLiteral("Open Bank"), QString());
        files->ensurePolished();
        QCOMPARE(files->font().family(), desktop_font().family());
        // A plain QMenu made here, outside the program's helpers, must also get the desktop
        // family.
        QMenu menu;
        menu.ensurePolished();
        QCOMPARE(menu.font().family(), desktop_font().family());
    }

    void geometry_reads_back_exactly_as_set() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Placed"));
        // Geometry is set in twips, with fractions, before the window has loaded.
        form.set_left(1402.5);
        form.set_top(1477.25);
        form.resize(4000.5, 2500.75);
        Control* go = control_of(form, "Command1");
        // A control's set_left reports success as a bool, and its left() has to be unwrapped with
        // value().
        QVERIFY(go->set_left(333.3));
        form.show();
        // The windowing system places the window in whole pixels, but the reads below must still
        // return the exact twip values that were set.
        QCoreApplication::processEvents();  // the windowing system's own move and resize
        QCOMPARE(form.left(), 1402.5);
        QCOMPARE(form.top(), 1477.25);
        QCOMPARE(form.width(), 4000.5);
        QCOMPARE(form.height(), 2500.75);
        QCOMPARE(go->left().value(), 333.3);
    }

    // --- Centring and shutdown ---

    void center_form_data() {
        // Design size in twips, offsets, the frame the platform reports, and the expected left and
        // top of the window.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("left_offset");
        QTest::addColumn<double>("top_offset");
        QTest::addColumn<QMarginsF>("frame");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // The screen is 12000 x 9000 twips.
        const QMarginsF none;
        // (12000 − 9195) / 2 = 1402.5 and (9000 − 6045) / 2 = 1477.5, so the half twip is kept.
        QTest::newRow("odd difference keeps the half")
            << 9195.0 << 6045.0 << 0.0 << 0.0 << none << 1402.5 << 1477.5;
        // (12000 − 14000) / 2 = −1000 and (9000 − 10001) / 2 = −500.5. A window larger than the
        // screen gets a negative position and is not clamped.
        QTest::newRow("wider than the screen")
            << 14000.0 << 10001.0 << 0.0 << 0.0 << none << -1000.0 << -500.5;
        // 1402.5 − 300 = 1102.5, while the top stays centred.
        QTest::newRow("left offset only")
            << 9195.0 << 6045.0 << 300.0 << 0.0 << none << 1102.5 << 1477.5;
        // (12000 − 4000) / 2 − 300 = 3700 and (9000 − 3000) / 2 − 200 = 2800. The offsets are
        // subtracted.
        QTest::newRow("offsets move left and up")
            << 4000.0 << 3000.0 << 300.0 << 200.0 << none << 3700.0 << 2800.0;
        // The outer rectangle is centred: 4000 + 60 wide, 3000 + 300 + 60 high.
        QTest::newRow("frame and caption count")
            << 4000.0 << 3000.0 << 0.0 << 0.0 << QMarginsF(30, 300, 30, 60) << 3970.0 << 2820.0;
    }
    void center_form() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, left_offset);
        QFETCH(double, top_offset);
        QFETCH(QMarginsF, frame);
        QFETCH(double, left);
        QFETCH(double, top);
        ScriptedPlatform platform;
        // The frame has to be set before the program is built and the window shown, so that
        // centring sees it.
        platform.frame = frame;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Centred"), width, height);
        // This placement at 17, 19 runs inside center_form's own load and must be overwritten by
        // the centring.
        form.when_loading = [](ScriptForm& f) {
            f.set_left(17);
            f.set_top(19);
        };
        program.center_form(form, left_offset, top_offset);
        QCOMPARE(form.loads, 1);  // loaded first, its own placing overridden
        QCOMPARE(form.left(), left);
        QCOMPARE(form.top(), top);
    }

    void a_centred_window_is_centred_again_once_its_frame_is_known() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Centred"), 4000, 3000);
        // With no frame known, this first centring gives left (12000 − 4000) / 2 = 4000 and top
        // (9000 − 3000) / 2 = 3000.
        program.center_form(form);  // no frame known yet
        form.show();
        // Once the frame is known, the move event that follows must centre the window again,
        // giving the framed row's 3970 and 2820.
        platform.frame = QMarginsF(30, 300, 30, 60);
        form.window()->move(form.window()->pos() + QPoint(0, 20));  // the desktop framing it
        QCOMPARE(form.left(), 3970.0);
        QCOMPARE(form.top(), 2820.0);
        // Once placed by code, the window stays where the code put it.
        form.set_left(100);
        platform.frame = QMarginsF(45, 330, 45, 90);
        form.window()->move(form.window()->pos() + QPoint(0, 20));
        QVERIFY(form.left() != 3970.0);
    }

    void center_form_without_offsets_uses_none() {
        ScriptedPlatform platform;
        Program program(platform);
        ScriptForm form(program, QStringLiteral("Centred"), 9195, 6045);
        // Called without offsets it gives the same 1402.5, 1477.5 as the first centring row.
        program.center_form(form);
        QCOMPARE(form.left(), 1402.5);
        QCOMPARE(form.top(), 1477.5);
    }

    void shutdown_with_nothing_loaded_loads_nothing() {
        ScriptedPlatform platform;
        Program program(platform);
        // Shutting down must not load any window just to unload it, and on its own it must not end
        // the program.
        program.shutdown_windows();
        QCOMPARE(loaded_windows(program), QStringList());
        QVERIFY(program.info.test_title.isEmpty());  // the welcome load step never ran
        QCOMPARE(int(program.bank.question_count), 0);
        QVERIFY(!platform.ended);
    }

    // --- The welcome screen ---

    void welcome_screen_after_start() {
        ScriptedPlatform platform;
        Program program(platform);
        // start must leave the welcome screen showing with the values checked below.
        program.start();
        Welcome& welcome = program.welcome;
        QVERIFY(welcome.visible());
        QCOMPARE(welcome.caption(),
                 QStringLiteral("Corvane Intro Quiz 2.4    --  Veltrix Test Engine 2.40"));
        QCOMPARE(control_of(welcome, "test_name")->text(),
                 QStringLiteral("Corvane Intro Quiz 2.4"));
        // The author field shows info.author_email, which must equal contact_email, contain '@'
        // and end in ".example".
        const QString author = control_of(welcome, "author_name2")->text();
        QCOMPARE(author, program.info.author_email);
        QVERIFY2(author.contains(u'@') && author.endsWith(QLatin1String(".example")),
                 qPrintable(author));
        QCOMPARE(program.info.contact_email, author);
        QVERIFY(control_of(welcome, "Start_Quiz")->has_focus());
        // These are the same numbers the 9195 × 6045 centring row gives.
        QCOMPARE(welcome.left(), 1402.5);
        QCOMPARE(welcome.top(), 1477.5);
        QCOMPARE(program.info.product_id, QStringLiteral("2329"));
        // Nothing but the welcome screen is up.
        for (Form* f : program.forms()) {
            if (f != &welcome) {
                QVERIFY2(!f->is_loaded(), qPrintable(f->name()));
            }
        }
        // Running pending events lets any end-of-program check that start posted take place before
        // the assertion.
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);
    }

    void agreeing_opens_the_options_screen() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        // What an earlier test left in the bank, up to the last slot the reset covers.
        program.fill_bank();
        for (int i : {1, 204, 205, 400, 401}) {
            QuestionRecord& r = program.bank[i];
            r.result = result_code::wrong;
            r.typed_answer = QStringLiteral("typed");
            r.choice_state[3] = 1;
            r.answers_arranged = 1;
        }

        click(program.welcome, "Start_Quiz");
        PickAQuiz& options = program.pick_a_quiz;
        QVERIFY(options.visible());
        QCOMPARE(options.left(), 1950.0);  // (12000 - 8100) / 2
        QCOMPARE(options.top(), 2010.0);   // (9000 - 4980) / 2
        QVERIFY(control_of(options, "Command1")->has_focus());
        QCOMPARE(control_of(options, "Command1")->text(), QStringLiteral("Start the Quiz"));
        // Agreeing sets the number of questions per quiz to 51.
        QCOMPARE(int(program.run.questions_per_quiz), 51);
        // The welcome screen is hidden, not unloaded.
        QVERIFY(program.welcome.is_loaded());
        QVERIFY(!program.welcome.visible());
        // Records 1 to 400 must all be back to their empty state, including the all-zero choice
        // state.
        for (int i = 1; i <= 400; ++i) {
            const QuestionRecord& r = program.bank[i];
            QVERIFY2(r.result == 0 && r.typed_answer.isEmpty() && r.answers_arranged == 0 &&
                         r.choice_state == decltype(r.choice_state){},
                     qPrintable(QStringLiteral("record %1 not reset").arg(i)));
        }
        // Record 401 keeps its result, so the reset stops at slot 400.
        QCOMPARE(int(program.bank[401].result), int(result_code::wrong));
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);
    }

    void exit_unloads_every_window_and_ends() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        // These windows are loaded but never shown, so exit must unload hidden windows as well as
        // visible ones.
        program.pick_a_quiz.load();
        program.about1.load();
        program.exhibit.load();
        program.diagram.load();
        QVERIFY(!program.about1.visible());

        click(program.welcome, "Command1");
        // Ending happens during the click itself, not on a later turn.
        QVERIFY(platform.ended);
        QCOMPARE(loaded_windows(program), QStringList());
        // A later turn must not bring any window back.
        QCoreApplication::processEvents();
        QCOMPARE(loaded_windows(program), QStringList());
    }

    void closing_the_welcome_window_ends_the_program() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        // Closing the widget unloads the welcome form at once. The decision to end waits for the
        // next event turn.
        program.welcome.window()->close();
        QVERIFY(!program.welcome.is_loaded());
        QVERIFY(!platform.ended);  // decided once the event has been handled
        QCoreApplication::processEvents();
        QVERIFY(platform.ended);
    }

    void a_hidden_window_left_behind_does_not_keep_the_program_alive() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        // Command1 hides About but leaves it loaded, and a hidden window alone does not count as
        // keeping the program up.
        click(program.about1, "Command1");
        QVERIFY(program.about1.is_loaded());
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);  // the welcome screen is still up

        program.welcome.window()->close();
        QCoreApplication::processEvents();
        QVERIFY(platform.ended);
        // Ending also unloads the About window that was left hidden.
        QCOMPARE(loaded_windows(program), QStringList());
    }

    void a_visible_window_keeps_the_program_alive() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        program.welcome.window()->close();
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);  // About is still showing
        QVERIFY(program.about1.visible());

        // Here About is the last visible window, so hiding it ends the program and the end unloads
        // it.
        click(program.about1, "Command1");
        QCoreApplication::processEvents();
        QVERIFY(platform.ended);
        QVERIFY(!program.about1.is_loaded());
    }

    void a_window_brought_up_in_the_same_turn_keeps_the_program_alive() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        // Unloading and showing again in the same turn means the deferred check sees a visible
        // welcome screen. The reload also restores its caption.
        program.welcome.unload();
        program.welcome.show();  // loads it again before the check
        QCoreApplication::processEvents();
        QVERIFY(!platform.ended);
        QVERIFY(program.welcome.visible());
        QCOMPARE(program.welcome.caption(),
                 QStringLiteral("Corvane Intro Quiz 2.4    --  Veltrix Test Engine 2.40"));
    }

    // --- The About window ---

    void about_lists_the_product() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        About& about = program.about1;
        QVERIFY(about.visible());
        QVERIFY(program.welcome.visible());  // modeless: the welcome screen stays up
        QCOMPARE(about.caption(), QStringLiteral("About"));
        // (12000 − 4680) / 2 = 3660 and (9000 − 3435) / 2 = 2782.5.
        QCOMPARE(about.left(), (12000.0 - 4680.0) / 2);
        QCOMPARE(about.top(), (9000.0 - 3435.0) / 2);

        const QString expected = QStringLiteral(
                                     "ProductID: 2329\r\n"
                                     "Prod Name: Corvane Intro Quiz\r\n"
                                     "Version:   2.4\r\n"
                                     "Price:     29.95\r\n"
                                     "Test Name: Corvane Intro Quiz 2.4\r\n"
                                     "E-mail:    ") +
                                 program.info.contact_email + QStringLiteral("\r\n");
        // The text itself, with every line break a CR LF, the last line's included...
        const QString text = about_text(program.info);
        QCOMPARE(text, expected);
        // Six CR LF pairs, with exactly six CRs and six LFs, means the text holds no bare CR or
        // bare LF.
        QCOMPARE(text.count(QLatin1String("\r\n")), 6);
        QCOMPARE(text.count(u'\n'), 6);
        QCOMPARE(text.count(u'\r'), 6);
        // ...and as the window shows it.
        QCOMPARE(control_of(about, "Text1")->text(), expected);
        QCOMPARE(control_of(about, "Text2")->text(),
                 QStringLiteral("Thanks for Using Our Software!"));
    }

    void about_information_never_holds_the_focus() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        About& about = program.about1;
        QWidget* window = about.window();
        // The window must really be active before focus is checked, so the test waits for the
        // windowing system to activate it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Clicking the information box must leave the focus on Command1, in the form's own terms
        // and in Qt's focus widget alike.
        click(about, "Text1");
        QVERIFY(control_of(about, "Command1")->has_focus());
        QVERIFY(!control_of(about, "Text1")->has_focus());
        QCOMPARE(QApplication::focusWidget(), control_of(about, "Command1")->widget());
    }

    void about_twice_opens_one_window() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        click(program.welcome, "About");
        QCoreApplication::processEvents();
        // Because the count includes hidden and not-yet-deleted widgets, a second click must reuse
        // the same window and not create another.
        QCOMPARE(top_level_windows_named(QStringLiteral("About1")), 1);
        QVERIFY(program.about1.visible());
    }

    void about_reopens_where_the_user_left_it() {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        click(program.welcome, "About");
        About& about = program.about1;
        QWidget* window = about.window();
        const QPoint moved = window->pos() + QPoint(40, 30);
        // The user's drag moves the widget by 40 × 30 px, and left and top must follow it away
        // from the centred values.
        window->move(moved);  // as the user drags it
        QCoreApplication::processEvents();
        const double left = about.left();
        const double top = about.top();
        QVERIFY(left != (12000.0 - 4680.0) / 2);
        QVERIFY(top != (9000.0 - 3435.0) / 2);

        // Hiding and reopening keeps the window loaded and where the user left it, without
        // centring it again.
        click(about, "Command1");
        QVERIFY(!about.visible());
        QVERIFY(about.is_loaded());
        click(program.welcome, "About");
        QVERIFY(about.visible());
        QCOMPARE(about.left(), left);
        QCOMPARE(about.top(), top);
        QCOMPARE(about.window()->pos(), moved);
    }

    // --- Tick boxes ---

    // A check box's box grows with its caption's font, and is drawn on whole device pixels:
    // a row through its middle crosses background, edge and face, never a blurred half tone.
    void tick_box_grows_with_its_font_and_stays_sharp_data() {
        // Device pixel ratios. addRow's %g names the rows "at 1x", "at 1.5x" and "at 2x".
        QTest::addColumn<double>("ratio");
        for (double ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("at %gx", ratio) << ratio;
        }
    }
    void tick_box_grows_with_its_font_and_stays_sharp() {
        QFETCH(double, ratio);
        QWidget page;
        page.resize(400, 200);
        // A Control made straight on a plain parent widget, with no Form around it.
        Control check(ControlKind::check_box, QStringLiteral("Check1"), &page);
        check.set_text(QStringLiteral("A."));
        // Sets a bold font at the given size, lays the control out in twips, and asks the widget's
        // style where the indicator goes.
        auto indicator = [&](double points) {
            check.set_font(QStringLiteral("Arial"), points, true);
            check.place(0, 0, 4000, 1500);
            QStyleOptionButton option;
            option.initFrom(check.widget());
            return check.widget()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                           check.widget());
        };
        const QRect small = indicator(10);
        // Calling this last leaves the 20-point font on the widget, and that is what the render
        // below draws.
        const QRect large = indicator(20);
        // Doubling the size must grow the box by at least 1.7 times. A 12 px box at 10 points, for
        // example, needs at least 21 px at 20 points.
        QVERIFY2(
            large.width() >= small.width() * 1.7,
            qPrintable(QStringLiteral("%1 px, then %2 px").arg(small.width()).arg(large.width())));
        QCOMPARE(large.width(), large.height());

        // The image is sized in device pixels and tagged with the ratio, so rendering scales the
        // widget's logical coordinates onto it.
        QImage image(check.widget()->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        check.widget()->render(&image);
        const int y = int(large.center().y() * ratio);
        // The edge is read 0.2 logical pixels inside the box's left side, the face at its centre,
        // and both on the same middle row.
        const QRgb edge_colour = image.pixel(int((large.left() + 0.2) * ratio), y);
        const int edge = qGray(edge_colour);
        const int face = qGray(image.pixel(int(large.center().x() * ratio), y));
        // The face must be more than 60 grey levels lighter than the edge.
        QVERIFY2(face - edge > 60, qPrintable(QStringLiteral("%1 / %2").arg(edge).arg(face)));
        int blurred = 0;
        // Scans from 2 logical pixels left of the box to its centre. With an edge of 100 and a
        // face of 240, any grey from 113 to 227 counts as blurred.
        for (int x = int((large.left() - 2) * ratio); x < int(large.center().x() * ratio); ++x) {
            const int grey = qGray(image.pixel(x, y));
            blurred += grey > edge + 12 && grey < face - 12;
        }
        QCOMPARE(blurred, 0);
    }
};

// QTEST_MAIN supplies main, which creates the QApplication and runs TestForms. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestForms)

#include "test_forms.moc"
