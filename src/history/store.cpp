#include "history/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// SQLite's primary result codes that the store tells apart.
constexpr int sqlite_busy = 5;
constexpr int sqlite_locked = 6;
constexpr int sqlite_readonly = 8;
constexpr int sqlite_ioerr = 10;
constexpr int sqlite_corrupt = 11;
constexpr int sqlite_full = 13;
constexpr int sqlite_cantopen = 14;
constexpr int sqlite_notadb = 26;

// Qt binds a null text as SQL NULL; an empty text must stay text.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QString::fromLatin1("", 0)) : QVariant(value);
}

int primary_code(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

QString utc_text(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

QDateTime from_utc_text(const QString& text) {
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

TestKind kind_from(const QString& text) {
    return text == QLatin1String("missed") ? TestKind::missed : TestKind::quiz;
}

TestEnding ending_from(const QVariant& value) {
    const QString text = value.toString();
    if (value.isNull() || text.isEmpty()) {
        return TestEnding::not_finished;
    }
    if (text == QLatin1String("quit")) {
        return TestEnding::quit;
    }
    if (text == QLatin1String("time")) {
        return TestEnding::time;
    }
    return TestEnding::finished;
}

// Each schema step takes the file from one version to the next; a file is never skipped
// past a step. Version 1 is the first.
const char* const schema_steps[] = {
    // 0 -> 1
    "CREATE TABLE attempts ("
    " id INTEGER PRIMARY KEY,"
    " bank TEXT NOT NULL,"
    " bank_hash TEXT NOT NULL DEFAULT '',"
    " quiz INTEGER NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('quiz', 'missed')),"
    " questions INTEGER NOT NULL,"
    " started TEXT NOT NULL,"
    " random_questions INTEGER NOT NULL, random_answers INTEGER NOT NULL,"
    " answer_when_wrong INTEGER NOT NULL, answer_when_right INTEGER NOT NULL,"
    " live_score INTEGER NOT NULL, back_button INTEGER NOT NULL,"
    " timed INTEGER NOT NULL, time_limit_minutes INTEGER NOT NULL,"
    " ended TEXT CHECK (ended IN ('finished', 'quit', 'time')),"
    " answered INTEGER NOT NULL DEFAULT 0,"
    " right_count INTEGER NOT NULL DEFAULT 0,"
    " seconds INTEGER);"
    "CREATE INDEX attempts_of_quiz ON attempts (bank, bank_hash, quiz, id);"
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " attempt INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,"
    " record INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " given TEXT NOT NULL,"
    " right INTEGER NOT NULL CHECK (right IN (0, 1)));"
    "CREATE INDEX answers_of_attempt ON answers (attempt, record);"
    // What the progress window and the missed-questions test ask for, kept up to date with
    // every answer so that neither has to read the whole history.
    "CREATE TABLE question_history ("
    " bank TEXT NOT NULL, bank_hash TEXT NOT NULL, quiz INTEGER NOT NULL,"
    " record INTEGER NOT NULL,"
    " asked INTEGER NOT NULL, missed INTEGER NOT NULL, last_right INTEGER NOT NULL,"
    " PRIMARY KEY (bank, bank_hash, quiz, record)) WITHOUT ROWID;",
};
static_assert(std::size(schema_steps) == HistoryStore::schema_version);

std::atomic<int> connection_counter{0};

}  // namespace

QString kind_name(TestKind kind) {
    return kind == TestKind::missed ? QStringLiteral("missed") : QStringLiteral("quiz");
}

QString ending_name(TestEnding ending) {
    switch (ending) {
        case TestEnding::finished:
            return QStringLiteral("finished");
        case TestEnding::quit:
            return QStringLiteral("quit");
        case TestEnding::time:
            return QStringLiteral("time");
        case TestEnding::not_finished:
            break;
    }
    return QStringLiteral("not finished");
}

int Attempt::percent() const {
    if (questions <= 0) {
        return 0;
    }
    return int(100LL * std::clamp(right, 0, questions) / questions);
}

HistoryStore::HistoryStore(QString file, int busy_timeout_ms)
    : file_(std::move(file)),
      connection_(QStringLiteral("veltrix-history-%1").arg(++connection_counter)),
      busy_timeout_ms_(busy_timeout_ms) {}

HistoryStore::~HistoryStore() {
    close();
    for (const QString& name : closed_connections_) {
        QSqlDatabase::removeDatabase(name);
    }
}

void HistoryStore::close() {
    open_ = false;
    if (QSqlDatabase::contains(connection_)) {
        // Closing lets go of the file at once, even while a query of the caller is still in
        // scope; the connection's name is given back when the store goes.
        QSqlDatabase::database(connection_, false).close();
        closed_connections_ << connection_;
        connection_ = QStringLiteral("veltrix-history-%1").arg(++connection_counter);
    }
}

bool HistoryStore::fail(const QString& what, int code, const QString& detail) {
    switch (code) {
        case sqlite_busy:
        case sqlite_locked:
            fault_ = Fault::locked;
            break;
        case sqlite_full:
            fault_ = Fault::disk_full;
            break;
        case sqlite_corrupt:
        case sqlite_notadb:
            fault_ = Fault::damaged;
            break;
        case sqlite_cantopen:
        case sqlite_readonly:
            fault_ = Fault::cannot_open;
            break;
        default:
            fault_ = what == QLatin1String("open") ? Fault::cannot_open : Fault::failed;
            break;
    }
    detail_ = detail;
    const bool damaged = fault_ == Fault::damaged;
    close();
    if (damaged && repair_ == Repair::move_damaged_aside) {
        move_aside();
    }
    return false;
}

void HistoryStore::move_aside() {
    // Never over an earlier damaged file: the learner may still want either.
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QString target = file_ + QStringLiteral(".damaged-") + date;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = file_ + QStringLiteral(".damaged-%1-%2").arg(date).arg(n);
    }
    if (!QFile::rename(file_, target)) {
        return;
    }
    moved_to_ = target;
    // The journal files belong to the damaged file; left behind, they would be replayed into
    // the next one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString journal = file_ + QLatin1String(suffix);
        if (QFileInfo::exists(journal)) {
            QFile::rename(journal, target + QLatin1String(suffix));
        }
    }
}

