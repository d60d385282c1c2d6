// What a player did survives a restart of the server on the same database file; the schema is
// versioned, and a database or data file the server cannot use stops it at start with a log line.
#include "server/Database.h"
#include "server/SchemaMigrations.h"
#include "server/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

std::string dataOf(TestServer& server, const std::string& path, const std::string& body) {
    const auto reply = server.api(path, body);
    if (!reply.HasMember("data")) return "<no data>";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    reply["data"].Accept(writer);
    return buffer.GetString();
}

TEST(Persistence, APlayersStateSurvivesARestart) {
    ScratchFolder folder;
    const std::string databaseFile = folder.file("farm.db");
    TestPlayer player;
    std::string plotsBefore, stockBefore, messagesBefore;
    {
        TestServer server(databaseFile);
        player = server.quickRegister();
        server.api("User/addUserNickname", "uid=" + std::to_string(player.id) + "&nickname=Persistent&" + kKey + "&" +
                                               TestServer::sessionFields(player));
        const std::string session = TestServer::sessionFields(player) + "&" + kKey;
        plotsBefore = dataOf(server, "seed/getSeedList_s", session);
        stockBefore = dataOf(server, "Crops/getwarehouseList_s", "type=5&" + session);
        messagesBefore = dataOf(server, "Message/get_exchange_message_s", "is_deleted=false&" + session);
    }
    TestServer restarted(databaseFile);
    const auto login =
        restarted.api("User/login", "username=" + player.username + "&password=" + player.password + "&" + kKey);
    ASSERT_EQ(login["code"].GetInt(), 0);
    EXPECT_STREQ(login["data"]["user"]["nickname"].GetString(), "Persistent");
    EXPECT_EQ(std::string(login["data"]["user"]["id"].GetString()), std::to_string(player.id));
    player.sessKey = login["data"]["sess_key"].GetString();
    const std::string session = TestServer::sessionFields(player) + "&" + kKey;
    EXPECT_EQ(dataOf(restarted, "seed/getSeedList_s", session), plotsBefore);
    EXPECT_EQ(dataOf(restarted, "Crops/getwarehouseList_s", "type=5&" + session), stockBefore);
    EXPECT_EQ(dataOf(restarted, "Message/get_exchange_message_s", "is_deleted=false&" + session), messagesBefore);
}

TEST(Persistence, ANewDatabaseIsAtTheCurrentSchemaVersionAndReopensUnchanged) {
    ScratchFolder folder;
    {
        Database database(folder.file("farm.db"));
        EXPECT_EQ(database.schemaVersion(), SchemaMigrations::currentVersion());
        const std::string journal = database.transaction([](Transaction& tx) {
            Statement mode = tx.prepare("PRAGMA journal_mode");
            return mode.step() ? mode.text(0) : std::string();
        });
        EXPECT_EQ(journal, "wal");
        database.transaction([](Transaction& tx) {
            tx.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES ('kept', 1)").run();
        });
    }
    Database reopened(folder.file("farm.db"));
    EXPECT_EQ(reopened.schemaVersion(), SchemaMigrations::currentVersion());
    const bool kept = reopened.transaction([](Transaction& tx) {
        return tx.prepare("SELECT 1 FROM registration_tokens WHERE token_digest = 'kept'").step();
    });
    EXPECT_TRUE(kept);
}

TEST(Persistence, TheServerRefusesADatabaseFromANewerRelease) {
    ScratchFolder folder;
    {
        Database database(folder.file("farm.db"));
        database.transaction([](Transaction& tx) { tx.execute("PRAGMA user_version = 999"); });
    }
    std::vector<std::string> log;
    ServerConfig config;
    config.databasePath = folder.file("farm.db");
    config.log = [&log](std::string_view line) { log.emplace_back(line); };
    GameServer server(config);
    EXPECT_FALSE(server.start());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("newer"), std::string::npos) << log.back();
}

TEST(Persistence, TheServerRefusesABrokenDataFileAndNamesIt) {
    ScratchFolder folder;
    std::ofstream(folder.file("game.json")) << "{\"version\": ";
    std::vector<std::string> log;
    ServerConfig config;
    config.databasePath = ":memory:";
    config.dataFilePath = folder.file("game.json");
    config.log = [&log](std::string_view line) { log.emplace_back(line); };
    GameServer server(config);
    EXPECT_FALSE(server.start());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find(folder.file("game.json")), std::string::npos) << log.back();
}

TEST(Persistence, AFailedActionLeavesNothingHalfDone) {
    ScratchFolder folder;
    TestServer server(folder.file("farm.db"));
    const TestPlayer player = server.quickRegister();
    // Break the table the action writes last, then try the action: the earlier write must be undone.
    {
        Database database(folder.file("farm.db"));
        database.transaction([](Transaction& tx) {
            tx.execute(
                "CREATE TRIGGER refuse_progress BEFORE INSERT ON task_progress "
                "WHEN NEW.task_id = 21 BEGIN SELECT RAISE(ABORT, 'broken'); END");
        });
    }
    const std::string session = TestServer::sessionFields(player) + "&" + kKey;
    const auto reply = server.api("task/auto_start_task_s", session);
    EXPECT_EQ(reply["code"].GetInt(), 9);
    EXPECT_STREQ(reply["message"].GetString(), "伺服器忙碌中，請稍後再試");
    Database database(folder.file("farm.db"));
    const std::int64_t rows = database.transaction([&](Transaction& tx) {
        Statement count = tx.prepare("SELECT COUNT(*) FROM task_progress WHERE account_id = ?1");
        count.bind(1, player.id).step();
        return count.integer(0);
    });
    EXPECT_EQ(rows, 0) << "the main task row written before the failure was rolled back";
    const auto lines = server.logLines();
    EXPECT_NE(lines.back().find("fault: "), std::string::npos);
}

}  // namespace
}  // namespace farmserver::testing
