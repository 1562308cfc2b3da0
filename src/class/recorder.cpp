/*
 * Turns a test's start, answers and end into compact JSON statements for the outbox, keeping one
 * Running record per attempt id. started creates that record with a fresh registration and the
 * bank and quiz activities; answered and ended look it up and return nothing for attempts they do
 * not know, and ended removes it. Each statement gets its own new id.
 */
#include "class/recorder.h"

#include <QJsonDocument>

namespace {
OutboxStatement made(const QString& id, const QJsonObject& statement) {
    return {id, QJsonDocument(statement).toJson(QJsonDocument::Compact)};
}
}  // namespace

ClassRecorder::ClassRecorder(Learner learner, const QuestionBank& bank,
                             std::function<QString()> bank_title,
                             std::function<QString(int)> quiz_title)
    : learner_(std::move(learner)),
      bank_(bank),
      bank_title_(std::move(bank_title)),
      quiz_title_(std::move(quiz_title)) {}

std::vector<OutboxStatement> ClassRecorder::started(qint64 attempt, const AttemptStart& start) {
    Running r;
    r.quiz = start.quiz;
    r.questions = start.questions;
    r.started = r.last = now();
    r.context.learner = learner_;
    r.context.registration = new_statement_id();
    r.context.where =
        bank_activities(start.bank.hash, bank_title_(), start.quiz, quiz_title_(start.quiz));
    const QString id = new_statement_id();
    const OutboxStatement s = made(id, started_statement(id, r.context, r.started));
    running_[attempt] = std::move(r);
    return {s};
}

std::vector<OutboxStatement> ClassRecorder::answered(qint64 attempt, const GradedAnswer& answer) {
    const auto found = running_.find(attempt);
    if (found == running_.end()) {
        return {};  // a test begun before the class was joined
    }
    Running& r = found->second;
    const QDateTime when = now();
    // The number quiz_place gives the record is used when positive; otherwise the answer's
    // position stands in.
    const int number = bank_.quiz_place(r.quiz).number_of(answer.record);
    // A record index outside the bank gives the question an empty text.
    const QString text = answer.record >= 0 && answer.record < int(bank_.records.size())
                             ? bank_[answer.record].question_text.simplified()
                             : QString();
    const QString id = new_statement_id();
    const QJsonObject s = answered_statement(
        id, r.context,
        question_activity(r.context.where, number > 0 ? number : answer.position, text),
        answer.right, answer.given, r.last.msecsTo(when), when);
    // last advances so the next answer's time counts from this statement: a start at 10:00:00 and
    // answers at :20 and :50 give 20000 and 30000 ms.
    r.last = when;
    return {made(id, s)};
}

std::vector<OutboxStatement> ClassRecorder::ended(qint64 attempt, const AttemptEnd& end) {
    const auto found = running_.find(attempt);
    if (found == running_.end()) {
        return {};
    }
    // Moved out before the erase so its context and times outlive the map entry.
    const Running r = std::move(found->second);
    running_.erase(found);
    const QDateTime when = now();
    const QString id = new_statement_id();
    return {made(id, ended_statement(id, r.context,
                                     end.ending == TestEnding::finished ? EndVerb::completed
                                                                        : EndVerb::terminated,
                                     end.right, r.questions, r.started.msecsTo(when), when))};
}
