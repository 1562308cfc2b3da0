#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bank/question_bank.h"
#include "history/store.h"
#include "shell/test_state.h"

// What the program keeps of the learner's tests, as the windows use it: the store is opened
// on first use, the first fault is told and no other in the run, and the store is tried
// again at every later event, so a test goes on exactly as without history until the cause
// is gone and is kept from there on.
class LearnerHistory {
  public:
    // An empty file name keeps no history at all.
    explicit LearnerHistory(QString file, int busy_timeout_ms = 3000)
        : file_(std::move(file)), busy_timeout_ms_(busy_timeout_ms) {}
    ~LearnerHistory();

    // Tells the learner what went wrong; called at most once per run.
    std::function<void(const QString& message)> tell;

    BankKey bank = BankKey::built_in();
    QStringList quiz_names;  // a bank file's, by quiz number from 1; none for the built-in bank

    // With a class joined, its statements go to the outbox with every write; none: no class.
    void set_statement_source(StatementSource* source);

    // Opened on first use; nothing when no history can be kept.
    HistoryStore* store();
    bool usable() { return store() != nullptr; }
    const QString& file() const { return file_; }

    // A test whose start could not be kept is kept from the first of its answers (or its end)
    // that can be: run.attempt is set then.
    void test_started(const TestOptions& options, TestRun& run, const QuestionBank& bank);
    // Called while the question graded is the one at run.position.
    void answer_graded(TestRun& run, const QuestionRecord& record, bool right);
    void test_ended(TestRun& run, const QDateTime& now);
    // Called while the question marked or cleared is the one at run.position.
    void question_marked(const TestRun& run, const QuestionRecord& record);
    // The quiz's three weakest topics over its last five tests, by the questions answered.
    std::vector<TopicRow> weakest_topics(int quiz);
    // Bank slots of the quiz's questions whose most recent graded answer was wrong.
    std::vector<int> missed_records(int quiz);
    // The line under the verdict on the results screen; empty without history.
    QString results_line(const TestRun& run);
    bool forget();

    // After any store call: tells a new fault, and lets go of a store that failed.
    void settle();

  private:
    // The running test's row, stored now if it could not be when the test started.
    HistoryStore* attempt_store(TestRun& run);

    QString file_;
    int busy_timeout_ms_;
    std::unique_ptr<HistoryStore> store_;
    bool opened_ = false;
    qint64 ended_attempt_ = 0;  // a results screen loaded again records nothing more
    bool told_ = false;
    std::optional<AttemptStart> unkept_start_;  // of the running test, while not stored
    StatementSource* source_ = nullptr;
};

// The answer as stored: the ticked choices by their letters in the record's own order
// ("BD"), or the typed text.
QString given_answer(const QuestionRecord& record);

// The test just ended against the earlier tests that count in the scores, as My Progress
// counts them: "Your best before this test: 19%. This is your new best."
QString comparison_text(const EarlierScores& earlier, const Attempt& now);