bool HistoryStore::open(Repair repair) {
    repair_ = repair;
    fault_ = Fault::none;
    detail_.clear();
    moved_to_.clear();
    if (open_file()) {
        return true;
    }
    if (fault_ == Fault::damaged && !moved_to_.isEmpty()) {
        // The damaged file is out of the way: start a fresh history, and keep the fault so
        // that the learner is told where the old one went.
        const QString moved = moved_to_;
        const QString detail = detail_;
        fault_ = Fault::none;
        if (!open_file()) {
            return false;
        }
        fault_ = Fault::damaged;
        detail_ = detail;
        moved_to_ = moved;
        return true;
    }
    return false;
}

bool HistoryStore::open_file() {
    close();
    const QFileInfo info(file_);
    if (!QDir().mkpath(info.absolutePath())) {
        fault_ = Fault::cannot_open;
        detail_ = QStringLiteral("its folder could not be made");
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(file_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busy_timeout_ms_));
        if (!db.open()) {
            return fail(QStringLiteral("open"), primary_code(db.lastError()),
                        db.lastError().text());
        }
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    auto run = [&](const QString& sql) {
        if (q.exec(sql)) {
            return true;
        }
        return fail(QStringLiteral("open"), primary_code(q.lastError()), q.lastError().text());
    };
    if (!run(QStringLiteral("PRAGMA user_version"))) {
        return false;
    }
    if (!q.next()) {
        return fail(QStringLiteral("open"), -1, QStringLiteral("no schema version"));
    }
    const int version = q.value(0).toInt();
    if (version > schema_version) {
        // Written by a newer program: left exactly as it is.
        close();
        fault_ = Fault::newer_schema;
        return false;
    }
    // Foreign keys hold answers to their tests; WAL lets a second running copy read while
    // this one writes, and a full sync keeps every committed answer through a power cut.
    if (!run(QStringLiteral("PRAGMA foreign_keys = ON")) ||
        !run(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !run(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !run(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
        return false;
    }
    if (q.value(0).toString() != QLatin1String("ok")) {
        return fail({}, sqlite_corrupt, q.value(0).toString());
    }
    q.finish();
    open_ = true;
    if (version < schema_version && !migrate()) {
        return false;
    }
    return true;
}

bool HistoryStore::migrate() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    auto failed = [&] {
        const QSqlError error = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return fail(QStringLiteral("write"), primary_code(error), error.text());
    };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return failed();
    }
    // Read again under the write lock: another copy may have migrated it meanwhile.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        return failed();
    }
    const int version = q.value(0).toInt();
    q.finish();
    for (int step = version; step < schema_version; ++step) {
        for (const QString& statement :
             QString::fromLatin1(schema_steps[step]).split(u';', Qt::SkipEmptyParts)) {
            if (!q.exec(statement)) {
                return failed();
            }
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(step + 1))) {
            return failed();
        }
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        return failed();
    }
    return true;
}

