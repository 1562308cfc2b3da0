#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "forms/access.h"
#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

// The program brought to any of its windows the way a user gets there, with the window
// active as the window manager would make it, and the keys a user presses on it.
struct Windows {
    QTemporaryDir dir;
    ScriptedPlatform platform = with_history(dir.filePath(QStringLiteral("history.sqlite")));
    Program program{platform};

    Windows() { program.start(); }
    static ScriptedPlatform with_history(const QString& file) {
        ScriptedPlatform p;
        p.history_path = file;
        return p;
    }

    static bool activate(Form& form) {
        QWidget* window = form.window();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    static QString focus_name(Form& form) {
        const QWidget* focus = form.window()->focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // The focused control is framed by the window's focus mark.
    static bool focus_marked(Form& form) {
        const QWidget* focus = form.window()->focusWidget();
        return focus && form.window()->focus_mark()->marked_rect().contains(
                            QRect(focus->mapTo(form.window(), QPoint(0, 0)), focus->size()));
    }
    static void press(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = form.window()->focusWidget();
        QTest::keyClick(focus ? focus : form.window(), Qt::Key(key), modifiers);
    }
    // Tab until the named control has the focus; false when a whole round never reaches it.
    static bool tab_to(Form& form, const QString& name) {
        for (int i = 0; i < 40 && focus_name(form) != name; ++i) {
            press(form, Qt::Key_Tab);
        }
        return focus_name(form) == name;
    }

    // Fixed order: position p of quiz 1 is bank slot (p - 1) * 4 + 1, answers as stored.
    void agree_with_fixed_order() {
        click(program.welcome, "Start_Quiz");
        for (const char* box : {"random_questions", "random_answers"}) {
            Control* c = control_of(program.pick_a_quiz, box);
            if (c->value() == 1) {
                QTest::mouseClick(c->widget(), Qt::LeftButton, {},
                                  QPoint(6, c->widget()->height() / 2));
            }
        }
    }
    QString file(const QString& name, const QByteArray& content) {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            qFatal("cannot write %s", qPrintable(name));
        }
        return out.fileName();
    }
    QString picture(const QString& name) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::blue);
        if (!image.save(dir.filePath(name), "PNG")) {
            qFatal("cannot write %s", qPrintable(name));
        }
        return dir.filePath(name);
    }

    // Brings up the named window and runs the check on it; the answer window exists only
    // while it is up, so its check runs then. False when the check never ran.
    bool open(const QString& which, const std::function<void(Form&)>& check) {
        bool ran = false;
        auto run = [&](Form& form) {
            if (activate(form)) {
                check(form);
                ran = true;
            }
        };
        if (which == "welcome") {
            run(program.welcome);
            return ran;
        }
        if (which == "about") {
            click(program.welcome, "About");
            run(program.about1);
            return ran;
        }
        agree_with_fixed_order();
        if (which == "bank report") {
            platform.on_modal = run;
            program.bank_report.ask(
                dir.filePath(QStringLiteral("two quizzes.gift")),
                QStringLiteral("3 questions in 2 quizzes, 1 skipped"),
                {QStringLiteral("two quizzes.gift:7: skipped: a matching question"),
                 QStringLiteral("two quizzes.gift:12: note: the answer's case is not compared")},
                3, program.pick_a_quiz);
            return ran;
        }
        if (which == "join class") {
            platform.class_path = dir.filePath(QStringLiteral("config"));
            platform.open_as = file("class.ini",
                                    "[class]\nname=Linux 101\nendpoint=http://127.0.0.1:9/xAPI/\n"
                                    "key=k\nsecret=s\n");
            platform.on_modal = run;
            click(program.pick_a_quiz, "join_class");
            return ran;
        }
        if (which == "progress") {
            platform.on_modal = run;
            click(program.pick_a_quiz, "my_progress");
            return ran;
        }
        if (which == "options") {
            Control* timed = control_of(program.pick_a_quiz, "timeron");
            QTest::mouseClick(timed->widget(), Qt::LeftButton, {}, QPoint(6, 6));
            run(program.pick_a_quiz);
            return ran;
        }
        // Question 2 (bank slot 5): three answers, a clue, one exhibit and one diagram.
        QuestionRecord& second = program.bank[5];
        second.question_type = "multi_answer";
        second.answer_text = {"", "cat", "tac", "rev", "", "", ""};
        second.is_correct = {0, 1, 1, 0, 0, 0, 0};
        second.clue = "Think backwards";
        second.exhibit_file = {"", file("e.txt", "line one\nline two\n"), "", ""};
        second.diagram_file = {"", "", picture("d.png"), ""};
        if (which == "fill-in question") {
            second.question_type = "fill_in_the_blank";
            second.clue = "";
            second.exhibit_file = {};
            second.diagram_file = {};
        }
        click(program.pick_a_quiz, "Command1");
        if (which == "answer") {
            platform.on_modal = run;
            click(program.quest, "NextButton");  // nothing ticked: wrong
            return ran;
        }
        // Question 1 left unanswered: the score panel then shows its first grading.
        click(program.quest, "NextButton");
        if (which == "question" || which == "fill-in question") {
            run(program.quest);
        } else if (which == "review") {
            platform.on_modal = run;
            click(program.quest, "review");
        } else if (which == "exhibit") {
            click(program.quest, "exhibitbutton(1)");
            run(program.exhibit);
        } else if (which == "diagram") {
            click(program.quest, "diagrambutton(2)");
            run(program.diagram);
        } else if (which == "results") {
            click(program.quest, "quitquiz");
            run(program.finalscore);
        } else if (which == "topics") {
            click(program.quest, "quitquiz");
            platform.on_modal = run;
            click(program.finalscore, "by_topic");
        }
        return ran;
    }
};
