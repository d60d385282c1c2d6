// A real GameServer on a free loopback port for the tests, with a clock the test moves, the log
// captured, a fast password hash and a phone-code sender that records what it would send.
// Requests go through cpp-httplib's client.
#pragma once

#include "rig/ScratchDatabase.h"
#include "server/GameServer.h"

#include <httplib.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace farmserver::testing {

struct TestPlayer {
    std::int64_t id = 0;
    std::string sessKey;
    std::string username;
    std::string password;  // what the client stores and auto-login sends
};

class TestServer {
public:
    static constexpr const char* kAccessKey = "QWZKPLVBNXJYTCD";
    static constexpr std::int64_t kStartTime = 1'700'000'000;  // 2023-11-14, a Tuesday

    // ":memory:" is a fresh database of the suite's kind: SQLite in memory, or a scratch PostgreSQL
    // schema of the server's own.
    explicit TestServer(std::string databasePath = ":memory:", std::function<void(ServerConfig&)> adjust = {});
    ~TestServer();

    int port() const { return server_->port(); }
    std::int64_t now() const { return now_.load(); }
    void advance(std::int64_t seconds) { now_ += seconds; }

    // POSTs a body to an API path and parses the JSON reply; the test fails on a transport
    // error or a status other than 200.
    rapidjson::Document api(const std::string& path, const std::string& body);
    // Sends the same request `count` times at once, each on its own connection, all released
    // together; the replies in no particular order.
    std::vector<rapidjson::Document> apiInParallel(const std::string& path, const std::string& body, int count);
    // The same from another loopback address (127.0.0.2, ...), as another host would send it.
    rapidjson::Document apiFrom(const std::string& source, const std::string& path, const std::string& body);
    // The raw exchange at an absolute path.
    httplib::Result send(const std::string& method, const std::string& absolutePath, const std::string& body,
                         const std::string& contentType = "application/x-www-form-urlencoded");

    // A new player through the quick registration (token, then account).
    TestPlayer quickRegister();
    // "user_id=<id>&sess_key=<key>", what the client appends to a body that lacks them.
    static std::string sessionFields(const TestPlayer& player);

    std::vector<std::string> logLines() const;
    std::vector<std::string> sentCodes() const;

private:
    std::atomic<std::int64_t> now_{kStartTime};
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
    std::vector<std::string> sentCodes_;
    std::unique_ptr<ScratchDatabase> scratch_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace farmserver::testing
