// A PostgreSQL scratch database is a schema named from the process and a random suffix, so that
// parallel runs on one server never meet; the server reaches it through the URI's search_path.
#include "rig/ScratchDatabase.h"

#include "server/Crypto.h"
#include "server/PostgresConnection.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace farmserver::testing {

DatabaseKind ScratchDatabase::suiteKind() {
    const char* kind = std::getenv("FARM_TEST_DATABASE");
    return kind != nullptr && std::string(kind) == "postgresql" ? DatabaseKind::Postgres : DatabaseKind::Sqlite;
}

std::string ScratchDatabase::scratchServer() {
    const char* uri = std::getenv("FARM_SCRATCH_POSTGRES_URI");
    return uri != nullptr ? uri : "";
}

ScratchDatabase::ScratchDatabase(DatabaseKind kind) : kind_(kind) {
    if (kind_ == DatabaseKind::Sqlite) {
        folder_ = std::make_unique<ScratchFolder>();
        location_ = folder_->file("farm.db");
        return;
    }
    const std::string server = scratchServer();
    if (server.empty()) throw std::runtime_error("no scratch PostgreSQL server: run under scripts/with-postgres");
    schema_ = "farm_scratch_" + std::to_string(::getpid()) + "_" + crypto::randomHex(6);
    PostgresConnection(server).execute("CREATE SCHEMA " + schema_);
    location_ = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
}

ScratchDatabase::~ScratchDatabase() {
    if (schema_.empty()) return;
    try {
        PostgresConnection(scratchServer()).execute("DROP SCHEMA " + schema_ + " CASCADE");
    } catch (const std::exception&) {
        // The scratch server goes away with everything in it anyway.
    }
}

}  // namespace farmserver::testing
