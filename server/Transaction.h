// The work of one action on one connection. Handed out only by Database, while the connection is
// lent to it. The work may run more than once (see Database::transaction).
#pragma once

#include "server/Statement.h"
#include "server/StorageConnection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace farmserver {

class Transaction {
public:
    // SQL in the stores' form: "?1".."?N" placeholders, portable statements.
    Statement prepare(std::string_view sql);
    // Runs fixed SQL text with no values (schema changes).
    void execute(const std::string& sql);
    std::int64_t lastInsertId() const;
    int changes() const;
    // For the rare SQL that cannot be written once (the migrations, some tests).
    DatabaseKind databaseKind() const;

    // Migrations only: the lock makes processes that start together migrate one after the other.
    void lockSchema();
    int schemaVersion();
    void setSchemaVersion(int version);

private:
    friend class Database;
    explicit Transaction(StorageConnection& connection) : connection_(connection) {}
    StorageConnection& connection_;
};

}  // namespace farmserver
