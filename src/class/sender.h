#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "class/class_file.h"
#include "history/store.h"

// Why the latest statements could not be sent.
enum class SendProblem { none, unreachable, key_refused, rejected, busy };

// The one line of the class's status for the learner.
QString class_status_line(const QString& class_name, const OutboxCounts& counts,
                          SendProblem problem);

// Asks the class's store for its version without waiting for it: `done` is told, while
// `context` lives, whether it answered as an xAPI store.
void ask_store_about(const ClassFile& file, QObject* context, std::function<void(bool)> done);

// Posts the outbox's waiting statements to the class's store in batches, oldest first, on the
// event loop: nothing here ever waits for the network. A statement is marked sent only once
// the store accepted it; a store that does not answer, answers 5xx or 429 is tried again after
// growing, jittered delays; a refused key stops sending until the next start; a statement the
// store rejects is kept aside with the store's reason.
class OutboxSender : public QObject {
    Q_OBJECT
  public:
    OutboxSender(JoinedClass joined, const QString& history_file, QObject* parent = nullptr);
    ~OutboxSender() override;

    int batch_size = 100;
    int timeout_ms = 20000;
    // Tries after a failure before giving up; 0: never give up (the windows' sender).
    int give_up_after = 0;
    int first_delay_ms = 1000;
    int longest_delay_ms = 5 * 60 * 1000;

    // Starts a round unless one runs or the key was refused; a waiting retry starts at once.
    void send_now();
    // Starts a round when nothing runs or waits to be tried again, and sending goes on.
    void send_when_idle();
    bool sending() const { return reply_ != nullptr; }
    SendProblem problem() const { return problem_; }
    // One sentence of what went wrong last, for the command line.
    const QString& problem_text() const { return problem_text_; }
    OutboxCounts counts();
    int sent_this_run() const { return sent_; }

  signals:
    // The counts may have changed.
    void changed();
    // Nothing waits any more, or sending stopped (a refused key, given up).
    void done();

  private:
    void post_batch();
    void answered();
    void failed(SendProblem problem, const QString& text);
    bool single_ = false;  // after a 400 for a batch: one at a time until the culprit is found

    JoinedClass joined_;
    std::unique_ptr<HistoryStore> store_;
    QString name_;
    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    std::vector<qint64> rows_;
    QTimer retry_;
    int failures_ = 0;
    int sent_ = 0;
    SendProblem problem_ = SendProblem::none;
    QString problem_text_;
};
