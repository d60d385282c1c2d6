// The files the server writes hold every player's account and what they did: the database, the
// files SQLite keeps beside it and the request log are readable by their owner alone, also when an
// older release left them readable by others.
#include "rig/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace farmserver::testing {
namespace {

const std::vector<std::string> kFiles = {"farm.db", "farm.db-wal", "farm.db-shm", "server.log"};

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
    TestServer server(folder.file("farm.db"), [&folder](ServerConfig& config) { logToFile(config, folder); });
    server.quickRegister();
    for (const std::string& name : kFiles) EXPECT_EQ(modeOf(folder.file(name)), 0600u) << name;
}

TEST(PrivateFiles, FilesAnOlderReleaseLeftOpenAreNarrowed) {
    ScratchFolder folder;
    {
        TestServer first(folder.file("farm.db"), [&folder](ServerConfig& config) { logToFile(config, folder); });
        first.quickRegister();
        for (const std::string& name : kFiles) ::chmod(folder.file(name).c_str(), 0644);
    }
    TestServer again(folder.file("farm.db"), [&folder](ServerConfig& config) { logToFile(config, folder); });
    again.quickRegister();
    for (const std::string& name : kFiles) EXPECT_EQ(modeOf(folder.file(name)), 0600u) << name;
}

}  // namespace
}  // namespace farmserver::testing
