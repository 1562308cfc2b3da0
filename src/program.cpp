#include "program.h"

#include <QTimer>
#include <QWindow>
#include <exception>

Program::Program(Platform& platform) : platform(platform), history(platform.history_file()) {
    // Told once the event that met the fault is over, never from inside a window's load.
    history.tell = [this](const QString& message) {
        QTimer::singleShot(
            0, &events_, [this, message] { message_box(message, QStringLiteral("veltrixtest")); });
    };
}

// A window's constructor only names it. They are all here rather than each in its window's
// file: making the program then reads in no page of a window's code before it is loaded.
Welcome::Welcome(Program& program) : Form(program, QStringLiteral("Welcome")), program(program) {}
PickAQuiz::PickAQuiz(Program& program)
    : Form(program, QStringLiteral("pick_a_quiz")), program(program) {}
Quest::Quest(Program& program) : Form(program, QStringLiteral("quest")), program(program) {}
TheAnswer::TheAnswer(Program& program)
    : Form(program, QStringLiteral("theanswer")), program(program) {}
Exhibit::Exhibit(Program& program) : Form(program, QStringLiteral("Exhibit")), program(program) {}
Diagram::Diagram(Program& program) : Form(program, QStringLiteral("Diagram")), program(program) {}
FinalScore::FinalScore(Program& program)
    : Form(program, QStringLiteral("finalscore")), program(program) {}
About::About(Program& program) : Form(program, QStringLiteral("About1")), program(program) {}
Progress::Progress(Program& program)
    : Form(program, QStringLiteral("progress")), program(program) {}
BankReport::BankReport(Program& program)
    : Form(program, QStringLiteral("bank_report")), program(program) {}
Review::Review(Program& program) : Form(program, QStringLiteral("review")), program(program) {}
TopicResults::TopicResults(Program& program)
    : Form(program, QStringLiteral("topics")), program(program) {}
JoinClass::JoinClass(Program& program)
    : Form(program, QStringLiteral("join_class")), program(program) {}

Program::~Program() {
    // The program's windows go with it; their unload steps have nothing left to do.
    ended_ = true;
}

std::array<Form*, 12> Program::forms() {
    return {&about1,   &bank_report, &diagram, &exhibit,   &finalscore,    &pick_a_quiz,
            &progress, &review,      &quest,   &theanswer, &topic_results, &welcome};
}

void Program::fill_product_texts() {
    // The product texts come with the built-in bank, whichever bank is used.
    fill_product_info(info);
    if (opened_bank) {
        info.test_title = opened_bank->name;
    }
}

void Program::fill_bank() {
    fill_question_bank(bank);
    number_questions(bank);
    if (opened_bank) {
        fill_question_bank(bank, opened_bank->bank);
        history.bank = {opened_bank->name, opened_bank->hash};
    } else {
        history.bank = BankKey::built_in();
    }
    history.quiz_names = bank.quiz_names;
}

void Program::use_bank(std::optional<OpenedBank> opened) {
    opened_bank = std::move(opened);
    bank = QuestionBank{};
    fill_product_texts();
    fill_bank();
    reset_test_state(bank);
    welcome.show_bank_name();
    pick_a_quiz.show_bank();
}

QString Program::quiz_title(int quiz) const {
    return bank.is_built_in()
               ? QStringLiteral("Quiz #%1").arg(quiz)
               : bank_name() + QStringLiteral(": ") + bank.quiz_names.value(quiz - 1);
}

void Program::use_class(std::optional<JoinedClass> joined) {
    class_timer_.stop();
    history.set_statement_source(nullptr);
    class_sender.reset();
    class_recorder.reset();
    joined_class = std::move(joined);
    if (!joined_class || platform.history_file().isEmpty()) {
        return;
    }
    // A quiz's own name, without the bank file's: the same questions are the same activities
    // whatever the file is called.
    class_recorder = std::make_unique<ClassRecorder>(
        joined_class->learner, bank, [this] { return bank_name(); },
        [this](int quiz) {
            return bank.is_built_in() ? QStringLiteral("Quiz #%1").arg(quiz)
                                      : bank.quiz_names.value(quiz - 1);
        });
    history.set_statement_source(class_recorder.get());
    class_sender = std::make_unique<OutboxSender>(*joined_class, platform.history_file());
    class_timer_.setInterval(20000);
    QObject::connect(&class_timer_, &QTimer::timeout, class_sender.get(),
                     &OutboxSender::send_when_idle, Qt::UniqueConnection);
    class_timer_.start();
    QTimer::singleShot(0, class_sender.get(), &OutboxSender::send_when_idle);
}

void Program::start() {
    center_form(welcome);
    welcome.load();
}

void Program::center_form(Form& form, double left_offset, double top_offset) {
    // The window's outer rectangle, frame and caption included, goes in the middle.
    const float client_width = float(form.width());  // loads the window first
    const QMarginsF frame = platform.frame_margins(form);
    const float width = client_width + float(frame.left() + frame.right());
    const QSizeF screen = platform.screen_size();
    form.set_left(double((float(screen.width()) - width) / 2.0f - float(left_offset)));
    const float height = float(form.height() + frame.top() + frame.bottom());
    form.set_top(double((float(screen.height()) - height) / 2.0f - float(top_offset)));
    form.keep_centred(left_offset, top_offset, frame);
}

QMarginsF Program::frame_margins(Form& form) {
    return platform.frame_margins(form);
}

void Program::shutdown_windows() {
    for (Form* form : forms()) {
        try {
            if (form->is_loaded()) {
                form->unload();
            }
        } catch (const std::exception&) {
            // Leaving the program: one window that fails to close must not keep the others.
        }
    }
}

void Program::run_modal(Form& form, Form& opener) {
    if (opener.is_loaded()) {
        // The window system then keeps it above its opener and window managers and screen
        // readers know whose dialog it is.
        form.window()->winId();
        opener.window()->winId();
        form.window()->windowHandle()->setTransientParent(opener.window()->windowHandle());
    }
    ++modal_depth_;
    platform.run_modal(form);
    --modal_depth_;
    schedule_liveness_check();
}

void Program::message_box(const QString& text, const QString& title) {
    ++modal_depth_;
    platform.message_box(text, title);
    --modal_depth_;
    schedule_liveness_check();
}

void Program::schedule_liveness_check() {
    if (check_pending_ || ended_) {
        return;
    }
    check_pending_ = true;
    QTimer::singleShot(0, &events_, [this] {
        check_pending_ = false;
        check_liveness();
    });
}

void Program::check_liveness() {
    if (ended_ || modal_open()) {
        return;
    }
    bool any_loaded = false;
    for (Form* form : forms()) {
        if (form->is_loaded()) {
            any_loaded = true;
            if (form->window()->isVisible()) {
                return;
            }
        }
    }
    if (any_loaded) {
        shutdown_windows();
    }
    end();
}

void Program::end() {
    ended_ = true;
    platform.end_program();
}
