#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "program.h"
#include "scripted_platform.h"
#include "ui.h"

// The history's costs: storing one graded answer, and opening "My Progress" on a long history.
namespace {

AttemptStart a_start() {
    AttemptStart s;
    s.bank = BankKey::built_in();
    s.quiz = 1;
    s.questions = 51;
    s.started = QDateTime::currentDateTimeUtc();
    return s;
}

// One answer, in its own transaction with the journal synced, as grading stores it. The
// median is the figure that counts: a sync now and then takes longer.
void store_one_answer(benchmark::State& state) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    store.open();
    qint64 attempt = store.begin_attempt(a_start());
    std::vector<double> ms;
    int position = 0;
    for (auto _ : state) {
        if (++position > 51) {
            position = 1;
            attempt = store.begin_attempt(a_start());
        }
        const auto begin = std::chrono::steady_clock::now();
        store.record_answer(attempt,
                            {position * 4 - 3, position, QStringLiteral("BD"), position % 3 != 0});
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["p95_ms"] = ms.empty() ? 0 : ms[ms.size() * 95 / 100];
}
BENCHMARK(store_one_answer)->Iterations(2000)->Unit(benchmark::kMillisecond);

// 10,000 tests of 50 answers each, spread over the four quizzes, written in one go.
void fill_large_history(const QString& file) {
    {
        HistoryStore store(file);
        store.open();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
            " INSERT INTO attempts (id, bank, quiz, kind, questions, started, random_questions,"
            " random_answers, answer_when_wrong, answer_when_right, live_score, back_button,"
            " timed, time_limit_minutes, ended, answered, right_count, seconds)"
            " SELECT i, 'built-in', 1 + i % 4, 'quiz', 51,"
            " strftime('%Y-%m-%dT%H:%M:%SZ', '2020-01-01', '+' || i || ' hours'),"
            " 1, 1, 1, 0, 1, 1, 0, 30, CASE WHEN i % 7 = 0 THEN 'quit' ELSE 'finished' END,"
            " 50, 25 + i % 26, 600 + i % 900 FROM n"));
        q.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499999)"
            " INSERT INTO answers (attempt, record, position, given, right)"
            " SELECT 1 + i / 50, 1 + (i / 50) % 4 + 4 * (i % 50), 1 + i % 50, 'AC',"
            " (i * 7919) % 3 != 0 FROM n"));
        q.exec(QStringLiteral(
            "INSERT INTO question_history (bank, bank_hash, quiz, record, asked, missed,"
            " last_right) SELECT 'built-in', '', 1 + (record - 1) % 4, record, COUNT(*),"
            " SUM(1 - right), 0 FROM answers GROUP BY record"));
        q.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

struct LargeHistory {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("history.sqlite"));
    LargeHistory() { fill_large_history(file); }
};
LargeHistory& large_history() {
    static LargeHistory history;
    return history;
}

// Opening the store on that history, as "I Agree" does the first time in a run.
void open_large_store(benchmark::State& state) {
    const QString file = large_history().file;
    for (auto _ : state) {
        HistoryStore store(file);
        benchmark::DoNotOptimize(store.open());
    }
}
BENCHMARK(open_large_store)->Unit(benchmark::kMillisecond);

// "My Progress" from the options screen on that history: the window built, filled for quiz 1
// (2,500 tests), shown and closed.
void open_my_progress(benchmark::State& state) {
    ScriptedPlatform platform;
    platform.history_path = large_history().file;
    Program program(platform);
    program.start();
    click(program.welcome, "Start_Quiz");
    for (auto _ : state) {
        program.progress.open(1, program.pick_a_quiz);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(open_my_progress)->Unit(benchmark::kMillisecond);

// From nothing to the welcome screen with a history file in place: it is not opened yet.
void start_up_with_history(benchmark::State& state) {
    for (auto _ : state) {
        ScriptedPlatform platform;
        platform.history_path = large_history().file;
        Program program(platform);
        program.start();
        benchmark::DoNotOptimize(program.welcome.visible());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(start_up_with_history)->Unit(benchmark::kMillisecond);

}  // namespace
