/*
 * Connects the running test to a HistoryStore, which is opened on first need. Each test event
 * (start, graded answer, mark and end) is written against the run's attempt id. An attempt whose
 * start could not be written is kept and tried again on the next answer or end, so the test still
 * gets a row. The first fault is reported through tell, and queries return nothing when no store
 * is usable.
 */
#include "history/learner.h"

#include <algorithm>

#include "base/numbers.h"

LearnerHistory::~LearnerHistory() = default;

HistoryStore* LearnerHistory::store() {
    // An empty file name means no history is kept.
    if (file_.isEmpty()) {
        return nullptr;
    }
    if (!opened_) {
        // Set before opening so that a store that fails to open is not opened again on every call.
        opened_ = true;
        store_ = std::make_unique<HistoryStore>(file_, busy_timeout_ms_);
        store_->set_statement_source(source_);
        store_->open();
        settle();
    }
    // A store that failed to open is still handed out when may_recover allows it.
    return store_ && (store_->is_open() || store_->may_recover()) ? store_.get() : nullptr;
}

void LearnerHistory::set_statement_source(StatementSource* source) {
    source_ = source;
    if (store_) {
        store_->set_statement_source(source);
    }
}

void LearnerHistory::settle() {
    if (!store_ || store_->fault() == HistoryStore::Fault::none) {
        return;
    }
    // Only the first fault is told; later ones stay silent for the life of this object.
    if (!told_) {
        told_ = true;
        if (tell) {
            tell(store_->fault_message());
        }
    }
}

void LearnerHistory::test_started(const TestOptions& o, TestRun& run,
                                  const QuestionBank& questions) {
    // Cleared first so that a test whose start cannot be written keeps no attempt id or start from
    // the previous test.
    run.attempt = 0;
    unkept_start_.reset();
    HistoryStore* s = store();
    if (!s) {
        return;
    }
    AttemptStart start;
    start.bank = bank;
    start.quiz = run.quiz_number;
    // Quiz numbers start at 1, and QStringList::value gives an empty name for a number that has
    // none.
    start.quiz_name = quiz_names.value(run.quiz_number - 1);
    start.kind = run.kind;
    start.questions = run.test_length;
    start.started = run.start_time;
    start.random_questions = o.random_questions_on == 1;
    start.random_answers = o.random_answers_on == 1;
    start.answer_when_wrong = o.show_answer_when_wrong == 1;
    start.answer_when_right = o.show_answer_when_right == 1;
    start.live_score = o.live_score_on != 0;
    start.back_button = o.back_button_on != 0;
    start.timed = o.timed_on == 1;
    start.time_limit_minutes = o.time_limit_minutes;
    for (int p = 1; p <= run.test_length; ++p) {
        start.asked.push_back({run.index_at(p), questions[run.index_at(p)].topic});
    }
    run.attempt = s->begin_attempt(start);
    // A zero id means the row was not written, so the start is kept for attempt_store to retry.
    if (run.attempt == 0) {
        unkept_start_ = start;
    }
    settle();
}

HistoryStore* LearnerHistory::attempt_store(TestRun& run) {
    HistoryStore* s = store();
    if (s && run.attempt == 0 && unkept_start_) {
        // Its answers so far are lost; its row and what follows are not.
        run.attempt = s->begin_attempt(*unkept_start_);
        settle();
        if (run.attempt > 0) {
            unkept_start_.reset();
        }
    }
    return run.attempt > 0 ? s : nullptr;
}

void LearnerHistory::answer_graded(TestRun& run, const QuestionRecord& record, bool right) {
    HistoryStore* s = attempt_store(run);
    if (!s) {
        return;
    }
    s->record_answer(run.attempt, {run.current_index, run.position, given_answer(record), right});
    settle();
}

