// One connection to the database, used by one transaction at a time (a pool lends it out).
// SQLite and PostgreSQL each implement it; everything above sees only Transaction and Statement.
#pragma once

#include "server/Statement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace farmserver {

enum class DatabaseKind { Sqlite, Postgres };

enum class TransactionMode {
    ReadWrite,  // SQLite: the one writer; PostgreSQL: read committed, with the row locks it asks for
    ReadOnly,   // a consistent snapshot that writes nothing
};

class StorageConnection {
public:
    virtual ~StorageConnection() = default;

    virtual DatabaseKind kind() const = 0;
    virtual void begin(TransactionMode mode) = 0;
    virtual void commit() = 0;
    // Ends an open transaction without keeping anything; harmless when none is open. Never throws.
    virtual void rollback() noexcept = 0;

    // SQL in the stores' form ("?1".."?N" placeholders), prepared once and cached.
    virtual Statement prepare(std::string_view sql) = 0;
    // Runs fixed SQL text with no values, one or several statements (schema changes).
    virtual void execute(const std::string& sql) = 0;
    // The key of the row the last INSERT into a table with an automatic key made.
    virtual std::int64_t lastInsertId() = 0;
    // Rows the last INSERT, UPDATE or DELETE changed.
    virtual int changes() const = 0;

    // Until the transaction ends, other processes wait before changing the schema.
    virtual void lockSchema() = 0;
    virtual int schemaVersion() = 0;
    virtual void setSchemaVersion(int version) = 0;

    // The connection was lost: the pool drops it instead of lending it again.
    virtual bool broken() const = 0;
};

}  // namespace farmserver
