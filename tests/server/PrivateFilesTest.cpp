// The files the server writes hold every player's account and what they did: the database, the
// files SQLite keeps beside it and the request log are readable by their owner alone, also when an
// older release left them readable by others. On PostgreSQL the server writes only its log.
#include "rig/ScratchDatabase.h"
#include "rig/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace farmserver::testing {
namespace {

// The suite's database, as a file in `folder` when it is SQLite, and the files the server writes.
struct ServerFiles {
    std::string database;
    std::vector<std::string> written;
};

ServerFiles filesIn(const ScratchFolder& folder) {
    if (ScratchDatabase::suiteKind() == DatabaseKind::Postgres) return {":memory:", {"server.log"}};
    return {folder.file("farm.db"), {"farm.db", "farm.db-wal", "farm.db-shm", "server.log"}};
}

void logToFile(ServerConfig& config, const ScratchFolder& folder) {
    config.log = {};
    config.logFilePath = folder.file("server.log");
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

TEST(PrivateFiles, TheDatabaseItsCompanionsAndTheLogAreTheOwnersAlone) {
    ScratchFolder folder;
    const ServerFiles files = filesIn(folder);
    TestServer server(files.database, [&folder](ServerConfig& config) { logToFile(config, folder); });
    server.quickRegister();
    for (const std::string& name : files.written) EXPECT_EQ(modeOf(folder.file(name)), 0600u) << name;
}

TEST(PrivateFiles, FilesAnOlderReleaseLeftOpenAreNarrowed) {
    ScratchFolder folder;
    const ServerFiles files = filesIn(folder);
    {
        TestServer first(files.database, [&folder](ServerConfig& config) { logToFile(config, folder); });
        first.quickRegister();
        for (const std::string& name : files.written) ::chmod(folder.file(name).c_str(), 0644);
    }
    TestServer again(files.database, [&folder](ServerConfig& config) { logToFile(config, folder); });
    again.quickRegister();
    for (const std::string& name : files.written) EXPECT_EQ(modeOf(folder.file(name)), 0600u) << name;
}

}  // namespace
}  // namespace farmserver::testing
