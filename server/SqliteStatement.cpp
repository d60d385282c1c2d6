// sqlite3_stmt calls; an error carries SQLite's own text.
#include "server/SqliteStatement.h"

#include <sqlite3.h>

namespace farmserver {

// Carries one compiled statement through its cycle: values are bound by index, step() moves to the
// next row, the column readers look at that row, and reset() readies it for another round. A
// failure to prepare, bind or step becomes a DatabaseError. The persistent flag tells SQLite that
// the statement will be kept and used many times.
SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql) : connection_(connection) {
    if (sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection_));
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection_));
}

void SqliteStatement::bindInteger(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::bindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before
    // step().
    check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bindNull(int index) { check(sqlite3_bind_null(statement_, index)); }

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw DatabaseError(sqlite3_errmsg(connection_));
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column reads as empty text here; isNull() tells the two apart.
    if (bytes == nullptr) return std::string();
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bound values, and a parameter left unbound next time would then
    // reuse the old one.
    sqlite3_clear_bindings(statement_);
}

}  // namespace farmserver
