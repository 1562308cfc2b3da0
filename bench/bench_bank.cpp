#include <benchmark/benchmark.h>

#include "bank/question_bank.h"

// Refilling the bank happens at every return to the welcome screen.
static void fill_bank(benchmark::State& state) {
    QuestionBank bank;
    ProductInfo info;
    built_in_bank();  // parsed once per process, as in the program
    for (auto _ : state) {
        fill_question_bank(bank, info);
        number_questions(bank);
        benchmark::DoNotOptimize(bank.records.data());
    }
}
BENCHMARK(fill_bank);

// The one parse of the embedded data file, paid at the first welcome screen.
static void parse_embedded_bank(benchmark::State& state) {
    extern const char* const built_in_bank_json;
    const QByteArray json(built_in_bank_json);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_bank(json));
    }
}
BENCHMARK(parse_embedded_bank);

static void reset_between_tests(benchmark::State& state) {
    QuestionBank bank;
    for (auto _ : state) {
        reset_test_state(bank);
        benchmark::DoNotOptimize(bank.records.data());
    }
}
BENCHMARK(reset_between_tests);

BENCHMARK_MAIN();