QString HistoryStore::fault_message() const {
    const QString file = QDir::toNativeSeparators(file_);
    const QString lost = QStringLiteral(" Your tests are not being kept in this run.");
    switch (fault_) {
        case Fault::none:
            return {};
        case Fault::cannot_open:
            return QStringLiteral(
                       "Your progress could not be kept: the history file %1 could "
                       "not be opened or written (%2).")
                       .arg(file, detail_) +
                   lost;
        case Fault::newer_schema:
            return QStringLiteral(
                       "Your progress could not be kept: the history file %1 was "
                       "written by a newer version of the program. It is left as it "
                       "is.")
                       .arg(file) +
                   lost;
        case Fault::damaged:
            if (!moved_to_.isEmpty() && open_) {
                return QStringLiteral(
                           "The history file %1 was damaged. It has been moved aside "
                           "to %2, and a new history has been started.")
                    .arg(file, QDir::toNativeSeparators(moved_to_));
            }
            if (!moved_to_.isEmpty()) {
                return QStringLiteral(
                           "The history file %1 was damaged. It has been moved aside "
                           "to %2.")
                           .arg(file, QDir::toNativeSeparators(moved_to_)) +
                       lost;
            }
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
        case Fault::failed:
            break;
    }
    return QStringLiteral("Your progress could not be kept in the history file %1 (%2).")
               .arg(file, detail_) +
           lost;
}

namespace {
// One short transaction; any failure rolls it back.
template <typename Work>
bool in_transaction(QSqlDatabase db, QSqlError& error, Work work) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = q.lastError();
        return false;
    }
    if (!work(q) || !q.exec(QStringLiteral("COMMIT"))) {
        error = q.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}
}  // namespace

qint64 HistoryStore::begin_attempt(const AttemptStart& s) {
    if (!open_) {
        return 0;
    }
    QSqlError error;
    qint64 id = 0;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(QStringLiteral(
                "INSERT INTO attempts (bank, bank_hash, quiz, kind, questions, started,"
                " random_questions, random_answers, answer_when_wrong, answer_when_right,"
                " live_score, back_button, timed, time_limit_minutes)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v :
                 {text(s.bank.name), text(s.bank.hash), QVariant(s.quiz),
                  QVariant(kind_name(s.kind)), QVariant(s.questions), QVariant(utc_text(s.started)),
                  QVariant(int(s.random_questions)), QVariant(int(s.random_answers)),
                  QVariant(int(s.answer_when_wrong)), QVariant(int(s.answer_when_right)),
                  QVariant(int(s.live_score)), QVariant(int(s.back_button)), QVariant(int(s.timed)),
                  QVariant(s.time_limit_minutes)}) {
                q.addBindValue(v);
            }
            if (!q.exec()) {
                return false;
            }
            id = q.lastInsertId().toLongLong();
            return true;
        });
    if (!ok) {
        fail(QStringLiteral("write"), primary_code(error), error.text());
        return 0;
    }
    return id;
}

