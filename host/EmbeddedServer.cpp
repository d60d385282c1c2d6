// Embedded server: its request log goes to <data-dir>/server.log (0600, as the database), not to
// the player's console.
#include "host/EmbeddedServer.h"

#include <iostream>

#include "engine/core/DeviceClock.h"
#include "game/net/GameConfig.h"
#include "server/GameServer.h"

namespace host {

EmbeddedServer::EmbeddedServer(const std::string& dataDir, const std::string& accessKey,
                               const std::string& gameDataFile) {
    farmserver::ServerConfig config;
    config.host = "127.0.0.1";
    // Port 0 lets the system pick a free port. The number is known only once the server listens,
    // so applyTo asks the server for it.
    config.port = 0;
    config.databasePath = dataDir + "/server.sqlite";
    config.dataFilePath = gameDataFile;
    config.accessKey = accessKey;
    config.listener.workerThreads = 16;
    // The server calls this whenever it needs the time, so moving the game's device clock moves
    // the server's time with it.
    config.clock = [] { return engine::DeviceClock::now(); };
    config.logFilePath = dataDir + "/server.log";
    server_ = std::make_unique<farmserver::GameServer>(config);
}

// The destructor stops the server even if the owner has already called stop, so a second stop must
// do no harm.
EmbeddedServer::~EmbeddedServer() { stop(); }

void EmbeddedServer::stop() { server_->stop(); }

bool EmbeddedServer::start() {
    if (server_->start()) return true;
    std::cerr << "farm: the embedded game server did not start (see server.log in the data folder)\n";
    return false;
}

// Call this after start has succeeded, because the addresses are built from the port in use. All
// three share one origin, so API calls, resources and the archive come from the same server.
void EmbeddedServer::applyTo(GameConfig& config) const {
    std::string origin = "http://127.0.0.1:" + std::to_string(server_->port());
    config.apiBaseUrl = origin + "/v3/www/index.php/api/";
    config.resourceBaseUrl = origin + "/";
    config.archiveUrl = origin + "/res/exchangeItems.zip";
}

}  // namespace host
