// `farm`: parses the options, prepares the player's data folder and the HTTP client, then runs the
// game in a window or headless. Without a display it runs headless and says where its screenshots went.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "host/DemoApp.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostRuntime.h"
#include "host/WindowHost.h"

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<host::HostOptions> options = host::HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "farm: " << error << "\n" << host::HostOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << host::HostOptions::usage();
        return 0;
    }
    if (!options->headless && !hasDisplay()) options->headless = true;

    host::HostRuntime runtime(*options);
    host::DemoApp app;
    if (options->headless) return host::HeadlessHost(runtime, app).run();
    return host::WindowHost(runtime, app).run();
}
