// SQLite connection set-up (WAL, foreign keys, busy wait), the statement cache and transactions.
#include "server/Database.h"

#include "server/PrivateFile.h"
#include "server/SchemaMigrations.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace farmserver {
namespace {

// The database holds every player's account: it and SQLite's files beside it (which take the
// database's mode when SQLite creates them) are the owner's alone.
void keepPrivate(const std::string& path) {
    if (path.empty() || path == ":memory:") return;
    if (!PrivateFile::prepare(path)) throw DatabaseError("cannot open database " + path + ": " + std::strerror(errno));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) PrivateFile::narrowIfPresent(path + suffix);
}

}  // namespace

Database::Database(const std::string& path) {
    keepPrivate(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &connection_, flags, nullptr) != SQLITE_OK) {
        const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw DatabaseError("cannot open database " + path + ": " + message);
    }
    try {
        sqlite3_busy_timeout(connection_, 5000);
        executeScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
        SchemaMigrations::apply(*this);
    } catch (...) {
        close();
        throw;
    }
}

Database::~Database() { close(); }

void Database::close() {
    // A connection with live statements would not close.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

int Database::schemaVersion() {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement statement(connection_, cachedStatement("PRAGMA user_version"));
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

void Database::begin() { executeScript("BEGIN"); }
void Database::commit() { executeScript("COMMIT"); }

void Database::rollback() {
    // A failed COMMIT may already have ended the transaction; nothing more to undo then.
    if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::executeScript(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(connection_);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

sqlite3_stmt* Database::cachedStatement(std::string_view sql) {
    const auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) {
        // A cached statement serves one user at a time; a second use before release is a bug.
        if (sqlite3_stmt_busy(found->second)) throw DatabaseError("statement already in use: " + found->first);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection_));
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

Statement Transaction::prepare(std::string_view sql) {
    return Statement(database_.connection_, database_.cachedStatement(sql));
}

void Transaction::execute(const std::string& sql) { database_.executeScript(sql); }

std::int64_t Transaction::lastInsertId() const { return sqlite3_last_insert_rowid(database_.connection_); }

int Transaction::changes() const { return sqlite3_changes(database_.connection_); }

}  // namespace farmserver
