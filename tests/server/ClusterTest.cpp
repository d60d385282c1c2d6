// Three server processes on one PostgreSQL database behind HAProxy, as deployed: fifty players play
// through the proxy, each from an address of their own, which is what the processes' limits count;
// one sale, harvest or claim sent to every process at the same moment counts once; a process
// killed mid-load loses no action it acknowledged, and the others go on serving.
#include "rig/PlayerClient.h"
#include "rig/ScratchDatabase.h"
#include "rig/ServerCluster.h"
#include "server/AttemptLimits.h"
#include "server/Database.h"
#include "server/GameCatalogLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

namespace farmserver::testing {
namespace {

// Each test starts its own scratch database and a cluster of server processes on it, then drives
// them in one of two ways. A PlayerClient on the proxy port plays as a user would, while
// sendToEveryProcessAtOnce goes straight to each process's port, so that the same request meets
// itself in all of them. Results are judged by the reply codes, where 0 is success and 7 a
// refusal, and by what the shared database holds afterwards, read over a separate connection or
// through the proxy.
constexpr int kServers = 3;
constexpr int kPlayers = 50;
const std::string kKey = std::string("pky=") + PlayerClient::kAccessKey;

// The loopback address player `index` of a group connects from, as their own host would.
std::string addressOf(int group, int index) { return "127.0." + std::to_string(group) + "." + std::to_string(index + 1); }
constexpr int kPlayersGroup = 1;

class ClusterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves both pointers null and the test body unrun; TearDown still runs,
        // and resetting null pointers does nothing.
        if (ScratchDatabase::suiteKind() != DatabaseKind::Postgres) {
            GTEST_SKIP() << "several processes share a PostgreSQL database";
        }
        scratch = std::make_unique<ScratchDatabase>();
        cluster = std::make_unique<ServerCluster>(kServers, scratch->location(),
                                                  std::vector<std::string>{"--password-iterations", "1000"});
        // A fatal failure in SetUp keeps the test body from running, so the tests may take a
        // started cluster for granted.
        ASSERT_TRUE(cluster->started());
    }
    void TearDown() override {
        // The processes work on the scratch database, so they go before it does.
        cluster.reset();
        scratch.reset();
    }

    // Registers the players in index order, so that players[i] has the address
    // addressOf(kPlayersGroup, i). A failed registration is reported but its client stays in the
    // list, which keeps the indexes aligned. EXPECT is needed because ASSERT works only in
    // functions that return void.
    std::vector<std::unique_ptr<PlayerClient>> registerPlayers() {
        std::vector<std::unique_ptr<PlayerClient>> players;
        for (int i = 0; i < kPlayers; ++i) {
            players.push_back(std::make_unique<PlayerClient>(cluster->proxyPort(), PlayerClient::Account{},
                                                             addressOf(kPlayersGroup, i)));
            EXPECT_TRUE(players.back()->quickRegister()) << players.back()->firstFailure();
        }
        return players;
    }

    std::unique_ptr<ScratchDatabase> scratch;
    std::unique_ptr<ServerCluster> cluster;
};

// Sends `path` with `body` to every process directly, all released at once; returns the codes.
std::vector<int> sendToEveryProcessAtOnce(const ServerCluster& cluster, const std::string& path,
                                          const std::string& body) {
    // A process that gives no reply keeps -1, which the callers count neither as a success nor as
    // a refusal.
    std::vector<int> codes(cluster.servers().size(), -1);
    // The latch expects one arrival per sender. Each thread builds its client first and then
    // waits, so the posts start together however long the threads took to start.
    std::latch start(static_cast<std::ptrdiff_t>(codes.size()));
    std::vector<std::thread> senders;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // only its own element of codes, so no lock is needed, and the joins below keep the
        // captured references valid.
        senders.emplace_back([&, i] {
            PlayerClient client(cluster.servers()[i].port);
            start.arrive_and_wait();
            const auto reply = client.post(path, body);
            if (reply) codes[i] = (*reply)["code"].GetInt();
        });
    }
    for (std::thread& sender : senders) sender.join();
    return codes;
}

