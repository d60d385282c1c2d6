// One libpq connection and its statement cache. Transactions that write are serialisable: when
// PostgreSQL cannot order one after the others it ends it with a conflict, and the caller runs it
// again. A lost connection is marked broken so that the pool opens a new one.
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
    // A libpq connection string or URI ("postgresql://user@host:port/database?...").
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
