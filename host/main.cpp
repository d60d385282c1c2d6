// `farm`: parses the options, prepares the player's data folder, the HTTP client and (without --api)
// the embedded game server, then runs the game in a window or headless. Without a display and without
// a script it runs the headless tour and says where its screenshots went.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "game/app/AppDelegate.h"
#include "game/net/GameConfig.h"
#include "host/DemoApp.h"
#include "host/HeadlessHost.h"
#include "host/HeadlessTour.h"
#include "host/HostOptions.h"
#include "host/HostRuntime.h"
#include "host/WindowHost.h"
#ifdef FARM_EMBEDDED_SERVER
#include "host/EmbeddedServer.h"
#endif

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The running scene leaves the stage before main returns: its panels let go of the notification
// centre and the other singletons while those still exist, not during the exit's static teardown.
int runHost(host::HostRuntime& runtime, engine::AppHooks& app) {
    const int status = runtime.options().headless ? host::HeadlessHost(runtime, app).run()
                                                  : host::WindowHost(runtime, app).run();
    engine::Director::getInstance()->reset();
    return status;
}

// Headless without a script the tour runs: a new player in a scratch folder on the embedded server,
// whatever the options name, so that it never registers on another server or plays the player's farm.
bool startTour(host::HostOptions& options) {
    std::optional<std::string> scratch = host::HeadlessTour::makeScratchFolder();
    if (!scratch) {
        std::cerr << "farm: cannot make a scratch folder for the tour\n";
        return false;
    }
    options.dataDir = *scratch;
    options.apiBaseUrl.clear();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<host::HostOptions> parsed = host::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "farm: " << error << "\n" << host::HostOptions::usage();
        return 2;
    }
    host::HostOptions& options = *parsed;
    if (options.help) {
        std::cout << host::HostOptions::usage();
        return 0;
    }
    if (!options.headless && !hasDisplay()) options.headless = true;
    // Virtual time runs faster than sound can: a headless run opens no sound device (unless the
    // environment names one), which also keeps the sound library's complaints off the terminal.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options.headless && options.scriptFile.empty() && !options.readStdin && !startTour(options)) return 1;
    host::HostRuntime runtime(options);

    if (options.demo) {
        host::DemoApp demo;
        return runHost(runtime, demo);
    }

    GameConfig::getInstance().loadFromSettings();
#ifdef FARM_EMBEDDED_SERVER
    std::unique_ptr<host::EmbeddedServer> server;
    if (options.apiBaseUrl.empty()) {
        server = std::make_unique<host::EmbeddedServer>(options.dataDir, GameConfig::getInstance().accessKey,
                                                         options.serverDataFile);
        if (!server->start()) return 1;
        runtime.setServerStopper([&server] { server->stop(); });
    }
#else
    if (options.apiBaseUrl.empty()) {
        std::cerr << "farm: built without the embedded server; give the server with --api URL\n";
        return 2;
    }
#endif
    AppDelegate app([&](GameConfig& config) {
#ifdef FARM_EMBEDDED_SERVER
        if (server) server->applyTo(config);
#endif
        if (!options.apiBaseUrl.empty()) config.apiBaseUrl = options.apiBaseUrl;
        if (!options.resourceBaseUrl.empty()) config.resourceBaseUrl = options.resourceBaseUrl;
        if (!options.archiveUrl.empty()) config.archiveUrl = options.archiveUrl;
    });
    return runHost(runtime, app);
}