TEST_F(ClusterTest, RegistrationsThroughTheProxyCountByThePlayersOwnAddress) {
    // SetUp passes the processes no limit of their own, so the default here is the one they apply.
    const int limit = AttemptLimits{}.quickRegistrationsPerAddress;
    PlayerClient eager(cluster->proxyPort(), {}, addressOf(2, 0));
    for (int i = 0; i < limit; ++i) EXPECT_TRUE(eager.quickRegister()) << i << ": " << eager.firstFailure();
    const auto refused = eager.post("user/requestRegisterToken", kKey);
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["code"].GetInt(), 7);
    EXPECT_STREQ((*refused)["message"].GetString(), "快速註冊次數過多，請 60 分鐘後再試");

    PlayerClient neighbour(cluster->proxyPort(), {}, addressOf(2, 1));
    EXPECT_TRUE(neighbour.quickRegister()) << "the proxy's address was counted: " << neighbour.firstFailure();
}

TEST_F(ClusterTest, ATokenRedeemedAtEveryProcessAtOnceMakesOneAccount) {
    PlayerClient client(cluster->proxyPort());
    // All ten tokens are requested by one client from one address, so the hourly registration
    // limit must allow at least ten.
    for (int round = 0; round < 10; ++round) {
        const auto token = client.call("user/requestRegisterToken", kKey);
        ASSERT_TRUE(token.HasMember("data")) << client.firstFailure();
        const auto codes =
            sendToEveryProcessAtOnce(*cluster, "user/flashregister", kKey + "&token=" + token["data"]["token"].GetString());
        // With three processes a good round is one 0 and two 7s, in any order. The two counts add
        // up to every process, so a missing reply fails the round as well.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1) << "round " << round;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 7), kServers - 1) << "round " << round;
    }
}

// What the database holds for one player: a coin balance or a warehouse quantity.
std::int64_t valueOf(const std::string& location, const std::string& sql, std::int64_t playerId) {
    // Opens a connection of its own for each call, so it sees what the servers have committed and
    // not what they answered. The query must take the player's id as ?1 and give the value in its
    // first column.
    return farmserver::Database(location).readTransaction([&](Transaction& tx) {
        Statement query = tx.prepare(sql);
        query.bind(1, playerId).step();
        return query.integer(0);
    });
}

TEST_F(ClusterTest, AStackSoldAndACropHarvestedAtEveryProcessAtOnceCountOnce) {
    PlayerClient player(cluster->proxyPort());
    ASSERT_TRUE(player.quickRegister()) << player.firstFailure();
    const std::int64_t id = player.account().id;
    const std::string coinsSql = "SELECT coins FROM accounts WHERE id = ?1";
    const std::string carrotsSql = "SELECT quantity FROM warehouse WHERE account_id = ?1 AND kind = 2 AND item_id = 1";
    const int carrotPrice = GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE).item(2, 1)->sellPrice;
    farmserver::Database(scratch->location()).transaction([&](Transaction& tx) {
        tx.prepare("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 2, 1, 5)").bind(1, id).run();
    });

    const std::int64_t coinsBefore = valueOf(scratch->location(), coinsSql, id);
    // The sale asks for all five carrots in the warehouse, so the first one to succeed leaves
    // nothing for the others. A double payment would show as ten times the price instead of five.
    const std::string sale = "user_id=" + std::to_string(id) + "&type=2&cid=1&cNumber=5&sess_key=" +
                             player.account().sessKey + "&" + kKey;
    const auto saleCodes = sendToEveryProcessAtOnce(*cluster, "Crops/sellCrops_s", sale);
    EXPECT_EQ(std::count(saleCodes.begin(), saleCodes.end(), 0), 1);
    EXPECT_EQ(valueOf(scratch->location(), coinsSql, id), coinsBefore + 5 * carrotPrice) << "paid once";
    EXPECT_EQ(valueOf(scratch->location(), carrotsSql, id), 0);

    const PlayerClient::Loaded farm = player.loaderReads();
    const auto crop = player.plant(farm.plotIds.front(), 1, 1);
    ASSERT_TRUE(crop) << player.firstFailure();
    // Setting the ripening time back to the planting time makes the crop ripe at once, without
    // waiting. The update has no WHERE because the scratch database serves this test alone.
    farmserver::Database(scratch->location()).transaction([](Transaction& tx) {
        tx.execute("UPDATE plantings SET mature_at = planted_at");
    });
    const auto harvestCodes = sendToEveryProcessAtOnce(
        *cluster, "Plant/harvestCrops",
        "pid=" + *crop + "&" + kKey + "&user_id=" + std::to_string(id) + "&sess_key=" + player.account().sessKey);
    EXPECT_EQ(std::count(harvestCodes.begin(), harvestCodes.end(), 0), 1);
    // The sale left this quantity at 0, so what is here now came from the harvest alone. The check
    // for more than zero keeps the equality from passing on a catalog whose harvest is empty.
    const std::int64_t harvested = valueOf(scratch->location(), carrotsSql, id);
    EXPECT_GT(harvested, 0);
    EXPECT_EQ(harvested, GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE).seed(1)->harvestQuantity)
        << "harvested once";
}

