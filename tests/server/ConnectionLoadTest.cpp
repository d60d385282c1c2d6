// The listener under a crowd that holds connections open without finishing requests (idle ones and
// slow ones sending a byte a second, from many loopback addresses): the players are still served,
// the server still stops at once, and one address gets no more than its share. Bounded in time:
// every client gives up after a few seconds.
#include "loopback/LoopbackCrowd.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;
constexpr int kPlayers = 50;
constexpr int kAccounts = 10;  // what one address may register in an hour
const loopback::CrowdShape kCrowd{1000, 64, 60, 2, std::chrono::milliseconds(1000)};

// One player's start: version check, login, the catalogs. True when every reply was a success.
bool playerStarts(int port, const TestPlayer& account) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(5, 0);
    const auto succeeds = [&client](const std::string& path, const std::string& body) {
        const auto result =
            client.Post(("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
        return result && result->status == 200 && result->body.rfind("{\"code\":0,", 0) == 0;
    };
    bool ok = succeeds("Status/getServerVersion", kKey) &&
              succeeds("User/login", "username=" + account.username + "&password=" + account.password + "&" + kKey);
    for (const char* kind : {"1", "5", "2", "4"}) {
        ok = ok && succeeds("Crops/get_item_list", std::string("item_type=") + kind + "&" + kKey);
    }
    return ok;
}

class ConnectionLoad : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kAccounts; ++i) accounts.push_back(server->quickRegister());
    }

    std::unique_ptr<TestServer> server = std::make_unique<TestServer>();
    std::vector<TestPlayer> accounts;
};

TEST_F(ConnectionLoad, PlayersAreServedWhileACrowdHoldsIdleAndSlowConnections) {
    loopback::LoopbackCrowd crowd(server->port(), kCrowd);
    ASSERT_EQ(crowd.openedAtStart(), kCrowd.idle + kCrowd.slow);

    std::atomic<int> served{0};
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back([&, i] {
            if (playerStarts(server->port(), accounts[i % kAccounts])) ++served;
        });
    }
    for (std::thread& player : players) player.join();
    EXPECT_EQ(served.load(), kPlayers);
}

TEST_F(ConnectionLoad, TheServerStopsAtOnceWhileTheCrowdStaysConnected) {
    auto crowd = std::make_unique<loopback::LoopbackCrowd>(server->port(), kCrowd);
    ASSERT_EQ(crowd->openedAtStart(), kCrowd.idle + kCrowd.slow);
    auto stopped = std::async(std::launch::async, [this] { server.reset(); });
    const bool prompt = stopped.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    crowd.reset();  // a server that waits for its connections stops now
    stopped.wait();
    EXPECT_TRUE(prompt) << "stopping waited for the crowd";
}

TEST_F(ConnectionLoad, OneAddressGetsNoMoreThanItsShareOfConnections) {
    std::vector<loopback::LoopbackSocket> held;
    for (int i = 0; i < 64; ++i) held.emplace_back(server->port(), "127.0.0.50");
    const std::string request = "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\nHost: x\r\n"
                                "Connection: close\r\nContent-Length: 19\r\n\r\n" + kKey;
    EXPECT_EQ(loopback::LoopbackSocket::statusOf(loopback::LoopbackSocket::exchange(server->port(), request, "127.0.0.50")),
              503);
    EXPECT_EQ(loopback::LoopbackSocket::statusOf(loopback::LoopbackSocket::exchange(server->port(), request, "127.0.0.51")),
              200);
}

TEST(ConnectionTimeouts, IdleStalledAndTricklingConnectionsAreClosed) {
    TestServer server(":memory:", [](ServerConfig& config) {
        config.listener.idleTimeout = std::chrono::milliseconds(300);
        config.listener.readTimeout = std::chrono::milliseconds(300);
        config.listener.requestTimeout = std::chrono::milliseconds(800);
    });
    struct Case {
        const char* what;
        std::string firstBytes;
        bool trickles;  // then a byte every 100 ms, each in time for the read time-out
    };
    const std::vector<Case> cases = {
        {"idle, no request begun", "", false},
        {"stalled in the header", "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\n", false},
        {"trickling a header", "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\nX-A: ", true},
        {"trickling a body", "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\nContent-Length: 999\r\n\r\n",
         true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        loopback::LoopbackSocket socket(server.port());
        ASSERT_TRUE(socket.send(row.firstBytes));
        bool closed = false;
        for (int step = 0; step < 30 && !closed; ++step) {
            if (row.trickles) socket.send("a");
            closed = socket.closedWithin(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(closed);
    }
}

}  // namespace
}  // namespace farmserver::testing
