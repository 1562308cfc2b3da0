#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// The teacher's view of a class, read back from the store: one row per learner and quiz, and
// how the class does on each question, weakest first. Both CSV (RFC 4180, UTF-8, CR LF).
struct ClassReport {
    QByteArray learners;   // learner,email,quiz,tests,best,latest,last_test
    QByteArray questions;  // quiz,question,asked,right,percent
};

// From the statements of the class (in any order). A test counts when it ended; best and
// latest are the percentages of the tests that reached their results.
ClassReport class_report(const QJsonArray& statements);

// Reads the statements of a bank's activities from the joined class's store and writes the
// report to `target` ("-" for standard output; the questions beside a file as
// FILE.questions.csv): the built-in bank's, or with `bank_file` that file's, as the learners
// who took its tests had it. The exit status.
int class_report_command(const QString& target, const QString& bank_file = {});