bool HistoryStore::record_answer(qint64 attempt, const GradedAnswer& a) {
    if (!open_ || attempt <= 0) {
        return false;
    }
    QSqlError error;
    bool attempt_gone = false;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(QStringLiteral("SELECT bank, bank_hash, quiz FROM attempts WHERE id = ?"));
            q.addBindValue(attempt);
            if (!q.exec()) {
                return false;
            }
            if (!q.next()) {
                // Forgotten meanwhile by another copy of the program: nothing to add it to.
                attempt_gone = true;
                return true;
            }
            const QVariantList key{q.value(0), q.value(1), q.value(2), a.record};
            // A question graded again in the same test (BACK, then NEXT) replaces its verdict.
            q.prepare(
                QStringLiteral("SELECT right FROM answers WHERE attempt = ? AND record = ?"
                               " ORDER BY id DESC LIMIT 1"));
            q.addBindValue(attempt);
            q.addBindValue(a.record);
            if (!q.exec()) {
                return false;
            }
            const bool again = q.next();
            const int before = again ? q.value(0).toInt() : 0;
            const int now = a.right ? 1 : 0;
            q.prepare(
                QStringLiteral("INSERT INTO answers (attempt, record, position, given, right) "
                               "VALUES (?, ?, ?, ?, ?)"));
            for (const QVariant& v : {QVariant(attempt), QVariant(a.record), QVariant(a.position),
                                      text(a.given), QVariant(now)}) {
                q.addBindValue(v);
            }
            if (!q.exec()) {
                return false;
            }
            q.prepare(
                QStringLiteral("UPDATE attempts SET answered = answered + ?,"
                               " right_count = right_count + ? WHERE id = ?"));
            q.addBindValue(again ? 0 : 1);
            q.addBindValue(now - before);
            q.addBindValue(attempt);
            if (!q.exec()) {
                return false;
            }
            q.prepare(QStringLiteral(
                "INSERT INTO question_history (bank, bank_hash, quiz, record, asked, missed,"
                " last_right) VALUES (?, ?, ?, ?, 1, ?, ?)"
                " ON CONFLICT (bank, bank_hash, quiz, record) DO UPDATE SET asked = asked + ?, "
                "missed = missed + ?,"
                " last_right = excluded.last_right"));
            for (const QVariant& v : key) {
                q.addBindValue(v);
            }
            q.addBindValue(1 - now);
            q.addBindValue(now);
            q.addBindValue(again ? 0 : 1);
            q.addBindValue(again ? before - now : 1 - now);
            return q.exec();
        });
    if (!ok) {
        return fail(QStringLiteral("write"), primary_code(error), error.text());
    }
    return !attempt_gone;
}

bool HistoryStore::end_attempt(qint64 attempt, const AttemptEnd& e) {
    if (!open_ || attempt <= 0) {
        return false;
    }
    QSqlError error;
    const bool ok =
        in_transaction(QSqlDatabase::database(connection_, false), error, [&](QSqlQuery& q) {
            q.prepare(QStringLiteral(
                "UPDATE attempts SET ended = ?, right_count = ?, seconds = ? WHERE id = ?"));
            q.addBindValue(ending_name(e.ending));
            q.addBindValue(e.right);
            q.addBindValue(e.seconds);
            q.addBindValue(attempt);
            return q.exec();
        });
    if (!ok) {
        return fail(QStringLiteral("write"), primary_code(error), error.text());
    }
    return true;
}

namespace {
const char* const attempt_columns =
    "SELECT id, bank, bank_hash, quiz, kind, started, ended, questions, answered, right_count,"
    " seconds FROM attempts ";

Attempt attempt_from(const QSqlQuery& q) {
    Attempt a;
    a.id = q.value(0).toLongLong();
    a.bank = {q.value(1).toString(), q.value(2).toString()};
    a.quiz = q.value(3).toInt();
    a.kind = kind_from(q.value(4).toString());
    a.started = from_utc_text(q.value(5).toString());
    a.ending = ending_from(q.value(6));
    a.questions = q.value(7).toInt();
    a.answered = q.value(8).toInt();
    a.right = q.value(9).toInt();
    a.seconds = q.value(10).isNull() ? -1 : q.value(10).toLongLong();
    return a;
}
}  // namespace

std::vector<Attempt> HistoryStore::finished_attempts(const BankKey& bank, int quiz) {
    std::vector<Attempt> attempts;
    if (!open_) {
        return attempts;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QLatin1String(attempt_columns) +
              QStringLiteral("WHERE bank = ? AND bank_hash = ? AND quiz = ? AND ended IS NOT NULL"
                             " ORDER BY id"));
    q.addBindValue(text(bank.name));
    q.addBindValue(text(bank.hash));
    q.addBindValue(quiz);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return attempts;
    }
    while (q.next()) {
        attempts.push_back(attempt_from(q));
    }
    return attempts;
}

