// Fifty players logging in and running the loader's reads at the same time, each on its own
// connection: every request is answered, and every player sees only their own data. Bounded in
// requests; the speed figures are the benchmark's business.
#include "rig/PlayerClient.h"
#include "rig/ScratchDatabase.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace farmserver::testing {
namespace {

constexpr int kPlayers = 50;
constexpr int kRounds = 2;

TEST(ConcurrentPlayers, FiftyPlayersLoadingAtOnceEachGetTheirOwnData) {
    // A file, so that SQLite reads on its reader connections as when deployed. All fifty register
    // from this one address.
    ScratchDatabase scratch;
    TestServer server(scratch.location(),
                      [](ServerConfig& config) { config.attempts.quickRegistrationsPerAddress = kPlayers; });
    std::vector<std::unique_ptr<PlayerClient>> players;
    for (int i = 0; i < kPlayers; ++i) {
        const TestPlayer player = server.quickRegister();
        players.push_back(std::make_unique<PlayerClient>(
            server.port(), PlayerClient::Account{player.id, player.username, player.password, player.sessKey}));
    }

    std::vector<std::vector<std::string>> plotsSeen(kPlayers);
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            PlayerClient& player = *players[i];
            for (int round = 0; round < kRounds; ++round) {
                player.login();
                const PlayerClient::Loaded loaded = player.loaderReads();
                EXPECT_EQ(loaded.refreshedId, player.account().id) << "the refresh answered another player";
                if (round > 0) {
                    EXPECT_EQ(loaded.plotIds, plotsSeen[i]) << "plots changed between logins";
                }
                plotsSeen[i] = loaded.plotIds;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::set<std::string> allPlots;
    for (int i = 0; i < kPlayers; ++i) {
        EXPECT_EQ(players[i]->failures(), 0) << players[i]->firstFailure();
        EXPECT_EQ(plotsSeen[i].size(), 15u);
        allPlots.insert(plotsSeen[i].begin(), plotsSeen[i].end());
    }
    EXPECT_EQ(allPlots.size(), static_cast<std::size_t>(15 * kPlayers)) << "no plot is shared between players";
}

}  // namespace
}  // namespace farmserver::testing
