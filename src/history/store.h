#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

class QSqlQuery;

#include "grading/topic_rules.h"
#include "history/outbox.h"
#include "shell/test_state.h"

class QSqlError;

// The learner's history: every test started, every answer graded and how each test ended,
// kept in one SQLite file. Windows never see SQL; they hand in and get back these values.

// Which questions a history belongs to: the built-in bank, or a bank file by its name and a
// hash of its content, so that two files of the same name keep apart.
struct BankKey {
    QString name;
    QString hash;
    static BankKey built_in() { return {QStringLiteral("built-in"), {}}; }
};

QString kind_name(TestKind kind);        // "quiz", "missed", "topic"
QString ending_name(TestEnding ending);  // "finished", "quit", "time", "not finished"

struct AttemptStart {
    BankKey bank;
    int quiz = 1;
    QString quiz_name;  // a bank file's name of the quiz; none for the built-in bank
    TestKind kind = TestKind::quiz;
    int questions = 0;  // the test's own length
    QDateTime started;  // stored in UTC
    // The options in force.
    bool random_questions = false;
    bool random_answers = false;
    bool answer_when_wrong = false;
    bool answer_when_right = false;
    bool live_score = false;
    bool back_button = false;
    bool timed = false;
    int time_limit_minutes = 0;
    // The test's questions in the order asked, with their topics.
    struct Question {
        int record = 0;
        QString topic;
    };
    std::vector<Question> asked;
};

struct GradedAnswer {
    int record = 0;    // the question's slot in its bank
    int position = 0;  // its position in the test, from 1
    QString given;     // ticked letters in the record's own order ("BD"), or the typed text
    bool right = false;
};

struct AttemptEnd {
    TestEnding ending = TestEnding::finished;
    int right = 0;
    qint64 seconds = 0;
};

// One stored test, as the progress window and the export show it.
struct Attempt {
    qint64 id = 0;
    BankKey bank;
    int quiz = 0;
    QString quiz_name;  // empty for the built-in bank's quizzes
    TestKind kind = TestKind::quiz;
    QDateTime started;  // UTC
    TestEnding ending = TestEnding::not_finished;
    int questions = 0;
    int answered = 0;  // questions graded at least once
    int right = 0;
    qint64 seconds = -1;  // -1 while not finished
    int percent() const;  // truncated share of the questions answered right
    // The best, the latest and the average count whole-quiz tests that were finished or whose
    // time ran out: a test quit after one question or of the missed questions only would
    // read as a score of the whole quiz.
    bool counts_in_scores() const;
};

// A question of a quiz as the learner has done on it over all their tests.
struct QuestionHistory {
    int record = 0;
    int asked = 0;   // tests in which it was graded
    int missed = 0;  // tests whose last grading of it was wrong
    bool last_right = false;
};

// The learner's earlier tests of one quiz and kind, for the line on the results screen.
struct EarlierScores {
    int count = 0;
    int best = 0;
    int last = 0;
};

class HistoryStore {
  public:
    // What went wrong with the store. A newer schema, or a damaged file left where it is, closes
    // it for the run; after any other fault the next call tries again (the same connection, or
    // the file opened anew), and the first that works clears the fault.
    enum class Fault { none, cannot_open, newer_schema, damaged, locked, disk_full, failed };

    // The file is created on first use. A busy timeout of a few seconds lets two running
    // copies of the program write one after the other.
    explicit HistoryStore(QString file, int busy_timeout_ms = 3000);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    static constexpr int schema_version = 4;

    enum class Repair { move_damaged_aside, leave_as_is };
    // Opens (creating or migrating the file). A damaged file is moved aside, never deleted,
    // and a fresh history started in its place, unless told to leave it.
    bool open(Repair repair = Repair::move_damaged_aside);
    bool is_open() const { return open_; }
    const QString& file() const { return file_; }
    Fault fault() const { return fault_; }
    // Whether a later call may still find the store working.
    bool may_recover() const;
    // One sentence for the learner: what happened, naming the file.
    QString fault_message() const;
    // The same for the command line: what is wrong with the file, in lower case.
    QString fault_cause() const;
    // Where a damaged file went, when it was moved aside.
    const QString& moved_to() const { return moved_to_; }

    // Each write is one transaction. Returns the new attempt's id, 0 when nothing was kept.
    qint64 begin_attempt(const AttemptStart& start);
    bool record_answer(qint64 attempt, const GradedAnswer& answer);
    bool end_attempt(qint64 attempt, const AttemptEnd& end);
    // The learner's mark on the question at `position` of the test, set or cleared.
    bool record_mark(qint64 attempt, int position, bool marked);

