/*
 * Writes a learner's test history as CSV. history_csv makes one row per attempt,
 * history_topics_csv makes one row per topic of each attempt, and export_history reads both from
 * the history store, writing them to the target and to a .topics.csv file beside it. Fields are
 * UTF-8 and rows end in CRLF. A missing history file gives files holding only the header. A store
 * that fails to open, or reports a fault while reading, yields a message and no file.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "history/store.h"

namespace {
QByteArray csv_field(const QString& text) {
    QByteArray bytes = text.toUtf8();
    // A field with a comma, quote or line break is quoted and its quotes are doubled, so a"b
    // becomes "a""b".
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
        bytes.contains('\n')) {
        bytes.replace('"', "\"\"");
        return '"' + bytes + '"';
    }
    return bytes;
}

// Local time with its offset from UTC, so that the times read as the learner lived them
// and still compare across a change of summer time.
QString local_time_text(const QDateTime& utc) {
    const QDateTime local = utc.toLocalTime();
    // Fixing the offset makes the ISO text carry it, as in +02:00, instead of a bare local time.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}
}  // namespace

QByteArray history_csv(const std::vector<Attempt>& attempts) {
    QByteArray csv("started,bank,quiz,kind,ended,questions,answered,right,percent,seconds\r\n");
    for (const Attempt& a : attempts) {
        const bool ended = a.ending != TestEnding::not_finished;
        // The quiz column holds the quiz's name when there is one and its number otherwise; the
        // topics file always holds the number.
        const QStringList fields{
            local_time_text(a.started),
            a.bank.name,
            a.quiz_name.isEmpty() ? QString::number(a.quiz) : a.quiz_name,
            kind_name(a.kind),
            ending_name(a.ending),
            QString::number(a.questions),
            QString::number(a.answered),
            QString::number(a.right),
            QString::number(a.percent()),
            ended && a.seconds >= 0 ? QString::number(a.seconds) : QString(),
        };
        QByteArrayList row;
        for (const QString& field : fields) {
            row << csv_field(field);
        }
        csv += row.join(',') + "\r\n";
    }
    return csv;
}

QByteArray history_topics_csv(HistoryStore& store, const std::vector<Attempt>& attempts) {
    QByteArray csv("started,bank,quiz,topic,asked,right\r\n");
    for (const Attempt& a : attempts) {
        for (const TopicRow& row : store.attempt_topics(a.id)) {
            const QStringList fields{local_time_text(a.started), a.bank.name,
                                     QString::number(a.quiz),    row.topic,
                                     QString::number(row.asked), QString::number(row.right)};
            QByteArrayList out;
            for (const QString& field : fields) {
                out << csv_field(field);
            }
            csv += out.join(',') + "\r\n";
        }
    }
    return csv;
}

QString export_history(const QString& history_file, const QString& target) {
    std::vector<Attempt> attempts;
    QByteArray topics("started,bank,quiz,topic,asked,right\r\n");
    if (QFileInfo::exists(history_file)) {
        HistoryStore store(history_file);
        // An export only reads: a damaged file is reported and left where it is.
        const auto refused = [&] {
            return store.fault_cause() + QStringLiteral(
                                             "; nothing was exported, and the file "
                                             "is left as it is");
        };
        if (!store.open(HistoryStore::Repair::leave_as_is)) {
            return refused();
        }
        attempts = store.all_attempts();
        topics = history_topics_csv(store, attempts);
        // Reading rows can fault after a good open, so the fault is checked again before anything
        // is written.
        if (store.fault() != HistoryStore::Fault::none) {
            return refused();
        }
    }
    const QString problem = write_history_csv(attempts, target);
    // Standard output gets only the attempts; no topics file is made for "-".
    if (!problem.isEmpty() || target == QLatin1String("-")) {
        return problem;
    }
    // Beside it, the results by topic of the same tests.
    const QString topics_file = target + QStringLiteral(".topics.csv");
    QSaveFile file(topics_file);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(topics) != topics.size() || !file.commit()) {
        return QStringLiteral("%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(topics_file), file.errorString());
    }
    return {};
}

QString write_history_csv(const std::vector<Attempt>& attempts, const QString& target) {
    const QByteArray csv = history_csv(attempts);
    if (target == QLatin1String("-")) {
        // Both a short write and a failed flush count as failure.
        const bool written = std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout) ==
                                 std::size_t(csv.size()) &&
                             std::fflush(stdout) == 0;
        return written ? QString() : QStringLiteral("the history could not be written out");
    }
    // Written whole or not at all: a half-written file is never left behind.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        return QStringLiteral("%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(target), file.errorString());
    }
    return {};
}
