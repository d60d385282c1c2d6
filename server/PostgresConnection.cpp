// libpq calls. Error texts are PostgreSQL's primary message with its SQLSTATE: never the detail,
// which can quote the values of a row.
#include "server/PostgresConnection.h"

#include "server/SqlDialect.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstring>

namespace farmserver {
namespace {

// One key per schema, under the server's own first key, so that another program's advisory locks
// in the same database never collide with the migration lock.
const char* const kSchemaLockSql = "SELECT pg_advisory_xact_lock(1718773610, hashtext(current_schema()))";

// serialization_failure, deadlock_detected, and unique_violation: two transactions adding the same
// new key at once (two players taking one name); run again, the second sees the first's row.
bool isConflict(const char* sqlState) {
    if (sqlState == nullptr) return false;
    return std::strcmp(sqlState, "40001") == 0 || std::strcmp(sqlState, "40P01") == 0 ||
           std::strcmp(sqlState, "23505") == 0;
}

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

}  // namespace

std::string PostgresConnection::printableUri(std::string_view uri) {
    std::string printable(uri);
    // scheme://user:password@host: the password lies between the first ':' of the authority and
    // its last '@'.
    const std::size_t authority = printable.find("//") == std::string::npos ? 0 : printable.find("//") + 2;
    const std::size_t end = std::min(printable.find_first_of("/?", authority), printable.size());
    const std::size_t at = printable.rfind('@', end);
    const std::size_t colon = printable.find(':', authority);
    if (at != std::string::npos && at >= authority && colon < at) printable.replace(colon + 1, at - colon - 1, "***");
    const std::string_view parameter = "password=";
    for (std::size_t key = printable.find(parameter); key != std::string::npos; key = printable.find(parameter, key + 1)) {
        const std::size_t value = key + parameter.size();
        const std::size_t valueEnd = std::min(printable.find('&', value), printable.size());
        printable.replace(value, valueEnd - value, "***");
    }
    return printable;
}

PostgresConnection::PostgresConnection(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
        std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
        message.erase(message.find_last_not_of('\n') + 1);
        PQfinish(connection_);
        connection_ = nullptr;
        throw DatabaseError("cannot connect to PostgreSQL at " + printableUri(uri) + ": " + message);
    }
    if (PQsetClientEncoding(connection_, "UTF8") != 0) {
        PQfinish(connection_);
        connection_ = nullptr;
        throw DatabaseError("PostgreSQL cannot speak UTF-8 on this connection");
    }
    // Notices ("already exists, skipping") would reach standard error beside the request log.
    run("SET client_min_messages TO warning");
}

PostgresConnection::~PostgresConnection() {
    statements_.clear();
    PQfinish(connection_);
}

bool PostgresConnection::broken() const { return PQstatus(connection_) != CONNECTION_OK; }

pg_result* PostgresConnection::checked(pg_result* result) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    const char* sqlState = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : PQerrorMessage(connection_);
    if (sqlState) message = std::string("ERROR ") + sqlState + ": " + message;
    const bool conflict = isConflict(sqlState);
    PQclear(result);
    if (conflict) throw TransactionConflict(message);
    if (broken()) throw DatabaseError("PostgreSQL connection lost: " + message);
    throw DatabaseError(message);
}

void PostgresConnection::run(const std::string& sql) { PQclear(checked(PQexec(connection_, sql.c_str()))); }

void PostgresConnection::begin(TransactionMode mode) {
    run(mode == TransactionMode::ReadWrite ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                           : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void PostgresConnection::commit() {
    pg_result* result = checked(PQexec(connection_, "COMMIT"));
    // COMMIT of a transaction that an error ended answers ROLLBACK, not an error.
    const bool rolledBack = std::strcmp(PQcmdStatus(result), "ROLLBACK") == 0;
    PQclear(result);
    if (rolledBack) throw DatabaseError("the transaction was rolled back");
}

void PostgresConnection::rollback() noexcept {
    if (PQtransactionStatus(connection_) == PQTRANS_IDLE) return;
    PQclear(PQexec(connection_, "ROLLBACK"));
}

Statement PostgresConnection::prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        SqlDialect::Translated translated = SqlDialect::postgresStatement(sql);
        std::string name = std::to_string(++preparedCount_);
        name.insert(name.begin(), 's');
        auto statement = std::make_unique<PostgresStatement>(*this, std::move(name), std::move(translated.sql),
                                                             translated.parameterCount);
        found = statements_.emplace(std::string(sql), std::move(statement)).first;
    }
    return Statement(*found->second);
}

void PostgresConnection::prepareOnServer(const std::string& name, const std::string& sql,
                                         const std::vector<unsigned>& types) {
    PQclear(checked(PQprepare(connection_, name.c_str(), sql.c_str(), static_cast<int>(types.size()),
                              types.data())));
}

pg_result* PostgresConnection::executePrepared(const std::string& name, const std::vector<const char*>& values) {
    pg_result* result = checked(PQexecPrepared(connection_, name.c_str(), static_cast<int>(values.size()),
                                               values.data(), nullptr, nullptr, 0));
    // As in SQLite, the count stays that of the last statement that changed rows.
    const char* command = PQcmdStatus(result);
    if (startsWith(command, "INSERT") || startsWith(command, "UPDATE") || startsWith(command, "DELETE")) {
        changes_ = std::atoi(PQcmdTuples(result));
    }
    return result;
}

void PostgresConnection::execute(const std::string& sql) { run(sql); }

std::int64_t PostgresConnection::lastInsertId() {
    Statement last = prepare("SELECT lastval()");
    if (!last.step()) throw DatabaseError("no row was inserted");
    return last.integer(0);
}

void PostgresConnection::lockSchema() {
    run(kSchemaLockSql);
    run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
}

int PostgresConnection::schemaVersion() {
    Statement version = prepare("SELECT version FROM schema_version");
    return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

void PostgresConnection::setSchemaVersion(int version) {
    prepare("DELETE FROM schema_version").run();
    prepare("INSERT INTO schema_version (version) VALUES (?1)").bind(1, static_cast<std::int64_t>(version)).run();
}

}  // namespace farmserver
