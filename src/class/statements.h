#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "class/class_file.h"

// xAPI 1.0.3 statements of a test, as pure functions of what happened. Activities have IRIs
// that are the same on every machine for the same bank content, so that a teacher's store
// counts one question as one activity however many learners answer it.

// The activities a statement names, with their English names.
struct Activity {
    QString id;  // an IRI
    QString name;
    QString description;  // may be empty
};

// The built-in bank ("built-in" with no hash) or a bank file by its content hash.
struct BankActivities {
    Activity bank;
    Activity quiz;
};
QString activity_base();
BankActivities bank_activities(const QString& bank_hash, const QString& bank_name, int quiz,
                               const QString& quiz_name);
// A question by its number in the quiz (the built-in bank) or its position in the quiz (a
// bank file): both are the n-th question of the quiz.
Activity question_activity(const BankActivities& where, int number, const QString& text);

// What every statement of one test shares.
struct TestContext {
    Learner learner;
    QString registration;  // a UUID for the whole test
    BankActivities where;
};

// "PT12.345S".
QString iso_duration(qint64 ms);

enum class EndVerb { completed, terminated };

QJsonObject started_statement(const QString& id, const TestContext& test, const QDateTime& when);
QJsonObject answered_statement(const QString& id, const TestContext& test, const Activity& question,
                               bool success, const QString& response, qint64 duration_ms,
                               const QDateTime& when);
QJsonObject ended_statement(const QString& id, const TestContext& test, EndVerb verb, int right,
                            int questions, qint64 duration_ms, const QDateTime& when);

QString new_statement_id();
