/*
 * Groups a finished test's questions by topic, counting asked and right per topic in order of
 * first appearance, then sorts the rows weakest first for the topic results screen.
 * topic_quiz_numbers picks one topic's questions out of a quiz for a practice test.
 */
#include "grading/topic_rules.h"

#include <algorithm>

#include "grading/rules.h"

int TopicRow::percent() const {
    return results_percent(right, asked);
}

std::vector<TopicRow> topic_rows(const QuestionBank& bank, const TestRun& run) {
    std::vector<TopicRow> rows;
    for (int p = 1; p <= run.test_length; ++p) {
        const QuestionRecord& record = bank[run.index_at(p)];
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const TopicRow& r) { return r.topic == record.topic; });
        if (row == rows.end()) {
            rows.push_back({record.topic, 0, 0});
            row = rows.end() - 1;
        }
        ++row->asked;
        row->right += record.result == result_code::right ? 1 : 0;
    }
    sort_weakest_first(rows);
    return rows;
}

void sort_weakest_first(std::vector<TopicRow>& rows) {
    std::sort(rows.begin(), rows.end(), [](const TopicRow& a, const TopicRow& b) {
        // a.right / a.asked < b.right / b.asked, without rounding
        const qint64 left = qint64(a.right) * b.asked, right = qint64(b.right) * a.asked;
        if (left != right) {
            return left < right;
        }
        if (a.asked != b.asked) {
            return a.asked > b.asked;
        }
        return a.topic < b.topic;
    });
}

QString topic_row_text(const TopicRow& row) {
    return QStringLiteral("%1: %2 of %3 right, %4%")
        .arg(row.topic)
        .arg(row.right)
        .arg(row.asked)
        .arg(row.percent());
}

std::vector<int> topic_quiz_numbers(const QuestionBank& bank, const QuizPlace& quiz, int count,
                                    const QString& topic) {
    std::vector<int> numbers;
    // The numbers are 1-based quiz positions, capped by both count and the quiz's size.
    for (int n = 1; n <= std::min(count, quiz.size); ++n) {
        if (bank[quiz.slot(n)].topic == topic) {
            numbers.push_back(n);
        }
    }
    return numbers;
}
