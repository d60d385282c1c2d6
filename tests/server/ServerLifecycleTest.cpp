// The embedding API as `farm` and the end-to-end tests use it: start on a free port, serve at
// once, answer the load balancer's health check, stop (also by destruction), and refuse a port
// another server holds.
#include "loopback/LoopbackSocket.h"
#include "rig/ScratchDatabase.h"
#include "server/GameServer.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

namespace farmserver::testing {
namespace {

// Settings for a cheap server: an in-memory database and few password iterations. With a null log
// the lines are dropped. Otherwise the callback keeps the raw pointer, so the vector must outlive
// the server that gets this config.
ServerConfig quietConfig(std::vector<std::string>* log = nullptr) {
    ServerConfig config;
    config.databasePath = ":memory:";
    config.passwordIterations = 1000;
    config.log = [log](std::string_view line) {
        if (log) log->emplace_back(line);
    };
    return config;
}

// A failed connection gives an empty result, which counts as false just like any status other than
// 200. That lets the same probe show that a server has stopped.
bool answers(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2, 0);
    const auto result = client.Post("/v3/www/index.php/api/Status/getServerVersion", "pky=QWZKPLVBNXJYTCD",
                                    "application/x-www-form-urlencoded");
    return result && result->status == 200;
}

TEST(ServerLifecycle, ServesAsSoonAsStartReturnsAndStopsOnRequest) {
    GameServer server(quietConfig());
    EXPECT_EQ(server.port(), 0);
    ASSERT_TRUE(server.start());
    // Kept in a local so that the last check can probe the same port after the server has stopped.
    const int port = server.port();
    ASSERT_GT(port, 0);
    EXPECT_TRUE(answers(port));
    EXPECT_TRUE(server.start()) << "a second start keeps the running server";
    EXPECT_EQ(server.port(), port);
    server.stop();
    server.stop();
    EXPECT_FALSE(answers(port));
}

TEST(ServerLifecycle, CanStartAgainAfterStopping) {
    // Declared before the server, so it is destroyed after it and the database location outlives
    // its user.
    ScratchDatabase scratch;
    ServerConfig config = quietConfig();
    config.databasePath = scratch.location();
    GameServer server(config);
    ASSERT_TRUE(server.start());
    server.stop();
    ASSERT_TRUE(server.start());
    // Asks for the port again, because the second start need not get the same one as the first.
    EXPECT_TRUE(answers(server.port()));
}

TEST(ServerLifecycle, DestroyingTheServerStopsIt) {
    // Lives outside the inner block, so the port is still known once the destructor has run.
    int port = 0;
    {
        GameServer server(quietConfig());
        ASSERT_TRUE(server.start());
        port = server.port();
    }
    EXPECT_FALSE(answers(port));
}

TEST(ServerLifecycle, AnswersTheLoadBalancersHealthCheckWithoutALogLineEachTime) {
    TestServer server;
    for (const char* method : {"GET", "POST"}) {
        const auto health = server.send(method, "/health", "");
        ASSERT_TRUE(health) << method;
        EXPECT_EQ(health->status, 200) << method;
        EXPECT_EQ(health->body, "ok") << method;
    }
    // Runs after both the GET and the POST, so neither may have left a line.
    for (const std::string& line : server.logLines()) EXPECT_EQ(line.find("/health"), std::string::npos) << line;

    // The check passes the listener's limits like any request, and what they refuse is logged.
    const std::string oversized = "POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n";
    // The request announces 100000 bytes but sends no body, so the 413 has to come from the header
    // alone.
    EXPECT_EQ(loopback::LoopbackSocket::statusOf(loopback::LoopbackSocket::exchange(server.port(), oversized)), 413);
    const auto lines = server.logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("/health -> 413") != std::string::npos; }),
              1);
}

TEST(ServerLifecycle, APortInUseIsRefusedNotShared) {
    GameServer first(quietConfig());
    ASSERT_TRUE(first.start());
    // Declared before the second server, whose callback writes into it, so it is destroyed later.
    std::vector<std::string> log;
    ServerConfig config = quietConfig(&log);
    config.port = first.port();
    GameServer second(config);
    EXPECT_FALSE(second.start());
    // Has to hold before back() is called, which is undefined on an empty vector. The last line
    // must then name the contested port.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find(std::to_string(first.port())), std::string::npos) << log.back();
    // The failed start must not have disturbed the server that holds the port.
    EXPECT_TRUE(answers(first.port()));
}

}  // namespace
}  // namespace farmserver::testing