std::vector<Attempt> HistoryStore::all_attempts() {
    std::vector<Attempt> attempts;
    if (!open_) {
        return attempts;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QLatin1String(attempt_columns) + QStringLiteral("ORDER BY id"))) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return attempts;
    }
    while (q.next()) {
        attempts.push_back(attempt_from(q));
    }
    return attempts;
}

std::vector<int> HistoryStore::missed_records(const BankKey& bank, int quiz) {
    std::vector<int> records;
    if (!open_) {
        return records;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT record FROM question_history WHERE bank = ? AND"
                       " bank_hash = ? AND quiz = ? AND last_right = 0 ORDER BY record"));
    q.addBindValue(text(bank.name));
    q.addBindValue(text(bank.hash));
    q.addBindValue(quiz);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return records;
    }
    while (q.next()) {
        records.push_back(q.value(0).toInt());
    }
    return records;
}

std::vector<QuestionHistory> HistoryStore::most_missed(const BankKey& bank, int quiz, int limit) {
    std::vector<QuestionHistory> questions;
    if (!open_) {
        return questions;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT record, asked, missed, last_right FROM question_history WHERE bank = ? AND"
        " bank_hash = ? AND quiz = ? AND missed > 0"
        " ORDER BY missed DESC, last_right, asked, record LIMIT ?"));
    q.addBindValue(text(bank.name));
    q.addBindValue(text(bank.hash));
    q.addBindValue(quiz);
    q.addBindValue(limit);
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return questions;
    }
    while (q.next()) {
        questions.push_back(
            {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() == 1});
    }
    return questions;
}

EarlierScores HistoryStore::earlier_scores(const BankKey& bank, int quiz, TestKind kind,
                                           qint64 attempt) {
    EarlierScores scores;
    if (!open_) {
        return scores;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // Newest first: the first row is the last time.
    q.prepare(QStringLiteral(
        "SELECT CASE WHEN questions > 0 THEN 100 * MIN(MAX(right_count, 0), questions) / questions"
        " ELSE 0 END FROM attempts WHERE bank = ? AND bank_hash = ? AND quiz = ? AND kind = ?"
        " AND ended IS NOT NULL AND id < ? ORDER BY id DESC"));
    q.addBindValue(text(bank.name));
    q.addBindValue(text(bank.hash));
    q.addBindValue(quiz);
    q.addBindValue(kind_name(kind));
    q.addBindValue(attempt > 0 ? attempt : std::numeric_limits<qint64>::max());
    if (!q.exec()) {
        fail(QStringLiteral("read"), primary_code(q.lastError()), q.lastError().text());
        return scores;
    }
    while (q.next()) {
        const int percent = q.value(0).toInt();
        if (scores.count == 0) {
            scores.last = percent;
        }
        scores.best = std::max(scores.best, percent);
        ++scores.count;
    }
    return scores;
}

HistoryStore::Size HistoryStore::size() {
    Size size;
    if (!open_) {
        return size;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM attempts),"
                              " (SELECT COUNT(*) FROM answers)")) &&
        q.next()) {
        size = {q.value(0).toInt(), q.value(1).toInt()};
    }
    return size;
}

bool HistoryStore::forget() {
    if (!open_) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlError error;
    const bool ok = in_transaction(db, error, [](QSqlQuery& q) {
        return q.exec(QStringLiteral("DELETE FROM answers")) &&
               q.exec(QStringLiteral("DELETE FROM question_history")) &&
               q.exec(QStringLiteral("DELETE FROM attempts"));
    });
    if (!ok) {
        return fail(QStringLiteral("write"), primary_code(error), error.text());
    }
    // Forgotten means gone from the file too, not only from the tables. Another copy reading
    // at this moment may keep the space from being given back; the rows are gone all the same.
    QSqlQuery q(db);
    q.exec(QStringLiteral("VACUUM"));
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

QString default_history_file() {
    // The program's own folder under the user's data folder, named like its settings.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/veltrixtest/history.sqlite");
}
