// What the learner is told when the history file cannot be used: a message for the program's
// windows and a cause for a line of the command line.

#include "history/store.h"

#include <QDir>

// Builds one sentence from fault_, the file's native path and a closing tail chosen by
// may_recover(): a locked file can still recover, so it ends "Until it can be written again, your
// answers are not kept."; a newer schema cannot, so it ends "Your tests are not being kept in this
// run."
QString HistoryStore::fault_message() const {
    const QString file = QDir::toNativeSeparators(file_);
    const QString lost = may_recover()
                             ? QStringLiteral(
                                   " Until it can be written again, your answers are "
                                   "not kept.")
                             : QStringLiteral(" Your tests are not being kept in this run.");
    // detail_ is set only for read-only and disk errors, or when the folder could not be made, and
    // is shown here only for cannot_open and failed, wrapped as " (the file or its folder is
    // read-only)".
    const QString why = detail_.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail_);
    switch (fault_) {
        case Fault::none:
            return {};
        case Fault::cannot_open:
            return QStringLiteral(
                       "Your progress could not be kept: the history file %1 could "
                       "not be opened or written%2.")
                       .arg(file, why) +
                   lost;
        case Fault::newer_schema:
            return QStringLiteral(
                       "Your progress could not be kept: the history file %1 was "
                       "written by a newer version of the program. It is left as it "
                       "is.")
                       .arg(file) +
                   lost;
        case Fault::damaged:
            // The damaged file went aside and a fresh file is open, so tests are being kept again
            // and no closing tail is added.
            if (!moved_to_.isEmpty() && open_) {
                return QStringLiteral(
                           "The history file %1 was damaged. It has been moved aside "
                           "to %2, and a new history has been started.")
                    .arg(file, QDir::toNativeSeparators(moved_to_));
            }
            // The file was moved but the fresh one did not open; with move_damaged_aside,
            // may_recover() is true, so the tail says answers wait until the file can be written.
            if (!moved_to_.isEmpty()) {
                return QStringLiteral(
                           "The history file %1 was damaged. It has been moved aside "
                           "to %2.")
                           .arg(file, QDir::toNativeSeparators(moved_to_)) +
                       lost;
            }
            // The file was not moved (left as is, or the rename failed), so may_recover() is false
            // and the tail says nothing is kept this run.
            return QStringLiteral("The history file %1 is damaged.").arg(file) + lost;
        case Fault::locked:
            return QStringLiteral(
                       "Your progress could not be kept: the history file %1 was "
                       "held by another program for too long.")
                       .arg(file) +
                   lost;
        case Fault::disk_full:
            return QStringLiteral(
                       "Your progress could not be kept: the disk that holds the "
                       "history file %1 is full.")
                       .arg(file) +
                   lost;
        // failed, and any value not listed, falls through to the general sentence below.
        case Fault::failed:
            break;
    }
    return QStringLiteral("Your progress could not be kept in the history file %1%2.")
               .arg(file, why) +
           lost;
}

// The same faults in lower case, with no closing period and no tail about what is kept, so that
// the command line can set the sentence into its own.
QString HistoryStore::fault_cause() const {
    const QString file = QDir::toNativeSeparators(file_);
    const QString why = detail_.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail_);
    switch (fault_) {
        case Fault::none:
            return {};
        case Fault::cannot_open:
            return QStringLiteral("the history file %1 could not be opened%2").arg(file, why);
        case Fault::newer_schema:
            return QStringLiteral(
                       "the history file %1 was written by a newer version of "
                       "veltrix-quiz")
                .arg(file);
        case Fault::damaged:
            return QStringLiteral("the history file %1 is damaged").arg(file);
        case Fault::locked:
            return QStringLiteral("the history file %1 is held by another program").arg(file);
        case Fault::disk_full:
            return QStringLiteral("the disk that holds the history file %1 is full").arg(file);
        case Fault::failed:
            break;
    }
    return QStringLiteral("the history file %1 could not be read%2").arg(file, why);
}
