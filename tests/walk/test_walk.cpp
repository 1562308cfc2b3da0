/*
 * Drives the program through long, seeded runs of random user actions and checks invariants after
 * each one. WalkPlatform replaces the scripted platform's instant answers with hooks back into the
 * Walk, so actions can happen inside modal windows and message boxes, and it counts how deeply
 * they nest. Walk::run calls act, flushes posted and deferred-delete events, and then calls check.
 * It starts a new program whenever the program asked to end; each new program gets a fresh
 * platform but shares one history file and one random stream. The checks compare the stored
 * history, the top-level windows, the question screen and the results window against the test
 * run's records.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

#include "base/numbers.h"
#include "grading/rules.h"
#include "program.h"
#include "random_input.h"
#include "scripted_platform.h"

// A seeded random walk through the whole program: at every step one of the things a user can
// do at that moment, then the rules that must always hold. Steps and seed come from
// VELTRIX_WALK_STEPS and VELTRIX_WALK_SEED for longer runs; a failure names its seed and
// the last steps taken.
namespace {

// Message boxes and modal windows stay open while the walk acts inside them.
class WalkPlatform : public ScriptedPlatform {
  public:
    // open_modals is the current depth of message boxes and modal forms: enter raises it and each
    // override lowers it on return. most_modals is the peak depth since check last reset it.
    int open_modals = 0;
    int most_modals = 0;
    // "My Progress" is modal and may open the answer window or a message over itself; so may
    // the review and the results by topic a message.
    int most_modals_allowed = 1;
    // Set by Walk::restart to call back into the walk; a null form means a message box is up, not
    // a form.
    std::function<void(Form*)> inside_modal;
    // Decides each confirm; when it is unset, every question is answered no.
    std::function<bool()> answer_question;
    std::function<QString()> pick_bank_file;
    bool forgotten = false;  // "Forget My Progress" was confirmed

    QString open_file_name(const QString&, const QString&) override { return pick_bank_file(); }

    // confirms is overwritten before the base call, so the base records the question as a message
    // and returns this step's answer.
    bool confirm(const QString& text, const QString& title, const QString& yes,
                 const QString& no) override {
        confirms = answer_question && answer_question();
        // The review's End Test asks too; only the other question forgets the history.
        forgotten = forgotten || (confirms && title != QLatin1String("End Test"));
        return ScriptedPlatform::confirm(text, title, yes, no);
    }

    // A message box counts as one modal level for the whole time the walk acts inside it.
    void message_box(const QString& text, const QString& title) override {
        enter();
        ScriptedPlatform::message_box(text, title);
        if (inside_modal) {
            inside_modal(nullptr);
        }
        --open_modals;
    }
    void run_modal(Form& form) override {
        if (form.name() == QLatin1String("progress") || form.name() == QLatin1String("review") ||
            form.name() == QLatin1String("topics")) {
            // Only ever raised here; check puts it back to 1 after each step.
            most_modals_allowed = 2;
        }
        enter();
        // The answer window may say over itself that a bank file names no author to write to.
        if (form.name() == QLatin1String("theanswer")) {
            // open_modals already includes this window, so the allowance becomes one level above
            // it. For example, with progress open (depth 1), opening the answer window gives depth
            // 2 and an allowance of max(2, 3) = 3, leaving room for a message over it.
            most_modals_allowed = std::max(most_modals_allowed, open_modals + 1);
        }
        // Reassigned on every modal form; the lambda is identical each time, so nested forms
        // overwriting it change nothing.
        on_modal = [this](Form& f) {
            if (inside_modal) {
                inside_modal(&f);
            }
        };
        ScriptedPlatform::run_modal(form);
        --open_modals;
    }

  private:
    // Past 100 messages the recorded lists are emptied, which keeps thousands of steps from
    // growing them without bound; the walk never reads them.
    void enter() {
        most_modals = std::max(most_modals, ++open_modals);
        if (messages.size() > 100) {
            messages.clear();
            opened_urls.clear();
            modal_forms.clear();
        }
    }
};

class Walk {
  public:
    // restart needs random_ and history_dir_, which are declared before platform_ and program_ and
    // so are built before this body runs.
    Walk(std::uint64_t seed) : seed_(seed), random_(seed) {
        restart();
        history_.open();
    }
    // stop resets the program before the platform, because the program was built on a reference to
    // that platform.
    ~Walk() { stop(); }

    // Runs the steps; returns an empty text or what went wrong.
    QString run(long steps) {
        // step_ is a member so that note and report can label entries with the step in progress.
        for (step_ = 0; step_ < steps; ++step_) {
            try {
                act(nullptr);
                // Settling before checking lets posted events and deferred deletions from the
                // action finish first, so checks see the state that results.
                settle();
                if (QString broken = check(); !broken.isEmpty()) {
                    return report(broken);
                }
                // end_program only sets a flag; the walk answers it by starting a fresh program on
                // the same history.
                if (platform_->ended) {
                    restart();
                }
            } catch (const std::exception& e) {
                // A thrown exception ends the run with the same seed and trail report that a
                // broken rule gives.
                return report(QStringLiteral("exception: ") + e.what());
            }
        }
        return {};
    }

  private:
    void restart() {
        stop();
        platform_ = std::make_unique<WalkPlatform>();
        platform_->inside_modal = [this](Form* form) { inside_modal(form); };
        // Drawn from the walk's single random stream, so a seed replays the same answers.
        platform_->answer_question = [this] { return random_.chance(3); };
        // "Open Bank…" gets one of the example files, one that is not there, or a cancel.
        platform_->pick_bank_file = [this] {
            static const char* const files[] = {"gift_categories.gift", "moodle_multichoice.xml",
                                                "aiken_basic.txt", "gift_skipped.gift",
                                                "no_such_file.gift"};
            // A pick of 5 gives an empty name, which is a cancel; 0 to 4 index the five file
            // names, the last of which does not exist.
            const int pick = random_.below(6);
            return pick == 5 ? QString()
                             : QStringLiteral(VELTRIX_BANK_FILES "/") +
                                   QLatin1String(files[pick]);
        };
        // The paths are set before the Program is built and started, so the new program sees them
        // from the start.
        platform_->cache_path = history_dir_.filePath(QStringLiteral("cache"));
        // Every program of the walk keeps its tests in the same history.
        platform_->history_path = history_file_;
        program_ = std::make_unique<Program>(*platform_);
        program_->start();
        note(QStringLiteral("start"));
    }
    void stop() {
        program_.reset();
        settle();
        platform_.reset();
    }
    // The plain call does not deliver deferred deletes, so a second call asks for them by type.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A user with a modal window or message box open can act only there, while the timer
    // keeps ticking. Modal inside modal would break the rule checked after the step.
    void inside_modal(Form* form) {
        // Only the outermost modal gets actions; a modal opened from within returns at once and is
        // hidden straight away.
        if (nested_ > 0) {
            return;
        }
        ++nested_;
        // Up to two actions happen while it is up; afterwards the base run_modal hides a form
        // still shown.
        for (int n = random_.below(3); n > 0; --n) {
            if (!form) {
                tick();  // a message box offers nothing but its OK
            } else if (form->is_loaded() && form->window()->isVisible()) {
                act(form);
            }
        }
        --nested_;
    }

    void note(const QString& what) {
        // Each entry is cut to 60 characters, and the deque keeps only the latest 25.
        trail_.push_back(QStringLiteral("%1: %2").arg(step_).arg(what.left(60)));
        if (trail_.size() > 25) {
            trail_.pop_front();
        }
    }
    QString report(const QString& broken) {
        QStringList lines{QStringLiteral("seed %1, step %2: %3").arg(seed_).arg(step_).arg(broken),
                          QStringLiteral("last steps:")};
        lines.append(QStringList(trail_.begin(), trail_.end()));
        return lines.join(u'\n');
    }

    // The program's windows on screen, or only the modal one.
    std::vector<Form*> shown_forms(Form* modal) {
        std::vector<Form*> shown;
        for (Form* form : program_->forms()) {
            // With no modal form, every loaded form on screen counts; otherwise only the modal
            // one, and only while it is shown.
            if ((!modal || form == modal) && form->is_loaded() && form->window()->isVisible()) {
                shown.push_back(form);
            }
        }
        return shown;
    }

    // The controls a user can reach with the mouse: visible and enabled.
    std::vector<Control*> usable_controls(const std::vector<Form*>& forms) {
        std::vector<Control*> usable;
        for (Form* form : forms) {
            for (Control* c : form->controls()) {
                QWidget* w = c->widget();
                // A control may have no widget; hidden or disabled widgets are skipped, as a mouse
                // could not use them.
                if (w && w->isVisible() && w->isEnabled()) {
                    usable.push_back(c);
                }
            }
        }
        return usable;
    }

    void act(Form* modal) {
        // The clock moves a few whole seconds before every action, including actions taken inside
        // modals.
        platform_->clock = platform_->clock.addSecs(random_.below(4));
        const std::vector<Form*> forms = shown_forms(modal);
        // Out of 100: 0–3 tick (4), 4–59 use a control (56), 60–79 press a key (20), 80–87 resize
        // (8), 88–96 tick (9), 97–99 close a window (3). With nothing on screen it always ticks.
        const int roll = random_.below(100);
        if (forms.empty() || roll < 4) {
            tick();
        } else if (roll < 60) {
            use_control(usable_controls(forms));
        } else if (roll < 80) {
            press_key(forms[std::size_t(random_.below(int(forms.size())))]);
        } else if (roll < 88) {
            resize_question_screen();
        } else if (roll < 97) {
            tick();
        } else {
            Form* form = forms[std::size_t(random_.below(int(forms.size())))];
            note(QStringLiteral("close ") + form->name());
            // Closing through the window runs the same close path as the title bar's close button.
            form->window()->close();
        }
    }

    void use_control(const std::vector<Control*>& usable) {
        if (usable.empty()) {
            return;
        }
        Control* c = usable[std::size_t(random_.below(int(usable.size())))];
        QWidget* w = c->widget();
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            note(QStringLiteral("tick ") + c->name());
            // The click lands 6 pixels from the left edge, halfway down, rather than at the
            // widget's centre, which is where QTest clicks by default.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        } else if (qobject_cast<QAbstractButton*>(w)) {
            note(QStringLiteral("click ") + c->name());
            QTest::mouseClick(w, Qt::LeftButton);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Usually a random row is made current first; otherwise the current row stays and may
            // be -1, which the note records as it is.
            if (list->count() > 0 && random_.chance(4) == false) {
                list->setCurrentRow(random_.below(list->count()));
            }
            note(QStringLiteral("double click %1 row %2").arg(c->name()).arg(list->currentRow()));
            if (QListWidgetItem* item = list->currentItem(); item && random_.chance(2)) {
                // The signal is either emitted for the current item or a real double click is sent
                // to the viewport, which may land on no item at all.
                emit list->itemDoubleClicked(item);
            } else {
                QTest::mouseDClick(list->viewport(), Qt::LeftButton);
            }
        } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            note(QStringLiteral("spin ") + c->name());
            bar->triggerAction(random_.chance(2) ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            type_into(c);
        } else {
            note(QStringLiteral("click ") + c->name());
            QTest::mouseClick(w, Qt::LeftButton);
        }
    }

    // Short texts are typed key by key; long ones arrive as a paste.
    void type_into(Control* c) {
        QString text = random_.text();
        // Now and then random texts are joined until they reach 10000 characters; the truncate
        // also caps a single long text.
        if (random_.chance(20)) {
            while (text.size() < 10000) {
                text += random_.text();
            }
        }
        text.truncate(10000);
        note(QStringLiteral("type %1 chars into %2").arg(text.size()).arg(c->name()));
        QWidget* w = c->widget();
        // Sometimes the field is cleared first with select-all and Delete, so the typed text
        // replaces what was there.
        if (random_.chance(3)) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
        }
        if (text.size() <= 40) {
            for (QChar ch : text) {
                // Printable ASCII comes with its key; anything else as an input method
                // hands it over: a text without a key.
                const char16_t u = ch.unicode();
                Qt::Key key = Qt::Key_unknown;
                if (u == u'\t') {
                    key = Qt::Key_Tab;
                } else if (u == u'\r' || u == u'\n') {
                    key = Qt::Key_Return;
                } else if (u >= 32 && u < 127) {
                    // Qt's letter keys share the upper-case code, so 'a' is sent as Key_A with the
                    // text "a".
                    key = Qt::Key(ch.toUpper().unicode());
                }
                QTest::sendKeyEvent(QTest::Click, w, key, QString(ch), {});
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A read-only plain text box gets nothing on this path, though the note still records
            // the typing.
            edit->insert(text);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && !box->isReadOnly()) {
            box->insertPlainText(text);
        }
    }

    void press_key(Form* form) {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                       Qt::Key_Escape};
        const Qt::Key key = keys[random_.below(5)];
        // The key goes where a user's keystroke would go: the focused widget, or the window itself
        // when nothing has focus.
        QWidget* target = form->window()->focusWidget();
        if (!target) {
            target = form->window();
        }
        note(QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName()));
        QTest::keyClick(target, key);
    }

    void resize_question_screen() {
        Quest& quest = program_->quest;
        if (!quest.is_loaded()) {
            return;
        }
        // Draws sizes that are tiny, far larger than the screen, or ordinary, in the units that
        // the form's resize and to_pixels take.
        auto size = [this]() -> double {
            switch (random_.below(4)) {
                case 0:
                    return random_.below(3);  // nothing at all
                case 1:
                    return 60000;  // far beyond the screen
                default:
                    return random_.below(20000);
            }
        };
        const double width = size();
        const double height = size();
        note(QStringLiteral("resize to %1 x %2").arg(width).arg(height));
        // Half the time the form resizes itself; otherwise the window is resized in pixels, as a
        // user dragging its edge would do.
        if (random_.chance(2)) {
            quest.resize(width, height);
        } else {
            quest.window()->resize(to_pixels(width), to_pixels(height));
        }
    }

    // The question screen's 2-second timer, now and then far past the time limit.
    void tick() {
        if (random_.chance(5)) {
            // A jump of a whole number of minutes, up to just under two hours, lets time limits
            // run out.
            platform_->clock = platform_->clock.addSecs(60 * random_.below(120));
        }
        Quest& quest = program_->quest;
        if (!quest.is_loaded()) {
            return;
        }
        note(QStringLiteral("tick at %1").arg(platform_->clock.toString("hh:mm:ss")));
        // The Timer1 handler is called directly, so the walk controls when ticks happen instead of
        // waiting for a real timer.
        quest.control(QStringLiteral("Timer1"))->on_change();
    }

    // --- What must always hold ---

    QString check() {
        // The peak is checked and then reset together with its allowance, so every step is judged
        // on its own.
        if (platform_->most_modals > platform_->most_modals_allowed) {
            return QStringLiteral("%1 modal windows at once").arg(platform_->most_modals);
        }
        // Order matters: check_history updates its loaded-state tracking on every step, so it must
        // run before the checks that can return early.
        platform_->most_modals = 0;
        platform_->most_modals_allowed = 1;
        if (QString broken = check_history(); !broken.isEmpty()) {
            return broken;
        }
        if (QString broken = check_windows(); !broken.isEmpty()) {
            return broken;
        }
        if (QString broken = check_question_screen(); !broken.isEmpty()) {
            return broken;
        }
        return check_results();
    }

    // Every test started is stored, and the running or just finished test holds in the store
    // as many answers, and as many right, as its records say were graded.
    QString check_history() {
        // A test counts as started when the question screen turns from unloaded to loaded between
        // two checks.
        const bool quest_loaded = program_->quest.is_loaded();
        if (quest_loaded && !quest_was_loaded_) {
            ++tests_started_;
        }
        quest_was_loaded_ = quest_loaded;
        if (platform_->forgotten) {
            platform_->forgotten = false;
            // After a forget, the store holds at most the running test: 1 if the question screen
            // is up, the run has an attempt id and the store is not empty, and 0 otherwise.
            tests_started_ =
                quest_loaded && program_->run.attempt > 0 && !history_.all_attempts().empty() ? 1
                                                                                              : 0;
        }
        const std::vector<Attempt> attempts = history_.all_attempts();
        if (int(attempts.size()) != tests_started_) {
            return QStringLiteral("%1 tests started, %2 stored")
                .arg(tests_started_)
                .arg(attempts.size());
        }
        const TestRun& run = program_->run;
        const bool results_shown =
            program_->finalscore.is_loaded() && program_->finalscore.window()->isVisible();
        // The stored totals are compared only while that test's question screen or its results are
        // on screen.
        if (run.attempt > 0 && (quest_loaded || results_shown)) {
            const auto it = std::find_if(attempts.begin(), attempts.end(),
                                         [&](const Attempt& a) { return a.id == run.attempt; });
            if (it == attempts.end()) {
                return {};  // forgotten while it ran: nothing more is kept of it
            }
            // The tally is recomputed from the run's own records, independent of what the store or
            // the windows show.
            const Tally tally = tally_test(program_->bank, run);
            if (it->answered != tally.graded() || it->right != tally.right) {
                return QStringLiteral("the store has %1 answered, %2 right; the records %3, %4")
                    .arg(it->answered)
                    .arg(it->right)
                    .arg(tally.graded())
                    .arg(tally.right);
            }
        }
        return {};
    }

    QString check_windows() {
        // Any visible top-level widget must be the window of a loaded form; stray dialogs or
        // leftovers fail here.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) {
                continue;
            }
            bool owned = false;
            for (Form* form : program_->forms()) {
                owned = owned || (form->is_loaded() && form->window() == top);
            }
            if (!owned) {
                return QStringLiteral("a window is shown that no loaded form owns: ") +
                       top->objectName();
            }
        }
        for (Form* form : program_->forms()) {
            // After settling, no form may be stuck partway through loading or unloading.
            if (form->phase() == Form::Phase::loading || form->phase() == Form::Phase::unloading) {
                return form->name() + QStringLiteral(" left half loaded or unloaded");
            }
        }
        return {};
    }

    static QString text_of(Form& form, const char* name) {
        return form.control(QLatin1String(name))->text();
    }

    QString check_question_screen() {
        Quest& quest = program_->quest;
        if (!quest.is_loaded() || !quest.window()->isVisible()) {
            return {};
        }
        const TestRun& run = program_->run;
        // Positions are 1-based and run up to test_length.
        if (run.position < 1 || run.position > run.test_length) {
            return QStringLiteral("question position %1").arg(run.position);
        }
        const int index = run.index_at(run.position);
        // The shown question must be the one the quiz maps to this position, and it must be the
        // same bank entry by id.
        if (run.current_index != index || run.quiz.number_of(index) == 0 ||
            run.current_question.question_id != program_->bank[index].question_id) {
            return QStringLiteral("the question shown is not position %1 of quiz %2")
                .arg(run.position)
                .arg(run.quiz_number);
        }
        if (text_of(quest, "question_number") != number_text(run.position)) {
            return QStringLiteral("question number shows ") + text_of(quest, "question_number");
        }
        const QString score = text_of(quest, "score");
        const QString expected = score_caption(tally_test(program_->bank, run));
        // An empty score caption passes; a shown caption must match the recomputed tally.
        if (!score.isEmpty() && score != expected) {
            return QStringLiteral("score shows %1, the records say %2").arg(score, expected);
        }
        return {};
    }

    QString check_results() {
        FinalScore& results = program_->finalscore;
        if (!results.is_loaded() || !results.window()->isVisible()) {
            return {};
        }
        const TestRun& run = program_->run;
        const Tally tally = tally_test(program_->bank, run);
        // The right count must come from the records, and the total must be the test length.
        if (text_of(results, "rig") != number_text(tally.right) ||
            text_of(results, "tot") != number_text(run.test_length)) {
            return QStringLiteral("results show %1 of %2, the records say %3 right")
                .arg(text_of(results, "rig"), text_of(results, "tot"))
                .arg(tally.right);
        }
        // whichq(0) selects wrong answers and whichq(2) right ones; anything else is taken as all.
        ResultsFilter filter = ResultsFilter::all;
        if (results.control(QStringLiteral("whichq(0)"))->value() == 1) {
            filter = ResultsFilter::wrong;
        } else if (results.control(QStringLiteral("whichq(2)"))->value() == 1) {
            filter = ResultsFilter::right;
        }
        auto* list = results.control(QStringLiteral("List1"))->as<QListWidget>();
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
        }
        // The list must match, entry for entry and in order, what results_entries builds from the
        // records for that filter.
        if (shown != results_entries(program_->bank, run, filter)) {
            return QStringLiteral("the results list disagrees with the records");
        }
        return {};
    }

    std::uint64_t seed_;
    // Declared before history_file_ and history_, which both use it during construction; the
    // folder outlives every program of the walk.
    QTemporaryDir history_dir_;
    QString history_file_ = history_dir_.filePath(QStringLiteral("history.sqlite"));
    // A separate store on the same file, so the walk reads what the programs actually saved.
    HistoryStore history_{history_file_};  // the walk's own look at the same file
    int tests_started_ = 0;
    bool quest_was_loaded_ = false;
    // One stream serves every program and hook of the walk, so a seed reproduces the whole run.
    RandomInput random_;
    std::unique_ptr<WalkPlatform> platform_;
    std::unique_ptr<Program> program_;
    long step_ = 0;
    // Greater than zero while the walk is acting inside a modal.
    int nested_ = 0;
    std::deque<QString> trail_;
};

}  // namespace

class TestWalk : public QObject {
    Q_OBJECT
  private slots:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void random_walk_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<qlonglong>("steps");
        // Each seed runs 5000 steps unless the step variable gives another count.
        const qlonglong steps = qEnvironmentVariableIsSet("VELTRIX_WALK_STEPS")
                                    ? qEnvironmentVariable("VELTRIX_WALK_STEPS").toLongLong()
                                    : 5000;
        // A single given seed replaces the default seeds, so a reported failure can be replayed
        // alone.
        if (qEnvironmentVariableIsSet("VELTRIX_WALK_SEED")) {
            const quint64 seed = qEnvironmentVariable("VELTRIX_WALK_SEED").toULongLong();
            QTest::addRow("seed %llu", seed) << seed << steps;
            return;
        }
        for (quint64 seed : {1, 2, 3, 4}) {
            QTest::addRow("seed %llu", seed) << seed << steps;
        }
    }
    void random_walk() {
        QFETCH(quint64, seed);
        QFETCH(qlonglong, steps);
        Walk walk(seed);
        const QString broken = walk.run(long(steps));
        // The failure message is the report, carrying the seed and the last steps taken.
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
