// The reference game server started inside `farm` when no API address is given: loopback only, a
// free port, its database in the player's data folder, its clock the game's device clock.
#pragma once

#include <memory>
#include <string>

namespace farmserver {
class GameServer;
}

class GameConfig;

namespace host {

class EmbeddedServer {
public:
    EmbeddedServer(const std::string& dataDir, const std::string& accessKey, const std::string& gameDataFile);
    ~EmbeddedServer();

    // False (with a line on standard error) when the server cannot start.
    bool start();
    void stop();
    // Points the game's addresses at this server.
    void applyTo(GameConfig& config) const;

private:
    std::unique_ptr<farmserver::GameServer> server_;
};

}  // namespace host
