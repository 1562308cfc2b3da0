#include "grading/grading.h"

#include "grading/rules.h"
#include "program.h"

void check_answer(Program& program) {
    TestRun& run = program.run;
    Quest& quest = program.quest;
    QuestionRecord& record = program.bank[run.current_index];
    const QuestionRecord& question = run.current_question;

    run.answer_status = answer_code::right;
    if (is_fill_in(question)) {
        record.typed_answer = quest.typed_text();
        quest.focus_typing();
        if (!typed_answer_right(record.typed_answer, question)) {
            run.answer_status = answer_code::wrong;
        }
    } else {
        const ChoiceBoxes boxes = quest.choice_boxes();
        for (std::size_t i = 1; i <= 6; ++i) {
            if (boxes.visible[i]) {
                record.choice_state[i] = boxes.ticked[i];
            }
        }
        if (!choices_right(boxes, question)) {
            run.answer_status = answer_code::wrong;
        }
    }

    // Kept before anything else can happen: a crash or a closed window under the answer
    // window loses nothing that was graded.
    program.history.answer_graded(run, record, run.answer_status == answer_code::right);

    if (run.answer_status == answer_code::right) {
        if (program.options.show_answer_when_right == 1) {
            show_answer(program, run.answer_status);
        }
        run.right_count = std::int16_t(run.right_count + 1);
        record.result = result_code::right;
    } else {
        if (program.options.show_answer_when_wrong == 1) {
            show_answer(program, run.answer_status);
        }
        record.result = result_code::wrong;
    }
    calculate_score(program);
}

void calculate_score(Program& program) {
    program.run.right_count = std::int16_t(show_current_score(program).right);
}

Tally show_current_score(Program& program) {
    const Tally tally = tally_test(program.bank, program.run);
    Quest& quest = program.quest;
    quest.show_score(score_caption(tally), percent_caption(tally),
                     wrong_bar_height(quest.gauge_frame_height(), tally));
    return tally;
}

void show_answer(Program& program, std::int16_t status, Form* opener) {
    TheAnswer& window = program.theanswer;
    const QString text = answer_window_text(program.run.current_question, status);
    window.load();
    window.set_text(text);
    window.announce(answer_summary(program.run.current_question, status));
    program.center_form(window);
    // It belongs to the screen it was opened from: the question screen during a test, the
    // results screen for a review.
    if (!opener) {
        opener = program.quest.is_loaded() ? static_cast<Form*>(&program.quest)
                                           : static_cast<Form*>(&program.finalscore);
    }
    program.run_modal(window, *opener);
    window.unload();
}

void end_the_test(Program& program) {
    program.run.position = std::int16_t(program.run.position - 1);
    open_results(program);
}

void open_results(Program& program) {
    program.finalscore.unload();
    program.finalscore.show();
}
