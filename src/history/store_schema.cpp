// The history file's schema: the steps that bring a file of any earlier version up to date.

#include <iterator>

#include "history/store.h"
#include "history/store_sql.h"

namespace {

// Each schema step takes the file from one version to the next; a file is never skipped
// past a step. Version 1 is the first.
const char* const steps[] = {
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
    // 1 -> 2: tests of one topic, and every question of a test with its topic and mark. SQLite
    // cannot widen a CHECK in place, so the tests' table is built anew, and its answers with
    // it: dropping the old table with answers still pointing at it would delete them through
    // the cascade. The renames at the end point the new answers at the new tests.
    "CREATE TABLE attempts_new ("
    " id INTEGER PRIMARY KEY,"
    " bank TEXT NOT NULL,"
    " bank_hash TEXT NOT NULL DEFAULT '',"
    " quiz INTEGER NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('quiz', 'missed', 'topic')),"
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
    "INSERT INTO attempts_new (id, bank, bank_hash, quiz, kind, questions, started,"
    " random_questions, random_answers, answer_when_wrong, answer_when_right, live_score,"
    " back_button, timed, time_limit_minutes, ended, answered, right_count, seconds)"
    " SELECT id, bank, bank_hash, quiz, kind, questions, started,"
    " random_questions, random_answers, answer_when_wrong, answer_when_right, live_score,"
    " back_button, timed, time_limit_minutes, ended, answered, right_count, seconds"
    " FROM attempts;"
    "CREATE TABLE answers_new ("
    " id INTEGER PRIMARY KEY,"
    " attempt INTEGER NOT NULL REFERENCES attempts_new (id) ON DELETE CASCADE,"
    " record INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " given TEXT NOT NULL,"
    " right INTEGER NOT NULL CHECK (right IN (0, 1)));"
    "INSERT INTO answers_new (id, attempt, record, position, given, right)"
    " SELECT id, attempt, record, position, given, right FROM answers;"
    "DROP TABLE answers;"
    "DROP TABLE attempts;"
    "ALTER TABLE attempts_new RENAME TO attempts;"
    "ALTER TABLE answers_new RENAME TO answers;"
    "CREATE INDEX attempts_of_quiz ON attempts (bank, bank_hash, quiz, id);"
    "CREATE INDEX answers_of_attempt ON answers (attempt, record);"
    "CREATE TABLE test_questions ("
    " attempt INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " record INTEGER NOT NULL,"
    " topic TEXT NOT NULL,"
    " marked INTEGER NOT NULL DEFAULT 0 CHECK (marked IN (0, 1)),"
    " PRIMARY KEY (attempt, position)) WITHOUT ROWID;",
    // 2 -> 3: statements for a class's record store, oldest first by row. A sender claims waiting
    // rows for a while (its name and the moment the claim lapses), so that two copies of the
    // program never post the same statement at once, and one that was killed lets go by
    // itself.
    "CREATE TABLE outbox ("
    " id INTEGER PRIMARY KEY,"
    " uuid TEXT NOT NULL UNIQUE,"
    " attempt INTEGER NOT NULL,"
    " body BLOB NOT NULL,"
    " state TEXT NOT NULL DEFAULT 'waiting' CHECK (state IN ('waiting', 'sent', 'rejected')),"
    " reason TEXT NOT NULL DEFAULT '',"
    " claimed_by TEXT NOT NULL DEFAULT '',"
    " claim_until INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX outbox_waiting ON outbox (state, id);"
    "CREATE INDEX outbox_of_attempt ON outbox (attempt, state);",
    // 3 -> 4: a bank file's quizzes are known by name, and the file is not at hand when the
    // history is exported.
    "ALTER TABLE attempts ADD COLUMN quiz_name TEXT NOT NULL DEFAULT '';",
};
static_assert(std::size(steps) == HistoryStore::schema_version);

}  // namespace

const char* store_sql::schema_step(int from_version) {
    return steps[from_version];
}
