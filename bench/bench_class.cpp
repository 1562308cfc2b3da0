// What a class costs: the statement written with each answer, 10,000 waiting statements sent
// to the real test store on loopback (with this program's own CPU time for it), the teacher's
// report over 15,000 statements, and NEXT on the question screen while the store hangs.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include "class/recorder.h"
#include "class/report.h"
#include "class/sender.h"
#include "lrs_server.h"
#include "program.h"
#include "question_screen.h"
#include "scripted_platform.h"
#include "ui.h"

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

JoinedClass bench_class(const QString& endpoint) {
    return {{QStringLiteral("Bench"), endpoint, QStringLiteral("k"), QStringLiteral("s")}, learner};
}

// A history of tests in `file` with `statements` waiting for the class.
void fill_history(const QString& file, int statements) {
    HistoryStore store(file);
    const auto source = recorder();
    store.set_statement_source(source.get());
    store.open();
    take_tests(store, statements);
}

// Sends all that waits in `file`; how many were sent.
int send_all(const QString& endpoint, const QString& file) {
    OutboxSender sender(bench_class(endpoint), file);
    QEventLoop loop;
    QObject::connect(&sender, &OutboxSender::done, &loop, &QEventLoop::quit);
    sender.send_now();
    loop.exec();
    return sender.sent_this_run();
}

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
        fill_history(file, 10000);
        state.ResumeTiming();
        const double cpu = cpu_seconds();
        QElapsedTimer wall;
        wall.start();
        state.counters["sent"] = send_all(lrs.endpoint(), file);
        state.counters["wall_s"] = double(wall.elapsed()) / 1000;
        state.counters["own_cpu_s"] = cpu_seconds() - cpu;
    }
}
BENCHMARK(BM_send_10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The teacher's report, read back page by page from a store that holds 15,000 statements of
// the class (a class of 30 learners with 10 tests of 51 questions sends about that many).
void BM_class_report_15000(benchmark::State& state) {
    LrsServer lrs;
    if (const QString why = lrs.start(); !why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("history.sqlite"));
    fill_history(file, 15000);
    if (send_all(lrs.endpoint(), file) < 15000) {
        state.SkipWithError("the statements did not all reach the store");
        return;
    }
    // The class as the teacher joined it, where the command looks for it.
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    keep_joined_class(default_class_folder(), bench_class(lrs.endpoint()));
    const QString report = folder.filePath(QStringLiteral("report.csv"));
    for (auto _ : state) {
        const double cpu = cpu_seconds();
        if (class_report_command(report) != 0) {
            state.SkipWithError("the report failed");
        }
        state.counters["own_cpu_s"] = cpu_seconds() - cpu;
    }
}
BENCHMARK(BM_class_report_15000)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

// One NEXT on the question screen with the history kept: without a class (0), and with a
// class whose store takes the sender's request and never answers (1).
void BM_next_question_while_store_hangs(benchmark::State& state) {
    QTemporaryDir folder;
    ScriptedPlatform platform;
    platform.history_path = folder.filePath(QStringLiteral("history.sqlite"));
    Program program(platform);
    FaultProxy proxy(free_port());
    proxy.fault = FaultProxy::Fault::hang;
    if (state.range(0) != 0) {
        program.use_class(bench_class(proxy.endpoint()));
    }
    open_question_screen(program);
    click(program.quest, "NextButton");
    if (state.range(0) != 0) {
        program.class_sender->send_now();
        QElapsedTimer waited;
        waited.start();
        while (proxy.requests == 0 && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (proxy.requests == 0) {
            state.SkipWithError("the sender never reached the store");
            return;
        }
    }
    for (auto _ : state) {
        next_question_around(state, program);
        QCoreApplication::processEvents();
    }
    state.SetLabel(state.range(0) != 0 ? "store hangs" : "no class");
}
BENCHMARK(BM_next_question_while_store_hangs)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