TEST_F(ClusterTest, FiftyPlayersPlayThroughTheProxyAndAKilledProcessLosesNothingAcknowledged) {
    std::vector<std::unique_ptr<PlayerClient>> players = registerPlayers();
    constexpr int kRounds = 6;
    // Each round a player changes their nickname and registers a friend from their own address,
    // seven registrations an address in all, within the shipped limit; then reads their record.
    struct Outcome {
        std::string acknowledgedNickname;
        std::vector<std::string> attemptedSince;  // sent after it, answer unknown
        std::vector<PlayerClient::Account> friends;
    };
    // Sized before the threads start, so each thread works on its own element without a lock and
    // no element moves.
    std::vector<Outcome> outcomes(kPlayers);
    // Counts finished rounds of all players, whether or not their calls succeeded. The kill waits
    // for 150 of the 300.
    std::atomic<int> roundsDone{0};
    std::mutex mutex;
    std::condition_variable halfway;

    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            PlayerClient& player = *players[i];
            Outcome& outcome = outcomes[i];
            const PlayerClient::Loaded loaded = player.loaderReads();
            EXPECT_EQ(loaded.refreshedId, player.account().id);
            for (int round = 0; round < kRounds; ++round) {
                const std::string nickname = std::to_string(i) + "r" + std::to_string(round);
                // Noted before it is sent, because a process may store the nickname and die before
                // it answers.
                outcome.attemptedSince.push_back(nickname);
                if (player.changeNickname(nickname)) {
                    outcome.acknowledgedNickname = nickname;
                    outcome.attemptedSince.clear();
                }
                PlayerClient newcomer(cluster->proxyPort(), {}, addressOf(kPlayersGroup, i));
                // Only an acknowledged registration is held against the servers later; one that
                // went unanswered may or may not exist.
                if (newcomer.quickRegister()) outcome.friends.push_back(newcomer.account());
                if (++roundsDone == kPlayers * kRounds / 2) halfway.notify_one();
            }
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        halfway.wait(lock, [&] { return roundsDone.load() >= kPlayers * kRounds / 2; });
    }
    // Requests the killed process had taken go unanswered; what it had acknowledged must last.
    cluster->kill(0);
    // The outcomes are complete and may be read without a lock only after these joins.
    for (std::thread& thread : threads) thread.join();

    for (int i = 0; i < kPlayers; ++i) {
        PlayerClient& player = *players[i];
        const Outcome& outcome = outcomes[i];
        ASSERT_TRUE(player.login()) << player.firstFailure();
        const auto record = player.call("User/view_s", player.sessionFields());
        ASSERT_TRUE(record.HasMember("data")) << player.firstFailure();
        const std::string nickname = record["data"]["userInfo"]["u_nickname"].GetString();
        // If round 2 was acknowledged and rounds 3 and 4 went unanswered, the record may show any
        // of the three nicknames. One from round 1 would mean that an acknowledged change was
        // lost.
        const bool known = nickname == outcome.acknowledgedNickname ||
                           std::count(outcome.attemptedSince.begin(), outcome.attemptedSince.end(), nickname) > 0;
        EXPECT_TRUE(known) << "player " << i << " shows " << nickname << ", last acknowledged "
                           << outcome.acknowledgedNickname;
        for (const PlayerClient::Account& account : outcome.friends) {
            PlayerClient friendClient(cluster->proxyPort(), account);
            EXPECT_TRUE(friendClient.login()) << "an acknowledged registration was lost: " << account.username;
        }
    }
    // The processes that live serve everyone a whole loader without a failure.
    for (const auto& player : players) {
        // A new client starts its own failure count, since the player's earlier client may have
        // counted failures from the moment of the kill. It takes over the account as the login
        // above left it.
        PlayerClient again(cluster->proxyPort(), player->account());
        again.loaderReads();
        EXPECT_EQ(again.failures(), 0) << again.firstFailure();
    }
}

}  // namespace
}  // namespace farmserver::testing
