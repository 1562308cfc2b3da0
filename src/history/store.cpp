// The history store's file: opening it, its schema and the steps that bring an older file up
// to date, and moving a damaged file aside.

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

#include "history/store_sql.h"

using store_sql::primary_code;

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

std::atomic<int> connection_counter{0};

}  // namespace

QString kind_name(TestKind kind) {
    switch (kind) {
        case TestKind::missed:
            return QStringLiteral("missed");
        case TestKind::topic:
            return QStringLiteral("topic");
        case TestKind::quiz:
            break;
    }
    return QStringLiteral("quiz");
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

HistoryStore::HistoryStore(QString file, int busy_timeout_ms)
    : file_(std::move(file)),
      connection_(QStringLiteral("veltrix-history-%1").arg(++connection_counter)),
      busy_timeout_ms_(busy_timeout_ms),
      waiting_ms_(busy_timeout_ms) {}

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
    const bool opening = what == QLatin1String("open");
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
            fault_ = opening ? Fault::cannot_open : Fault::failed;
            break;
    }
    // The driver's own words are for no one: the learner reads what the code means.
    Q_UNUSED(detail);
    switch (code) {
        case sqlite_readonly:
            detail_ = QStringLiteral("the file or its folder is read-only");
            break;
        case sqlite_ioerr:
            detail_ = QStringLiteral("the disk could not be read or written");
            break;
        default:
            detail_.clear();
            break;
    }
    if (fault_ == Fault::locked) {
        // Tried again at every answer while the other program holds on: each try waits a
        // moment only, so that the test never stalls.
        waiting_ms_ = std::min(busy_timeout_ms_, 250);
    }
    const bool passing = !opening && (fault_ == Fault::locked || fault_ == Fault::disk_full ||
                                      code == sqlite_readonly || code == sqlite_ioerr);
    if (passing) {
        // The transaction is rolled back and the connection is sound: the next one tries again.
        set_busy_timeout(waiting_ms_);
        return false;
    }
    const bool damaged = fault_ == Fault::damaged;
    close();
    if (damaged && repair_ == Repair::move_damaged_aside) {
        move_aside();
    }
    return false;
}

void HistoryStore::set_busy_timeout(int ms) {
    waiting_ms_ = ms;
    if (open_) {
        QSqlQuery(QSqlDatabase::database(connection_, false))
            .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    }
}

bool HistoryStore::may_recover() const {
    if (fault_ == Fault::newer_schema) {
        return false;
    }
    // A damaged file is tried again only once it is out of the way.
    return fault_ != Fault::damaged ||
           (!moved_to_.isEmpty() && repair_ == Repair::move_damaged_aside);
}

bool HistoryStore::ready() {
    if (open_) {
        return true;
    }
    if (fault_ == Fault::none || !may_recover()) {
        return false;  // never opened, or closed for good
    }
    const Fault fault = fault_;
    const QString detail = detail_;
    const QString moved = moved_to_;
    if (open_file()) {
        // Told already; kept until a write works, as a write clears it.
        fault_ = fault;
        detail_ = detail;
        moved_to_ = moved;
        return true;
    }
    if (moved_to_.isEmpty()) {
        moved_to_ = moved;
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
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waiting_ms_));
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
        return fail(QStringLiteral("open"), primary_code(error), error.text());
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
             QString::fromLatin1(store_sql::schema_step(step)).split(u';', Qt::SkipEmptyParts)) {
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

QString default_history_file() {
    // The program's own folder under the user's data folder, named like its settings.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/veltrixtest/history.sqlite");
}
