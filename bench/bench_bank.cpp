#include <benchmark/benchmark.h>
#include <QFile>

#include "bank/question_bank.h"

// Refilling the bank happens every time the learner agrees on the welcome screen.
static void fill_bank(benchmark::State& state) {
    QuestionBank bank;
    ProductInfo info;
    for (auto _ : state) {
        fill_question_bank(bank, info);
        number_questions(bank);
        benchmark::DoNotOptimize(bank.records.data());
    }
}
BENCHMARK(fill_bank);

// What reading the bank's data file would cost the program; the build pays it instead.
static void parse_bank_file(benchmark::State& state) {
    QFile file(QStringLiteral(VELTRIX_BANK_JSON));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("questions.json cannot be read");
        return;
    }
    const QByteArray json = file.readAll();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_bank(json));
    }
}
BENCHMARK(parse_bank_file);

static void reset_between_tests(benchmark::State& state) {
    QuestionBank bank;
    fill_question_bank(bank);
    for (auto _ : state) {
        reset_test_state(bank);
        benchmark::DoNotOptimize(bank.records.data());
    }
}
BENCHMARK(reset_between_tests);

BENCHMARK_MAIN();
