// What a class costs: the statement written with each answer, and 10,000 waiting statements
// sent to the real test store on loopback, with this program's own CPU time for it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include "class/recorder.h"
#include "class/sender.h"
#include "lrs_server.h"

namespace {

const Learner learner{QStringLiteral("Ada"), QStringLiteral("ada@school.example")};

const QuestionBank& bank() {
    static const QuestionBank b = [] {
        QuestionBank filled;
        ProductInfo info;
        fill_question_bank(filled, info);
        return filled;
    }();
    return b;
}

std::unique_ptr<ClassRecorder> recorder() {
    return std::make_unique<ClassRecorder>(
        learner, bank(), [] { return QStringLiteral("Corvane Intro Quiz"); },
        [](int quiz) { return QStringLiteral("Quiz #%1").arg(quiz); });
}

// Fills a history with tests of 51 answers until `statements` wait in its outbox.
void take_tests(HistoryStore& store, int statements) {
    int made = 0;
    while (made < statements) {
        AttemptStart start;
        start.questions = 51;
        start.started = QDateTime::currentDateTimeUtc();
        const qint64 attempt = store.begin_attempt(start);
        ++made;
        for (int n = 1; n <= 51 && made < statements - 1; ++n, ++made) {
            store.record_answer(attempt, {bank_index(n, 1), n, QStringLiteral("B"), n % 3 != 0});
        }
        store.end_attempt(attempt, {TestEnding::finished, 30, 600});
        ++made;
    }
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Storing one graded answer, with a class joined (its statement in the same transaction) or
// without one.
void BM_store_answer(benchmark::State& state) {
    QTemporaryDir folder;
    HistoryStore store(folder.filePath(QStringLiteral("history.sqlite")));
    const auto source = recorder();
    if (state.range(0) != 0) {
        store.set_statement_source(source.get());
    }
    store.open();
    AttemptStart start;
    start.questions = 51;
    start.started = QDateTime::currentDateTimeUtc();
    qint64 attempt = store.begin_attempt(start);
    int n = 0;
    for (auto _ : state) {
        if (++n > 51) {
            store.end_attempt(attempt, {TestEnding::finished, 30, 600});
            attempt = store.begin_attempt(start);
            n = 1;
        }
        store.record_answer(attempt, {bank_index(n, 1), n, QStringLiteral("B"), true});
    }
    state.SetLabel(state.range(0) != 0 ? "with a class" : "without a class");
}
BENCHMARK(BM_store_answer)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 10,000 waiting statements to the store.
void BM_send_10000(benchmark::State& state) {
    LrsServer lrs;
    if (const QString why = lrs.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("history.sqlite"));
        {
            HistoryStore store(file);
            const auto source = recorder();
            store.set_statement_source(source.get());
            store.open();
            take_tests(store, 10000);
        }
        OutboxSender sender(
            {{QStringLiteral("Bench"), lrs.endpoint(), QStringLiteral("k"), QStringLiteral("s")},
             learner},
            file);
        QEventLoop loop;
        QObject::connect(&sender, &OutboxSender::done, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        const double cpu = cpu_seconds();
        QElapsedTimer wall;
        wall.start();
        sender.send_now();
        loop.exec();
        state.counters["wall_s"] = double(wall.elapsed()) / 1000;
        state.counters["own_cpu_s"] = cpu_seconds() - cpu;
        state.counters["sent"] = sender.sent_this_run();
    }
}
BENCHMARK(BM_send_10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
