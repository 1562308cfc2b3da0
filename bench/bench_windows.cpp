#include <benchmark/benchmark.h>

#include "program.h"
#include "question_screen.h"
#include "scripted_platform.h"
#include "ui.h"

namespace {

// From nothing to the welcome screen on show: its window built, the bank's name in it (the
// questions are filled on agreeing).
void start_up(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedPlatform platform;
        Program program(platform);
        program.start();
        benchmark::DoNotOptimize(program.welcome.visible());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(start_up)->Unit(benchmark::kMillisecond);

// One NEXT: grading, the score panel and the display of the next question.
void next_question(benchmark::State& state) {
    ScriptedPlatform platform;
    Program program(platform);
    open_question_screen(program);
    for (auto _ : state) {
        next_question_around(state, program);
    }
}
BENCHMARK(next_question)->Unit(benchmark::kMicrosecond);

// Rescaling every control of the question screen, as a user dragging its corner causes.
void rescale_question_screen(benchmark::State& state) {
    ScriptedPlatform platform;
    Program program(platform);
    program.start();
    click(program.welcome, "Start_Quiz");
    click(program.pick_a_quiz, "Command1");
    double grow = 1.0;
    for (auto _ : state) {
        grow = grow > 1.9 ? 1.0 : grow + 0.05;
        program.quest.resize(9435 * grow, 6495 * grow);
    }
}
BENCHMARK(rescale_question_screen)->Unit(benchmark::kMicrosecond);

// The check report of a bank file with as many report lines, from the call to the window
// laid out and drawn and closed again.
void bank_report(benchmark::State& state) {
    ScriptedPlatform platform;
    Program program(platform);
    program.start();
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i) {
        lines << QStringLiteral("/home/teacher/banks/term.gift:%1: skipped: a matching question")
                     .arg(i * 7 + 1);
    }
    platform.on_modal = [](Form&) { QCoreApplication::processEvents(); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(program.bank_report.ask(
            QStringLiteral("/home/teacher/banks/term.gift"),
            QStringLiteral("10 questions in 1 quiz, 3 skipped"), lines, 10, program.welcome));
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(bank_report)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
