#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bank/bank_file.h"

// Reading a teacher's large bank: 10,000 questions, the built-in ones over and over, as the
// program's own writers put them.
namespace {

BankFile large_bank() {
    const BankFile built_in = built_in_bank_file();
    BankFile bank = built_in;
    for (BankQuiz& quiz : bank.quizzes) {
        quiz.questions.clear();
    }
    for (int i = 0; bank.question_count() < 10000; ++i) {
        const BankQuiz& from = built_in.quizzes[std::size_t(i % 4)];
        BankQuiz& to = bank.quizzes[std::size_t(i % 4)];
        to.questions.push_back(from.questions[std::size_t(i / 4) % from.questions.size()]);
    }
    return bank;
}

void read_large(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        const BankReading reading = read_bank_bytes(QStringLiteral("large"), bytes);
        if (reading.bank.question_count() != 10000) {
            state.SkipWithError("the bank did not read back whole");
        }
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

}  // namespace

static void read_moodle_xml_10000(benchmark::State& state) {
    read_large(state, write_moodle_xml(large_bank()));
}
BENCHMARK(read_moodle_xml_10000)->Unit(benchmark::kMillisecond);

// The same with every text read as HTML, as most files from the platform are.
static void read_moodle_xml_html_10000(benchmark::State& state) {
    read_large(state, write_moodle_xml(large_bank()).replace("\"plain_text\"", "\"html\""));
}
BENCHMARK(read_moodle_xml_html_10000)->Unit(benchmark::kMillisecond);

static void read_gift_10000(benchmark::State& state) {
    read_large(state, write_gift(large_bank()));
}
BENCHMARK(read_gift_10000)->Unit(benchmark::kMillisecond);

static void write_both_10000(benchmark::State& state) {
    const BankFile bank = large_bank();
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_moodle_xml(bank));
        benchmark::DoNotOptimize(write_gift(bank));
    }
}
BENCHMARK(write_both_10000)->Unit(benchmark::kMillisecond);

// Putting a read bank in place for the windows: the bank slots of all its questions.
static void fill_from_10000(benchmark::State& state) {
    const BankFile bank = large_bank();
    QuestionBank filled;
    for (auto _ : state) {
        fill_question_bank(filled, bank);
        benchmark::DoNotOptimize(filled.records.data());
    }
    state.counters["bytes per slot"] = double(sizeof(QuestionRecord));
}
BENCHMARK(fill_from_10000)->Unit(benchmark::kMillisecond);

// Every question with a picture of 2 KB in its text: 10,000 pictures to decode and check.
static void read_moodle_xml_pictures_10000(benchmark::State& state) {
    BankFile bank = large_bank();
    int n = 0;
    for (std::size_t q = 0; q < bank.quizzes.size(); ++q) {
        for (std::size_t i = 0; i < bank.quizzes[q].questions.size(); ++i) {
            QByteArray bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
            bytes += QByteArray::number(++n).leftJustified(2048 - 16, '.');
            bank.pictures.push_back({int(q), int(i), 1, 0, {}, QStringLiteral("p.png"), bytes});
        }
    }
    read_large(state, write_moodle_xml(bank));
}
BENCHMARK(read_moodle_xml_pictures_10000)->Unit(benchmark::kMillisecond);

// Keeping 1,000 pictures of 2 KB in a folder of their own, written anew each time.
static void keep_pictures_1000(benchmark::State& state) {
    BankFile bank;
    bank.quizzes.push_back({QStringLiteral("q"), std::vector<QuestionRecord>(1000)});
    for (int i = 0; i < 1000; ++i) {
        QByteArray bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
        bytes += QByteArray::number(i).leftJustified(2048 - 16, '.');
        bank.pictures.push_back({0, i, 1, 0, {}, QStringLiteral("p.png"), bytes});
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        if (!keep_bank_pictures(bank, dir.filePath(QStringLiteral("pictures"))).isEmpty()) {
            state.SkipWithError("a picture was not kept");
        }
    }
}
BENCHMARK(keep_pictures_1000)->Unit(benchmark::kMillisecond);

// Hostile files whose reading once grew with the square of their size: each is read at
// 256 kB, 512 kB and 1 MB, so that the times show linear growth (each well under a second).
namespace {

QByteArray repeated_to(const QByteArray& start, const QByteArray& piece, const QByteArray& end,
                       qsizetype size) {
    return start + piece.repeated(size / piece.size()) + end;
}

void read_hostile(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_bank_bytes(QStringLiteral("hostile"), bytes));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetComplexityN(bytes.size());
}

}  // namespace

// Ampersands that never end in a semicolon, in an HTML question text.
static void read_ampersands(benchmark::State& state) {
    read_hostile(state, repeated_to("::a::[html]", "&", " {T}\n", state.range(0)));
}
BENCHMARK(read_ampersands)
    ->RangeMultiplier(2)
    ->Range(256 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// "&amp;" over and over, each one decoded.
static void read_entities(benchmark::State& state) {
    read_hostile(state, repeated_to("::a::[html]", "&amp;", " {T}\n", state.range(0)));
}
BENCHMARK(read_entities)
    ->RangeMultiplier(2)
    ->Range(256 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Opening brackets of links that never close, on one Markdown line.
static void read_brackets(benchmark::State& state) {
    read_hostile(state, repeated_to("::a::[markdown]", "[", " {T}\n", state.range(0)));
}
BENCHMARK(read_brackets)
    ->RangeMultiplier(2)
    ->Range(256 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// One element with attribute after attribute: refused before the XML reader sees it.
static void read_attributes(benchmark::State& state) {
    read_hostile(state, repeated_to("<quiz><question ", "a=\"\" ", "/></quiz>", state.range(0)));
}
BENCHMARK(read_attributes)
    ->RangeMultiplier(2)
    ->Range(256 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Stray lines of an Aiken file, each reported: the report stops at its cap.
static void read_stray_lines(benchmark::State& state) {
    read_hostile(state, repeated_to("Q?\nA. a\nB. b\nANSWER: A\n", "x\n\n", "", state.range(0)));
}
BENCHMARK(read_stray_lines)
    ->RangeMultiplier(2)
    ->Range(256 << 10, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A GIFT file of a million questions behind escaped backslashes: refused at the limit.
static void read_million_questions(benchmark::State& state) {
    read_hostile(state, QByteArray("Q\\\\{T}\n\n").repeated(1000000));
}
BENCHMARK(read_million_questions)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
