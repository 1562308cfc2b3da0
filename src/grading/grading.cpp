/*
 * Grades the run's current question from the answer given and writes the answer and its result
 * into that question's bank record. It then records the grading in the history, shows the answer
 * window when the options ask for it, and recounts the run's right answers from the whole test.
 * show_answer runs the answer window modally over whichever screen opened it. open_results unloads
 * the results screen before showing it.
 */
#include "grading/grading.h"

#include "grading/rules.h"
#include "program.h"

Tally check_answer(Program& program, const GivenAnswer& answer, Form& opener) {
    TestRun& run = program.run;
    // The bank record receives the answer and result, while the grading is checked against the
    // run's copy of the question.
    QuestionRecord& record = program.bank[run.current_index];
    const QuestionRecord& question = run.current_question;

    // The answer starts as right, and any failed check below turns it wrong.
    run.answer_status = answer_code::right;
    if (is_fill_in(question)) {
        record.typed_answer = answer.typed_text;
        if (!typed_answer_right(record.typed_answer, question)) {
            run.answer_status = answer_code::wrong;
        }
    } else {
        const ChoiceBoxes& boxes = answer.boxes;
        // Choice slots are 1 to 6. Only visible boxes are written, so hidden choices keep their
        // earlier state in the record.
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
        // The window is shown only when the option is exactly 1, for right and wrong answers
        // alike.
        if (program.options.show_answer_when_right == 1) {
            show_answer(program, run.answer_status, opener);
        }
        ++run.right_count;
        record.result = result_code::right;
    } else {
        if (program.options.show_answer_when_wrong == 1) {
            show_answer(program, run.answer_status, opener);
        }
        record.result = result_code::wrong;
    }
    const Tally tally = tally_test(program.bank, run);
    // The recount from tally_test replaces the count that was just incremented, and it is what the
    // caller receives.
    run.right_count = tally.right;
    return tally;
}

void show_answer(Program& program, std::int16_t status, Form& opener) {
    TheAnswer& window = program.theanswer;
    const QString text = answer_window_text(program.run.current_question, status);
    // The window is loaded before its text is set and unloaded once the modal run returns.
    window.load();
    window.set_text(text);
    window.announce(answer_summary(program.run.current_question, status));
    program.center_form(window);
    // It belongs to the screen it was opened from: the question screen during a test, the
    // results screen for a review.
    program.run_modal(window, opener);
    window.unload();
}

void end_the_test(Program& program) {
    --program.run.position;
    open_results(program);
}

void open_results(Program& program) {
    program.finalscore.unload();
    program.finalscore.show();
}
