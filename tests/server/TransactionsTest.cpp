// The storage seam's promises, on the suite's database: a read runs beside an open write and sees
// only what was committed; a read cannot write; one player's actions from several server
// processes at once run one after the other, so none is lost; a connection the database dropped
// is replaced.
#include "rig/ScratchDatabase.h"
#include "server/Database.h"
#include "server/FormFields.h"
#include "server/PostgresConnection.h"
#include "server/SessionStore.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

std::int64_t coinsOf(Database& database, std::int64_t playerId) {
    return database.readTransaction([&](Transaction& tx) {
        Statement query = tx.prepare("SELECT coins FROM accounts WHERE id = ?1");
        query.bind(1, playerId).step();
        return query.integer(0);
    });
}

TEST(Transactions, AReadRunsBesideAnOpenWriteAndSeesOnlyWhatWasCommitted) {
    ScratchDatabase scratch;
    Database database(scratch.location());
    std::promise<void> written;
    std::promise<void> readDone;
    std::thread writer([&] {
        database.transaction([&](Transaction& tx) {
            tx.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES ('open', 1)").run();
            written.set_value();
            readDone.get_future().wait();
        });
    });
    written.get_future().wait();
    // With one connection for everything this read would wait for the writer, which waits for it.
    auto read = std::async(std::launch::async, [&] {
        return database.readTransaction(
            [](Transaction& tx) { return tx.prepare("SELECT COUNT(*) FROM registration_tokens").step(); });
    });
    const bool answered = read.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    readDone.set_value();
    writer.join();
    ASSERT_TRUE(answered) << "the read waited for the open write";
    const std::int64_t seen = database.readTransaction([](Transaction& tx) {
        Statement count = tx.prepare("SELECT COUNT(*) FROM registration_tokens");
        count.step();
        return count.integer(0);
    });
    EXPECT_EQ(seen, 1) << "committed now";
}

TEST(Transactions, AReadCannotWrite) {
    ScratchDatabase scratch;
    Database database(scratch.location());
    const auto write = [](Transaction& tx) {
        tx.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES ('sneaky', 1)").run();
    };
    EXPECT_THROW(database.readTransaction(write), DatabaseError);
    const bool stored = database.readTransaction(
        [](Transaction& tx) { return tx.prepare("SELECT 1 FROM registration_tokens").step(); });
    EXPECT_FALSE(stored);
}

// Each server process has its own Database; a player's two actions at once read the balance, then
// write what they read plus one. Were they to interleave, one addition would be lost.
TEST(Transactions, OnePlayersActionsFromSeveralProcessesRunOneAfterTheOther) {
    ScratchDatabase scratch;
    TestPlayer player;
    {
        TestServer server(scratch.location());
        player = server.quickRegister();
    }
    const FormFields session = FormFields::parse(TestServer::sessionFields(player));
    constexpr int kProcesses = 3;
    constexpr int kActionsEach = 20;
    std::vector<std::unique_ptr<Database>> processes;
    for (int i = 0; i < kProcesses; ++i) processes.push_back(std::make_unique<Database>(scratch.location(), 2));
    const std::int64_t before = coinsOf(*processes[0], player.id);

    std::vector<std::thread> threads;
    for (auto& database : processes) {
        threads.emplace_back([&, &database = *database] {
            for (int action = 0; action < kActionsEach; ++action) {
                database.transaction([&](Transaction& tx) {
                    SessionStore(tx).requirePlayer(session, TestServer::kStartTime);
                    Statement read = tx.prepare("SELECT coins FROM accounts WHERE id = ?1");
                    read.bind(1, player.id).step();
                    const std::int64_t coins = read.integer(0);
                    tx.prepare("UPDATE accounts SET coins = ?2 WHERE id = ?1").bind(1, player.id).bind(2, coins + 1).run();
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(coinsOf(*processes[0], player.id), before + kProcesses * kActionsEach);
}

TEST(Transactions, AConnectionThePostgresServerDroppedIsReplaced) {
    ScratchDatabase scratch;
    if (scratch.kind() != DatabaseKind::Postgres) GTEST_SKIP() << "an SQLite connection is a file";
    Database database(scratch.location(), 1);
    const std::int64_t backend = database.readTransaction([](Transaction& tx) {
        Statement pid = tx.prepare("SELECT pg_backend_pid()");
        pid.step();
        return pid.integer(0);
    });
    PostgresConnection(ScratchDatabase::scratchServer())
        .execute("SELECT pg_terminate_backend(" + std::to_string(backend) + ")");
    EXPECT_TRUE(database.healthy());
    database.transaction([](Transaction& tx) {
        tx.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES ('after', 1)").run();
    });
    EXPECT_EQ(coinsOf(database, 424242), 0) << "a row that is not there reads as 0, as in SQLite";
}

}  // namespace
}  // namespace farmserver::testing
