// Connection set-up (WAL, foreign keys, busy wait), transactions and the statement cache.
#include "server/SqliteConnection.h"

#include "server/PrivateFile.h"
#include "server/SqlDialect.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace farmserver {
namespace {

// The database holds every player's account: it and SQLite's files beside it (which take the
// database's mode when SQLite creates them) are the owner's alone.
void keepPrivate(const std::string& path) {
    if (path == ":memory:") return;
    if (!PrivateFile::prepare(path)) throw DatabaseError("cannot open database " + path + ": " + std::strerror(errno));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) PrivateFile::narrowIfPresent(path + suffix);
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Role role) : role_(role) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (role == Role::Writer) {
        keepPrivate(path);
        flags |= SQLITE_OPEN_CREATE;
    }
    if (sqlite3_open_v2(path.c_str(), &connection_, flags, nullptr) != SQLITE_OK) {
        const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw DatabaseError("cannot open database " + path + ": " + message);
    }
    try {
        sqlite3_busy_timeout(connection_, 5000);
        execute(role == Role::Writer ? "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;" : "PRAGMA query_only=ON;");
    } catch (...) {
        close();
        throw;
    }
}

SqliteConnection::~SqliteConnection() { close(); }

void SqliteConnection::close() {
    statements_.clear();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

void SqliteConnection::begin(TransactionMode mode) {
    // The writer takes the write lock at once: a transaction that read first and then wrote could
    // otherwise find that another process wrote in between.
    execute(mode == TransactionMode::ReadWrite && role_ == Role::Writer ? "BEGIN IMMEDIATE" : "BEGIN");
}

void SqliteConnection::commit() { execute("COMMIT"); }

void SqliteConnection::rollback() noexcept {
    // A failed COMMIT may already have ended the transaction; nothing more to undo then.
    if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(connection_);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

Statement SqliteConnection::prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        auto statement = std::make_unique<SqliteStatement>(connection_, SqlDialect::sqliteStatement(sql));
        found = statements_.emplace(std::string(sql), std::move(statement)).first;
    }
    return Statement(*found->second);
}

std::int64_t SqliteConnection::lastInsertId() { return sqlite3_last_insert_rowid(connection_); }

int SqliteConnection::changes() const { return sqlite3_changes(connection_); }

int SqliteConnection::schemaVersion() {
    Statement version = prepare("PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

void SqliteConnection::setSchemaVersion(int version) {
    // The pragma takes no bound value; the number is the server's own.
    execute("PRAGMA user_version = " + std::to_string(version));
}

}  // namespace farmserver
