// The embedding API of the reference game server: `farm` starts it in-process on a loopback port,
// the tests and the benchmark start it on a free port; `farm-server` wraps it in a command line.
#pragma once

#include "server/AttemptLimits.h"
#include "server/ListenerLimits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace farmserver {

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 0;              // 0: pick a free port
    // An SQLite file (":memory:" or empty: kept in memory until stop), or a PostgreSQL URI
    // ("postgresql://user@host:port/database") that several server processes can share.
    std::string databasePath;
    // PostgreSQL: connections per process; SQLite file: reader connections beside the writer.
    // 0 picks the default (8 either way; readers are opened as they are needed).
    int databaseConnections = 0;
    std::string dataFilePath;  // the game data file (empty: the one shipped with the server)
    std::string accessKey = "QWZKPLVBNXJYTCD";
    int passwordIterations = 600000;

    std::string picturesDir;  // optional folder of "<company>_<item>.png" and "working.png"
    ListenerLimits listener;  // connections, time-outs, body and header sizes
    AttemptLimits attempts;   // failed logins and quick registrations
    // Peers (load balancers) whose X-Forwarded-For names the client that limits count.
    std::vector<std::string> trustedProxies;
    // Unix seconds; tests and the headless client move it to pass game time.
    std::function<std::int64_t()> clock;
    // One line per request and one per start-up problem: to `log` when set, else appended to
    // `logFilePath` (created 0600) when that is set, else to standard error.
    std::function<void(std::string_view)> log;
    std::string logFilePath;
    // Delivers a phone verification code; without it phone binding is refused as unavailable.
    std::function<bool(const std::string& phone, const std::string& code)> smsSender;
};

class GameServer {
public:
    explicit GameServer(ServerConfig config);
    ~GameServer();  // stops
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool start();  // listens on its own threads; returns once it accepts connections
    int port() const;
    void stop();   // returns once the requests being run are done, however many connections are open

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace farmserver
