#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct AttemptStart;
struct GradedAnswer;
struct AttemptEnd;

// Statements for a class's learning record store wait in the history file beside the tests
// they report, written in the same transaction, so that nothing is reported that was not
// kept and nothing kept goes unreported. The history knows nothing of their content: a
// source of the layer above makes them.
struct OutboxStatement {
    QString id;  // the statement's UUID, fixed once made
    QByteArray body;
};

class StatementSource {
  public:
    virtual ~StatementSource() = default;
    virtual std::vector<OutboxStatement> started(qint64 attempt, const AttemptStart& start) = 0;
    virtual std::vector<OutboxStatement> answered(qint64 attempt, const GradedAnswer& answer) = 0;
    virtual std::vector<OutboxStatement> ended(qint64 attempt, const AttemptEnd& end) = 0;
};

// A statement handed to one sender, which holds it until its lease runs out.
struct ClaimedStatement {
    qint64 row = 0;
    QString id;
    QByteArray body;
};

struct OutboxCounts {
    int waiting = 0;
    int sent = 0;
    int rejected = 0;
    QString last_rejection;  // the store's reason for the latest statement it rejected
};
