#pragma once

#include <benchmark/benchmark.h>

#include "program.h"
#include "ui.h"

// From the welcome window to the first question, with no answer window after a wrong answer.
inline void open_question_screen(Program& program) {
    program.start();
    click(program.welcome, "Start_Quiz");
    click(program.pick_a_quiz, "answer_when_wrong");
    click(program.pick_a_quiz, "Command1");
}

// One NEXT. After the test's last question it goes back to the first, which is not timed.
inline void next_question_around(benchmark::State& state, Program& program) {
    if (program.run.position >= program.run.test_length) {
        state.PauseTiming();
        program.run.position = 0;
        state.ResumeTiming();
    }
    click(program.quest, "NextButton");
}
