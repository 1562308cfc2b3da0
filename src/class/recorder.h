#pragma once

#include <QDateTime>
#include <functional>
#include <map>

#include "bank/question_bank.h"
#include "class/statements.h"
#include "history/outbox.h"
#include "history/store.h"

// Makes the statements of the tests the learner takes while in a class; the history store
// writes them to its outbox with the test's own rows.
class ClassRecorder : public StatementSource {
  public:
    ClassRecorder(Learner learner, const QuestionBank& bank, std::function<QString()> bank_title,
                  std::function<QString(int)> quiz_title);

    // The clock of the statements' timestamps and durations; the system's by default.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    std::vector<OutboxStatement> started(qint64 attempt, const AttemptStart& start) override;
    std::vector<OutboxStatement> answered(qint64 attempt, const GradedAnswer& answer) override;
    std::vector<OutboxStatement> ended(qint64 attempt, const AttemptEnd& end) override;

  private:
    struct Running {
        TestContext context;
        int quiz = 1;
        int questions = 0;
        QDateTime started;
        QDateTime last;  // of the latest statement, for an answer's time
    };
    Learner learner_;
    const QuestionBank& bank_;
    std::function<QString()> bank_title_;
    std::function<QString(int)> quiz_title_;
    std::map<qint64, Running> running_;
};
