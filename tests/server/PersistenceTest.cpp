// What a player did survives a restart of the server on the same database; the schema is
// versioned, a player's database from the first release still serves, and a database or data file
// the server cannot use stops it at start with a log line.
#include "rig/ScratchDatabase.h"
#include "rig/ScratchFolder.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/PostgresConnection.h"
#include "server/SchemaMigrations.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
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
    ScratchDatabase scratch;
    const std::string& databaseFile = scratch.location();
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
    ScratchDatabase scratch;
    {
        Database database(scratch.location());
        EXPECT_EQ(database.schemaVersion(), SchemaMigrations::currentVersion());
        if (database.kind() == DatabaseKind::Sqlite) {
            const std::string journal = database.transaction([](Transaction& tx) {
                Statement mode = tx.prepare("PRAGMA journal_mode");
                return mode.step() ? mode.text(0) : std::string();
            });
            EXPECT_EQ(journal, "wal") << "readers need write-ahead logging to read beside the writer";
        }
        database.transaction([](Transaction& tx) {
            tx.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES ('kept', 1)").run();
        });
    }
    Database reopened(scratch.location());
    EXPECT_EQ(reopened.schemaVersion(), SchemaMigrations::currentVersion());
    const bool kept = reopened.transaction([](Transaction& tx) {
        return tx.prepare("SELECT 1 FROM registration_tokens WHERE token_digest = 'kept'").step();
    });
    EXPECT_TRUE(kept);
}

TEST(Persistence, APlayersDatabaseFromTheFirstReleaseStillServesThem) {
    if (ScratchDatabase::suiteKind() != DatabaseKind::Sqlite) GTEST_SKIP() << "a player's own database is SQLite";
    // Written by the first release's server: the account "veteran" (password "harvest", nickname
    // 老農夫) with its tasks started.
    ScratchFolder folder;
    std::filesystem::copy_file(FARM_TEST_DATA_DIR "/server/first-release.db", folder.file("farm.db"));
    TestServer server(folder.file("farm.db"));
    const auto login =
        server.api("User/login", "username=veteran&password=" + crypto::md5Hex("harvest") + "&" + kKey);
    ASSERT_EQ(login["code"].GetInt(), 0);
    EXPECT_STREQ(login["data"]["user"]["nickname"].GetString(), "老農夫");
    const std::string session = "user_id=" + std::string(login["data"]["user"]["id"].GetString()) +
                                "&sess_key=" + login["data"]["sess_key"].GetString() + "&" + kKey;
    EXPECT_EQ(server.api("seed/getSeedList_s", session)["data"].Size(), 15u);
    EXPECT_GT(server.api("task/get_user_task_progress_s", session)["data"].Size(), 0u);
    EXPECT_EQ(Database(folder.file("farm.db")).schemaVersion(), SchemaMigrations::currentVersion());
}

TEST(Persistence, TheServerRefusesADatabaseFromANewerRelease) {
    ScratchDatabase scratch;
    {
        Database database(scratch.location());
        database.transaction([](Transaction& tx) { tx.setSchemaVersion(999); });
    }
    std::vector<std::string> log;
    ServerConfig config;
    config.databasePath = scratch.location();
    config.log = [&log](std::string_view line) { log.emplace_back(line); };
    GameServer server(config);
    EXPECT_FALSE(server.start());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("newer"), std::string::npos) << log.back();
}

TEST(Persistence, AnUnreachablePostgresServerStopsTheStartWithoutShowingThePassword) {
    std::vector<std::string> log;
    ServerConfig config;
    config.databasePath = "postgresql://farm:hunter2secret@127.0.0.1:1/farm?connect_timeout=5";
    config.log = [&log](std::string_view line) { log.emplace_back(line); };
    GameServer server(config);
    EXPECT_FALSE(server.start());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("postgresql://farm:***@127.0.0.1:1/farm"), std::string::npos) << log.back();
    EXPECT_EQ(log.back().find("hunter2secret"), std::string::npos) << log.back();
}

TEST(Persistence, APostgresUriPrintsWithoutItsPassword) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"postgresql://farm:s3cret@db:5432/farm", "postgresql://farm:***@db:5432/farm"},
        {"postgresql://farm:p@ss@db/farm", "postgresql://farm:***@db/farm"},
        {"postgres://db/farm?user=farm&password=s3cret&sslmode=require",
         "postgres://db/farm?user=farm&password=***&sslmode=require"},
        {"postgresql://farm@db/farm", "postgresql://farm@db/farm"},
        {"postgresql://db:5432/farm?options=-csearch_path%3Dx", "postgresql://db:5432/farm?options=-csearch_path%3Dx"},
    };
    for (const auto& [uri, printable] : cases) EXPECT_EQ(PostgresConnection::printableUri(uri), printable) << uri;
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

// A trigger that fails the insert of daily task 21's row, in each database's own language.
void breakDailyTaskRows(Transaction& tx) {
    if (tx.databaseKind() == DatabaseKind::Sqlite) {
        tx.execute(
            "CREATE TRIGGER refuse_progress BEFORE INSERT ON task_progress "
            "WHEN NEW.task_id = 21 BEGIN SELECT RAISE(ABORT, 'broken'); END");
        return;
    }
    tx.execute(
        "CREATE FUNCTION refuse_progress() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN IF NEW.task_id = 21 THEN RAISE EXCEPTION 'broken'; END IF; RETURN NEW; END $$; "
        "CREATE TRIGGER refuse_progress BEFORE INSERT ON task_progress "
        "FOR EACH ROW EXECUTE FUNCTION refuse_progress()");
}

TEST(Persistence, AFailedActionLeavesNothingHalfDone) {
    ScratchDatabase scratch;
    TestServer server(scratch.location());
    const TestPlayer player = server.quickRegister();
    // Break the table the action writes last, then try the action: the earlier write must be undone.
    Database(scratch.location()).transaction(breakDailyTaskRows);
    const std::string session = TestServer::sessionFields(player) + "&" + kKey;
    const auto reply = server.api("task/auto_start_task_s", session);
    EXPECT_EQ(reply["code"].GetInt(), 9);
    EXPECT_STREQ(reply["message"].GetString(), "伺服器忙碌中，請稍後再試");
    Database database(scratch.location());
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
