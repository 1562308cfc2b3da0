#include "history/summary.h"

#include <QDir>
#include <algorithm>

namespace {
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
    const qint64 minutes = a.seconds < 0 ? 0 : (a.seconds + 59) / 60;
    return QStringLiteral("%1, %2%, %3 of %4 right, %5 min, %6")
        .arg(a.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(a.percent())
        .arg(a.right)
        .arg(a.questions)
        .arg(minutes)
        .arg(ended);
}

QString missed_entry(const QuestionHistory& q, const QString& question_text) {
    return QStringLiteral("Missed %1 of %2 %3, last answer %4: %5")
        .arg(q.missed)
        .arg(q.asked)
        .arg(q.asked == 1 ? QStringLiteral("time") : QStringLiteral("times"))
        .arg(q.last_right ? QStringLiteral("right") : QStringLiteral("wrong"))
        .arg(one_line(question_text));
}

QString totals_text(const std::vector<Attempt>& attempts) {
    if (attempts.empty()) {
        return QStringLiteral("No tests of this quiz yet.");
    }
    int best = 0;
    for (const Attempt& a : attempts) {
        best = std::max(best, a.percent());
    }
    const std::size_t five = std::min<std::size_t>(5, attempts.size());
    int sum = 0;
    for (std::size_t i = attempts.size() - five; i < attempts.size(); ++i) {
        sum += attempts[i].percent();
    }
    return QStringLiteral("Tests: %1. Best: %2%. Latest: %3%. Average of the last %4: %5%.")
        .arg(attempts.size())
        .arg(best)
        .arg(attempts.back().percent())
        .arg(five == 1 ? QStringLiteral("one") : QString::number(five))
        .arg(sum / int(five));
}

QString forget_question(const HistoryStore::Size& size, const QString& file) {
    return QStringLiteral(
               "Forget your progress? This deletes all %1 tests and %2 answers kept in "
               "%3, for every quiz. It cannot be undone.")
        .arg(size.attempts)
        .arg(size.answers)
        .arg(QDir::toNativeSeparators(file));
}
