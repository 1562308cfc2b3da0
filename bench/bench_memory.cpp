#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>

#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

// Memory over a long day: 100 whole tests in a row in one program, from "I Agree" through 51
// answers to the results and back with "Quit to MENU". The figures after 1, 10 and 100
// tests must not grow with the number of tests.
namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double heap_mb() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void one_test(Program& program) {
    click(program.welcome, "Start_Quiz");
    if (control_of(program.pick_a_quiz, "answer_when_wrong")->value() == 1) {
        click(program.pick_a_quiz, "answer_when_wrong");  // no answer window
    }
    click(program.pick_a_quiz, "Command1");
    while (program.quest.is_loaded()) {
        click(program.quest, "NextButton");
    }
    settle();
    click(program.finalscore, "Command1");
    settle();
}

void memory_over_100_tests(benchmark::State& state) {
    for (auto _ : state) {
        // Every test kept in a real history file, as the program does.
        QTemporaryDir dir;
        ScriptedPlatform platform;
        platform.history_path = dir.filePath(QStringLiteral("history.sqlite"));
        Program program(platform);
        program.start();
        settle();
        for (int test = 1; test <= 100; ++test) {
            one_test(program);
            if (test == 1 || test == 10 || test == 100) {
                malloc_trim(0);
                state.counters["heap_MB_after_" + std::to_string(test)] = heap_mb();
                state.counters["RSS_MB_after_" + std::to_string(test)] = resident_mb();
            }
        }
    }
}
BENCHMARK(memory_over_100_tests)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
