// One SQLite connection in WAL mode with foreign keys on and its statement cache. The database has
// one writer connection; reader connections refuse writes, so a mislabelled read fails loudly.
#pragma once

#include "server/SqliteStatement.h"
#include "server/StorageConnection.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace farmserver {

class SqliteConnection final : public StorageConnection {
public:
    enum class Role { Writer, Reader };

    // Opens (or, for the writer, creates) the file, or ":memory:".
    SqliteConnection(const std::string& path, Role role);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    DatabaseKind kind() const override { return DatabaseKind::Sqlite; }
    void begin(TransactionMode mode) override;
    void commit() override;
    void rollback() noexcept override;
    Statement prepare(std::string_view sql) override;
    void execute(const std::string& sql) override;
    std::int64_t lastInsertId() override;
    int changes() const override;
    void lockSchema() override {}  // the writer's BEGIN IMMEDIATE already holds the file's write lock
    int schemaVersion() override;
    void setSchemaVersion(int version) override;
    bool broken() const override { return false; }

private:
    void close();

    sqlite3* connection_ = nullptr;
    Role role_;
    // Finalised in close(), before the connection: a connection with live statements would not close.
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace farmserver
