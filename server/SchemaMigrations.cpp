// Migration 1 is the first release's schema. Balances and stock carry CHECK constraints so that
// no code path can leave them negative. Migrations are written as SQLite reads them; SqlDialect
// makes them PostgreSQL's.
#include "server/SchemaMigrations.h"

#include "server/Database.h"
#include "server/SqlDialect.h"

#include <string>
#include <vector>

namespace farmserver {
namespace {

// Brings a database up to the schema this server expects by running, in order, the SQL scripts it
// has not had yet. A script's place in the list is its version: the one at index v takes the
// database from version v to v + 1, so reordering or removing an entry would shift the numbers
// after it. apply() reads the stored version, runs the rest of the list and stores the new
// version, all in one transaction under a schema lock.
const std::vector<std::string>& migrations() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Other code leans on the keys in these scripts: sessions has account_id as its primary
    // key, which the ON CONFLICT (account_id) in SessionStore::issue() needs, and the UNIQUE on
    // warehouse leaves one row per account, kind and item. A table's own id is INTEGER PRIMARY
    // KEY, which SQLite fills in when an insert omits it.
    static const std::vector<std::string> kMigrations = {
        // 1: accounts, sessions, the farm, stock, factory, research, tasks, messages.
        R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    password_salt TEXT NOT NULL,
    password_iterations INTEGER NOT NULL,
    password_hash TEXT NOT NULL,
    password_typed_hash TEXT NOT NULL,
    nickname TEXT NOT NULL,
    avatar INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    experience INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL CHECK (coins >= 0),
    diamonds INTEGER NOT NULL CHECK (diamonds >= 0),
    ame_points INTEGER NOT NULL DEFAULT 0 CHECK (ame_points >= 0),
    username_bound INTEGER NOT NULL DEFAULT 0,
    phone TEXT,
    sms_verified INTEGER NOT NULL DEFAULT 0,
    sign_in_streak INTEGER NOT NULL DEFAULT 0,
    last_sign_in_day INTEGER,
    last_login_day INTEGER,
    created_at INTEGER NOT NULL
);
CREATE TABLE sessions (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    key_digest TEXT NOT NULL,
    issued_at INTEGER NOT NULL,
    last_seen INTEGER NOT NULL
);
CREATE TABLE registration_tokens (
    token_digest TEXT PRIMARY KEY,
    expires_at INTEGER NOT NULL
);
CREATE TABLE phone_verifications (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
    handle_digest TEXT NOT NULL,
    code_digest TEXT NOT NULL,
    phone TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts_left INTEGER NOT NULL
);
CREATE TABLE plots (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    field INTEGER NOT NULL,
    state INTEGER NOT NULL,
    plantings_left INTEGER NOT NULL,
    reclaim_price INTEGER NOT NULL,
    UNIQUE (account_id, field)
);
CREATE TABLE plantings (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    plot_id INTEGER NOT NULL REFERENCES plots(id) ON DELETE CASCADE,
    seed_id INTEGER NOT NULL,
    fertiliser_id INTEGER NOT NULL,
    planted_at INTEGER NOT NULL,
    mature_at INTEGER NOT NULL,
    pest_state INTEGER NOT NULL DEFAULT 0,
    harvested_at INTEGER
);
CREATE INDEX plantings_by_account ON plantings (account_id, harvested_at);
CREATE TABLE warehouse (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL CHECK (quantity >= 0),
    UNIQUE (account_id, kind, item_id)
);
CREATE TABLE productions (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    recipe_id INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    finish_at INTEGER NOT NULL,
    claimed_at INTEGER
);
CREATE INDEX productions_by_account ON productions (account_id, claimed_at);
CREATE TABLE research_levels (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    research_id INTEGER NOT NULL,
    level INTEGER NOT NULL CHECK (level >= 0),
    PRIMARY KEY (account_id, research_id)
);
CREATE TABLE task_progress (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    task_id INTEGER NOT NULL,
    current_quantity INTEGER NOT NULL DEFAULT 0,
    target_quantity INTEGER NOT NULL,
    day INTEGER,
    claimed_at INTEGER,
    UNIQUE (account_id, task_id)
);
CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    company_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    record_id INTEGER NOT NULL DEFAULT 0,
    text TEXT,
    company_name TEXT,
    item_category TEXT,
    sponsor_code TEXT,
    sponsor_code_id INTEGER,
    post_read_action INTEGER NOT NULL DEFAULT 0,
    is_read INTEGER NOT NULL DEFAULT 0,
    is_deleted INTEGER NOT NULL DEFAULT 0,
    expire_at INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX messages_by_account ON messages (account_id, is_deleted);
)sql",
        // 2: the partner exchanges, each the record behind the coupon message it sent; the promotion
        // codes each player has claimed (once each).
        R"sql(
CREATE TABLE partner_exchanges (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    company_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX partner_exchanges_by_account ON partner_exchanges (account_id);
CREATE TABLE promotion_claims (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    code TEXT NOT NULL,
    claimed_at INTEGER NOT NULL,
    PRIMARY KEY (account_id, code)
);
)sql",
        // 3: expired registration tokens found by index, not by a scan of every token; counters of
        // failed logins and quick registrations, shared by every process on the database.
        R"sql(
CREATE INDEX registration_tokens_by_expiry ON registration_tokens (expires_at);
CREATE TABLE attempt_counters (
    subject TEXT PRIMARY KEY,
    attempts INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX attempt_counters_by_expiry ON attempt_counters (expires_at);
)sql",
    };
    return kMigrations;
}

}  // namespace

// Taken from the length of the list, so an appended script raises the version with no second
// number to keep in step: three scripts make version 3.
int SchemaMigrations::currentVersion() { return static_cast<int>(migrations().size()); }

// Can run at every start, since a database already up to date is left as it is. If a script
// throws, the exception leaves through the transaction, so the scripts and the version number take
// effect together or not at all.
void SchemaMigrations::apply(Database& database) {
    database.transaction([](Transaction& tx) {
        // The lock must come before the version is read. Two servers starting together could
        // otherwise both read 2 and both run script 3, and the second would fail on an index that
        // already exists. With the lock, the second waits, then reads 3 and returns.
        tx.lockSchema();
        const int found = tx.schemaVersion();
        // Without this test a database at version 4 would pass through the loop below untouched,
        // and setSchemaVersion() would then mark it as 3. A newer server would later run its
        // fourth script again on tables that already have it.
        if (found > currentVersion()) {
            throw DatabaseError("database schema version " + std::to_string(found) + " is newer than this server's " +
                                std::to_string(currentVersion()));
        }
        // The ordinary start ends here, with nothing written.
        if (found == currentVersion()) return;
        // Starts at `found` itself because indexes run one behind versions: with found = 1,
        // indexes 1 and 2 run, which are scripts 2 and 3. A new SQLite database reports 0 and gets
        // the whole list.
        for (int version = found; version < currentVersion(); ++version) {
            const std::string& migration = migrations()[static_cast<std::size_t>(version)];
            // Each script is several statements in one string and is handed over in a single call.
            // SQLite gets it as written; only PostgreSQL gets the translated text.
            tx.execute(tx.databaseKind() == DatabaseKind::Postgres ? SqlDialect::postgresSchema(migration) : migration);
        }
        // Stored once, after the last script, so the recorded number never runs ahead of the
        // tables.
        tx.setSchemaVersion(currentVersion());
    });
}

}  // namespace farmserver