    // The tests of a quiz that reached the results screen, oldest first.
    std::vector<Attempt> finished_attempts(const BankKey& bank, int quiz);
    // Every test of a quiz, those cut short (the program killed, the machine off) among them,
    // oldest first.
    std::vector<Attempt> quiz_attempts(const BankKey& bank, int quiz);
    // Every stored test of every bank, oldest first.
    std::vector<Attempt> all_attempts();
    // Records whose most recent graded answer was wrong, in bank order.
    std::vector<int> missed_records(const BankKey& bank, int quiz);
    // The questions missed most often, most missed first.
    std::vector<QuestionHistory> most_missed(const BankKey& bank, int quiz, int limit);
    // The tests of this quiz and kind before `attempt` that count in the scores (finished or
    // timed out).
    EarlierScores earlier_scores(const BankKey& bank, int quiz, TestKind kind, qint64 attempt);
    // A test's topics, weakest first: each question counts once, by its last grading.
    std::vector<TopicRow> attempt_topics(qint64 attempt);
    // The topics of the quiz's last `tests` tests that reached the results, weakest first, by
    // the questions answered in them.
    std::vector<TopicRow> weakest_topics(const BankKey& bank, int quiz, int tests, int limit);
    // How much is kept, for the question before forgetting it.
    struct Size {
        int attempts = 0;
        int answers = 0;
    };
    Size size();
    // Deletes the whole history.
    bool forget();

    // With a source, every test begun, answer graded and test ended also leaves its
    // statements in the outbox, in the same transaction; without one (no class), none.
    void set_statement_source(StatementSource* source) { source_ = source; }
    // Up to `limit` waiting statements, oldest first, for `sender` until `lease_ms` from now;
    // none while another sender's claim holds, so that statements go in order, unless
    // `sender_gone` says that sender is no more (a copy of the program that was killed).
    std::vector<ClaimedStatement> claim_statements(
        const QString& sender, int limit, qint64 lease_ms,
        const std::function<bool(const QString&)>& sender_gone = {});
    bool mark_sent(const std::vector<qint64>& rows);
    bool mark_rejected(qint64 row, const QString& reason);
    // Gives the claims of `sender` back, for another try later or by another copy.
    bool release_claims(const QString& sender);
    OutboxCounts outbox_counts();
    // The tests all of whose statements the class's store accepted.
    std::vector<qint64> delivered_attempts();

  private:
    // Open, or opened again after a passing fault; false when nothing can be done now.
    bool ready();
    // Every write transaction ends here: a failure is a fault, the first that works after a
    // fault clears it.
    bool written(bool ok, const QSqlError& error);
    bool open_file();
    bool queue(QSqlQuery& q, qint64 attempt, const std::vector<OutboxStatement>& statements);
    void set_busy_timeout(int ms);
    bool migrate();
    std::vector<Attempt> read_attempts(const BankKey& bank, int quiz, const QString& condition);
    // The rows of a topic totals `query` bound to `values`, weakest first; at most `limit`
    // rows unless it is negative.
    std::vector<TopicRow> topic_totals_of(const QString& query, const QVariantList& values,
                                          int limit);
    bool fail(const QString& what, int code, const QString& detail);
    void move_aside();
    void close();

    QString file_;
    QString connection_;
    QStringList closed_connections_;
    int busy_timeout_ms_;
    int waiting_ms_;  // shorter while another program holds the file, so no answer stalls
    bool open_ = false;
    Repair repair_ = Repair::move_damaged_aside;
    Fault fault_ = Fault::none;
    QString detail_;
    QString moved_to_;
    StatementSource* source_ = nullptr;
};

// The history as CSV (RFC 4180, UTF-8, CR LF): a header row and one row per attempt.
QByteArray history_csv(const std::vector<Attempt>& attempts);

// Writes the CSV of these attempts to `target` ("-" for standard output), whole or not at
// all. Empty on success, otherwise why not.
QString write_history_csv(const std::vector<Attempt>& attempts, const QString& target);

// The results by topic as CSV: started, bank, quiz, topic, asked, right, a row per topic of
// each test.
QByteArray history_topics_csv(HistoryStore& store, const std::vector<Attempt>& attempts);

// Writes the CSV of the history in `history_file` to `target` ("-" for standard output).
// Empty on success, otherwise why not. A missing history gives the header row alone.
QString export_history(const QString& history_file, const QString& target);

// Where the history lives: history.sqlite in the per-user data folder.
QString default_history_file();
