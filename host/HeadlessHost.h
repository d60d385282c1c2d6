// The host without a window: offscreen rendering, virtual time at 60 frames a second, and the script
// driver reading a script file or standard input (or running the short tour that saves screenshots).
#pragma once

#include <memory>
#include <string>

#include "engine/core/AppHooks.h"
#include "host/HostRuntime.h"
#include "host/ScriptDriver.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class HeadlessHost {
public:
    HeadlessHost(HostRuntime& runtime, engine::AppHooks& app);
    ~HeadlessHost();

    // Runs to the end of the script (or input, or tour); the process exit status.
    int run();

private:
    void runFrames(int count);
    bool screenshot(const std::string& path, std::string& error);
    int runTour(ScriptDriver& driver) const;

    HostRuntime& runtime_;
    engine::AppHooks& app_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

}  // namespace host
