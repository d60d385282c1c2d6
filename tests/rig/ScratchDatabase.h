// A database of its own for one test or benchmark run: an SQLite file in a fresh folder, or a
// fresh schema in the scratch PostgreSQL server that scripts/with-postgres starts (its address in
// FARM_SCRATCH_POSTGRES_URI). Removed, with everything in it, at the end.
#pragma once

#include "rig/ScratchFolder.h"
#include "server/StorageConnection.h"

#include <memory>
#include <string>

namespace farmserver::testing {

class ScratchDatabase {
public:
    // The database the server suite runs on: PostgreSQL when FARM_TEST_DATABASE is "postgresql".
    static DatabaseKind suiteKind();
    // The scratch PostgreSQL server's URI; empty when there is none.
    static std::string scratchServer();

    // Throws when PostgreSQL is asked for and there is no scratch server.
    explicit ScratchDatabase(DatabaseKind kind = suiteKind());
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // What a ServerConfig's databasePath or a Database takes.
    const std::string& location() const { return location_; }
    DatabaseKind kind() const { return kind_; }

private:
    DatabaseKind kind_;
    std::unique_ptr<ScratchFolder> folder_;
    std::string schema_;
    std::string location_;
};

}  // namespace farmserver::testing
