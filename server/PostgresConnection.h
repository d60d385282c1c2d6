// One libpq connection and its statement cache. Transactions that write run at READ COMMITTED:
// each statement sees what was committed before it, a row a statement changes or locks (FOR
// UPDATE) waits for the transaction that holds it. A deadlock or a race for one new key ends the
// transaction with a conflict, and the caller runs it again. A lost connection is marked broken so
// that the pool opens a new one.
#pragma once

#include "server/PostgresStatement.h"
#include "server/StorageConnection.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace farmserver {

class PostgresConnection final : public StorageConnection {
public:
    // A libpq URI ("postgresql://user@host:port/database?..."). An error names it, password hidden.
    explicit PostgresConnection(const std::string& uri);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    DatabaseKind kind() const override { return DatabaseKind::Postgres; }
    void begin(TransactionMode mode) override;
    void commit() override;
    void rollback() noexcept override;
    Statement prepare(std::string_view sql) override;
    void execute(const std::string& sql) override;
    std::int64_t lastInsertId() override;
    int changes() const override { return changes_; }
    void lockSchema() override;
    int schemaVersion() override;
    void setSchemaVersion(int version) override;
    bool broken() const override;

    // The URI with any password in it (user:password@, or a password= parameter) as "***".
    static std::string printableUri(std::string_view uri);

    // For PostgresStatement: prepares it on the server with these parameter types (0: inferred),
    // and runs it; the caller owns the result.
    void prepareOnServer(const std::string& name, const std::string& sql, const std::vector<unsigned>& types);
    pg_result* executePrepared(const std::string& name, const std::vector<const char*>& values);

private:
    // Returns a result that succeeded, or throws (a conflict as TransactionConflict).
    pg_result* checked(pg_result* result);
    void run(const std::string& sql);

    pg_conn* connection_ = nullptr;
    int changes_ = 0;
    int preparedCount_ = 0;  // statement names are never reused
    // Cleared before the connection closes.
    std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> statements_;
};

}  // namespace farmserver
