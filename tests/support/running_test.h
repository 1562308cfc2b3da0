#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

// A program taken as far as the options screen ("I Agree" pressed), and the few things a
// user does from there on: set options, start the quiz, answer, move on.
struct RunningTest {
    ScriptedPlatform platform;
    Program program;

    // With a history file, the learner's tests are kept there.
    explicit RunningTest(const QString& history_file = {})
        : platform(with_history(history_file)), program(platform) {
        program.start();
        click(program.welcome, "Start_Quiz");
    }

    static ScriptedPlatform with_history(const QString& file) {
        ScriptedPlatform p;
        p.history_path = file;
        return p;
    }

    static Control* get(Form& form, const QString& name) { return control_of(form, name); }
    static void click(Form& form, const QString& name) { ::click(form, name); }
    // Check boxes and option buttons are clicked on their indicator.
    static void click_box(Control* box) {
        QTest::mouseClick(box->widget(), Qt::LeftButton, {},
                          QPoint(6, box->widget()->height() / 2));
    }
    static void set_box(Control* box, bool on) {
        if ((box->value() == 1) != on) {
            click_box(box);
        }
    }

    // The options screen.
    void set_option(const QString& check_box, bool on) {
        set_box(get(program.pick_a_quiz, check_box), on);
    }
    void choose_quiz(int quiz) {
        set_box(get(program.pick_a_quiz, QStringLiteral("which_quiz(%1)").arg(quiz)), true);
    }
    // Ticks "Timed Test" and types the minutes.
    void set_timed(const QString& minutes) {
        set_option(QStringLiteral("timeron"), true);
        auto* box = get(program.pick_a_quiz, QStringLiteral("timeamount"))->as<QLineEdit>();
        box->clear();
        QTest::keyClicks(box, minutes);
    }
    // Fixed order of questions and answers, so that position p of quiz q is bank slot
    // (p - 1) * 4 + q with its answers as the bank holds them.
    void fix_order() {
        set_option(QStringLiteral("random_questions"), false);
        set_option(QStringLiteral("random_answers"), false);
    }
    void start_quiz() { click(program.pick_a_quiz, QStringLiteral("Command1")); }

    // The question screen.
    Control* quest(const QString& name) { return get(program.quest, name); }
    Control* choice(int i) { return quest(QStringLiteral("Qchoice(%1)").arg(i)); }
    Control* answer_box(int i) { return quest(QStringLiteral("abox(%1)").arg(i)); }

    void type_answer(const QString& text) {
        auto* box = answer_box(1)->as<QPlainTextEdit>();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Leaves a right or a wrong answer to the question on screen, without moving on.
    void answer(bool right) {
        const QuestionRecord& q = program.run.current_question;
        if (is_fill_in(q)) {
            type_answer(right ? q.answer_text[1] : QStringLiteral("no such answer"));
            return;
        }
        for (std::size_t i = 1; i <= 6; ++i) {
            if (choice(int(i))->visible()) {
                set_box(choice(int(i)), (q.is_correct[i] == 1) == right);
            }
        }
    }
    void next() { click(program.quest, QStringLiteral("NextButton")); }
    void back() { click(program.quest, QStringLiteral("backbutton")); }
    void answer_and_next(bool right) {
        answer(right);
        next();
    }
    int position() const { return program.run.position; }

    // The results screen.
    Control* results(const QString& name) { return get(program.finalscore, name); }
};
