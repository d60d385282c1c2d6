// Command-line options of `farm`. Every option also has a default (the build's or the data folder's
// settings), so `farm` with no option starts the game with its embedded server.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    std::string apiBaseUrl;       // empty: start the embedded server
    std::string resourceBaseUrl;  // empty: the default of the settings
    std::string archiveUrl;       // empty: the default of the settings
    std::string dataDir;          // settings, credentials, writable folder, embedded database
    std::string assetsDir;        // the app's data folder
    std::string serverDataFile;   // the embedded server's game data file (empty: the one it ships with)
    bool headless = false;
    bool readStdin = false;
    std::string scriptFile;
    std::string screenshotDir;    // headless without a script: where the tour's screenshots go
    bool demo = false;            // the engine's demo scene instead of the game
    bool help = false;

    // Nothing (and `error` set) when the arguments are not understood.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

}  // namespace host