void LearnerHistory::test_ended(TestRun& run, const QDateTime& now) {
    HistoryStore* s = attempt_store(run);
    // ended_attempt_ stops a second end from being written for the same attempt.
    if (!s || run.attempt == ended_attempt_) {
        return;
    }
    ended_attempt_ = run.attempt;
    s->end_attempt(run.attempt,
                   {run.ending, run.right_count, std::max<qint64>(run.start_time.secsTo(now), 0)});
    settle();
}

void LearnerHistory::question_marked(const TestRun& run, const QuestionRecord& record) {
    // Marks do not retry an unkept start; they go only to an attempt that already has a row.
    HistoryStore* s = run.attempt > 0 ? store() : nullptr;
    if (!s) {
        return;
    }
    s->record_mark(run.attempt, run.position, record.marked != 0);
    settle();
}

std::vector<TopicRow> LearnerHistory::weakest_topics(int quiz) {
    HistoryStore* s = store();
    if (!s) {
        return {};
    }
    std::vector<TopicRow> rows = s->weakest_topics(bank, quiz, 5, 3);
    settle();
    return rows;
}

std::vector<int> LearnerHistory::missed_records(int quiz) {
    HistoryStore* s = store();
    if (!s) {
        return {};
    }
    std::vector<int> records = s->missed_records(bank, quiz);
    settle();
    return records;
}

QString LearnerHistory::results_line(const TestRun& run) {
    HistoryStore* s = run.attempt > 0 ? store() : nullptr;
    if (!s) {
        return {};
    }
    const EarlierScores earlier = s->earlier_scores(bank, run.quiz_number, run.kind, run.attempt);
    settle();
    Attempt now;
    now.kind = run.kind;
    now.ending = run.ending;
    now.questions = run.test_length;
    now.right = run.right_count;
    const bool sound = s->is_open() && s->fault() == HistoryStore::Fault::none;
    return sound ? comparison_text(earlier, now) : QString();
}

bool LearnerHistory::forget() {
    HistoryStore* s = store();
    const bool done = s && s->forget();
    settle();
    return done;
}

QString given_answer(const QuestionRecord& record) {
    if (is_fill_in(record)) {
        return record.typed_answer;
    }
    QString letters;
    for (std::size_t i = 1; i <= 6; ++i) {
        if (record.choice_state[i] == 1 && !is_blank(record.answer_text[i])) {
            // When answers_arranged is set, each ticked box is lettered by its arranged_from value
            // instead of its own index. Boxes 1 and 3 with arranged_from 4 and 2 give "DB", which
            // is then sorted to "BD".
            const int own = record.answers_arranged != 0 ? record.arranged_from[i] : int(i);
            letters += QChar(u'A' + std::clamp(own, 1, 6) - 1);
        }
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

QString comparison_text(const EarlierScores& earlier, const Attempt& now) {
    // The test kinds that never count are handled first, then quit tests, then a first finished
    // test. Otherwise the percentage is compared with the best: with a best of 70, a score of 70
    // equals it and 65 shows the last score.
    if (now.kind == TestKind::missed) {
        return QStringLiteral("Tests of the missed questions only do not count in your best.");
    }
    if (now.kind == TestKind::topic) {
        return QStringLiteral("Tests of one topic only do not count in your best.");
    }
    const QString best = QStringLiteral("Your best before this test: %1%.").arg(earlier.best);
    if (!now.counts_in_scores()) {
        const QString quit = QStringLiteral("A test that was quit does not count in your best.");
        return earlier.count == 0 ? quit : quit + QLatin1Char(' ') + best;
    }
    if (earlier.count == 0) {
        return QStringLiteral("This is your first finished test of this quiz.");
    }
    const int percent = now.percent();
    return best + QLatin1Char(' ') +
           (percent > earlier.best ? QStringLiteral("This is your new best.")
            : percent == earlier.best
                ? QStringLiteral("You equalled it.")
                : QStringLiteral("Your last finished test: %1%.").arg(earlier.last));
}
