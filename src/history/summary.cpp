/*
 * Turns values already read from HistoryStore into the one-line English texts the windows show:
 * one entry per test, one per missed question, a quiz's totals, its weakest topics, and the
 * question asked before forgetting. Nothing here touches the database. Percentages come from the
 * rows' own percent(), so they match the store's arithmetic.
 */
#include "history/summary.h"

#include <QDir>
#include <algorithm>

namespace {
// "\r\n" is replaced first so that each pair becomes one space rather than two. simplified then
// trims the ends and collapses runs of whitespace.
QString one_line(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}
}  // namespace

QString attempt_entry(const Attempt& a) {
    QString ended;
    switch (a.ending) {
        case TestEnding::finished:
            ended = QStringLiteral("finished");
            break;
        case TestEnding::quit:
            ended = QStringLiteral("quit");
            break;
        case TestEnding::time:
            ended = QStringLiteral("time ran out");
            break;
        case TestEnding::not_finished:
            ended = QStringLiteral("not finished");
            break;
    }
    if (a.kind == TestKind::missed) {
        ended += QStringLiteral(", missed questions only");
    } else if (a.kind == TestKind::topic) {
        ended += QStringLiteral(", one topic only");
    }
    if (!a.counts_in_scores()) {
        ended += QStringLiteral(", not counted");
    }
    // Minutes are rounded up: 61 seconds gives 2 and 0 gives 0. An unknown time (-1) shows as 0.
    const qint64 minutes = a.seconds < 0 ? 0 : (a.seconds + 59) / 60;
    // started is held in UTC and shown in local time.
    return QStringLiteral("%1, %2%, %3 of %4 right, %5 min, %6")
        .arg(a.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(a.percent())
        .arg(a.right)
        .arg(a.questions)
        .arg(minutes)
        .arg(ended);
}

QString missed_entry(const QuestionHistory& q, const QString& question_text) {
    // A count of 0 also takes this wording.
    if (q.asked <= 1) {
        // Asked once and missed: the last answer can only have been wrong.
        return QStringLiteral("Missed the one time asked: %1").arg(one_line(question_text));
    }
    return QStringLiteral("Missed %1 of %2 times, last answer %3: %4")
        .arg(q.missed)
        .arg(q.asked)
        .arg(q.last_right ? QStringLiteral("right") : QStringLiteral("wrong"))
        .arg(one_line(question_text));
}

// The attempts are taken in id order, as read_attempts returns them, so counted.back() is the
// latest and the tail of the list holds the most recent tests.
QString totals_text(const std::vector<Attempt>& attempts) {
    if (attempts.empty()) {
        return QStringLiteral("No tests of this quiz yet.");
    }
    std::vector<int> counted;
    for (const Attempt& a : attempts) {
        if (a.counts_in_scores()) {
            counted.push_back(a.percent());
        }
    }
    // There are tests, but none is a finished or timed whole-quiz test.
    if (counted.empty()) {
        return QStringLiteral("Finished whole-quiz tests: none yet, so no best or average.");
    }
    // For example, counted 50, 60, 70, 80, 90, 100 gives five = 5, a sum of 60 + 70 + 80 + 90 +
    // 100 = 400 and an average of 80. The average is truncated by integer division.
    const std::size_t five = std::min<std::size_t>(5, counted.size());
    int sum = 0;
    for (std::size_t i = counted.size() - five; i < counted.size(); ++i) {
        sum += counted[i];
    }
    return QStringLiteral(
               "Finished whole-quiz tests: %1. Best: %2%. Latest: %3%. Average of the last %4: "
               "%5%.")
        .arg(counted.size())
        .arg(*std::max_element(counted.begin(), counted.end()))
        .arg(counted.back())
        .arg(five == 1 ? QStringLiteral("one") : QString::number(five))
        .arg(sum / int(five));
}

// Each row reads as "topic percent% (right of asked)", in the order the rows come in.
QString weakest_topics_text(const std::vector<TopicRow>& rows) {
    if (rows.empty()) {
        return QStringLiteral("Weakest topics: none yet, as no test of this quiz has ended.");
    }
    QStringList topics;
    for (const TopicRow& row : rows) {
        topics << QStringLiteral("%1 %2% (%3 of %4)")
                      .arg(row.topic)
                      .arg(row.percent())
                      .arg(row.right)
                      .arg(row.asked);
    }
    return QStringLiteral("Weakest topics in the last five tests: %1.")
        .arg(topics.join(QStringLiteral(", ")));
}

// Singular wording is used only when a count is exactly 1. The path is shown with the platform's
// separators.
QString forget_question(const HistoryStore::Size& size, const QString& file) {
    return QStringLiteral(
               "Forget your progress? This deletes %1 and %2 kept in %3, for every quiz. It "
               "cannot be undone.")
        .arg(size.attempts == 1 ? QStringLiteral("the one test")
                                : QStringLiteral("all %1 tests").arg(size.attempts))
        .arg(size.answers == 1 ? QStringLiteral("the one answer")
                               : QStringLiteral("%1 answers").arg(size.answers))
        .arg(QDir::toNativeSeparators(file));
}
