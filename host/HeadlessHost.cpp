// Headless run loop. Before each frame every request in flight and every job of the worker is waited
// for (bounded) and delivered, so a script sees the same replies in the same order every time.
#include "host/HeadlessHost.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WorkerQueue.h"
#include "engine/render/SdlRenderer.h"
#include "host/GameCommands.h"
#include "host/HeadlessTour.h"
#include "host/NetworkCommands.h"
#include "host/ViewerCommands.h"

namespace host {

namespace {
constexpr float kFrameSeconds = 1.0f / 60;
// Applies to each of the two waits in a frame, so a frame can be held up for about 30 seconds
// before it goes on without the late results.
constexpr double kNetworkWaitSeconds = 15;
}  // namespace

HeadlessHost::HeadlessHost(HostRuntime& runtime, engine::AppHooks& app) : runtime_(runtime), app_(app) {}

// Defined here because destroying the unique_ptr needs the complete renderer type, which the
// header only declares.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::runFrames(int count) {
    auto* director = engine::Director::getInstance();
    // A request to end stops the batch early, so fewer than count frames may run.
    for (int i = 0; i < count && !director->isEndRequested(); ++i) {
        // Replies are delivered before the worker is waited for, so a job that a reply queues can
        // still finish in the same frame.
        runtime_.http().waitForAll(kNetworkWaitSeconds);
        runtime_.http().deliverCompleted();
        engine::WorkerQueue::getInstance()->waitForAll(kNetworkWaitSeconds);
        engine::WorkerQueue::getInstance()->deliverCompleted();
        engine::SettingsStore::getInstance()->flushSettled();
        director->tick(kFrameSeconds);
        // The clock moves by the same amount as the tick, so 60 frames are one second for
        // animations and for the time of day alike.
        engine::DeviceClock::advance(kFrameSeconds);
    }
}

bool HeadlessHost::screenshot(const std::string& path, std::string& error) {
    std::filesystem::path file(path);
    std::error_code ec;
    // The error code is not looked at: a folder that cannot be made shows up as a failed
    // screenshot below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Draws the current state without a tick, so taking a screenshot moves neither animations nor
    // the clock.
    engine::Director::getInstance()->drawScene(*renderer_);
    if (!renderer_->screenshot(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

int HeadlessHost::runTour(ScriptDriver& driver) const {
    const HostOptions& o = runtime_.options();
    const std::string folder = o.screenshotDir.empty() ? o.dataDir + "/screenshots" : o.screenshotDir;
    if (!HeadlessTour(folder, o.demo).run(driver)) return 1;
    std::cout << "farm: the headless tour ran in the scratch folder " << o.dataDir
              << "; screenshots in " << folder << "\n";
    return 0;
}

int HeadlessHost::run() {
    // Virtual time starts at the present moment and from then on moves only when advanced. It is
    // switched on before the app launches, so the app does not start on real time and jump later.
    engine::DeviceClock::useVirtual(engine::DeviceClock::nowPrecise());
    renderer_ = engine::SdlRenderer::createOffscreen();
    if (!renderer_) {
        std::cerr << "farm: cannot make the offscreen renderer\n";
        return 1;
    }
    auto* director = engine::Director::getInstance();
    // The director needs the frame size and the view mark before launchFinished, which would
    // otherwise create a view of its own.
    director->setFrameSize(renderer_->getPixelWidth(), renderer_->getPixelHeight());
    director->setHasView(true);
    app_.launchFinished();

    // The driver reaches the host through these three callbacks: run frames, save a screenshot,
    // take the request log. They capture this, and the driver does not outlive run.
    ScriptDriver driver(DriverEnvironment{
        [this](int frames) { runFrames(frames); },
        [this](const std::string& path, std::string& error) { return screenshot(path, error); },
        [this] { return runtime_.http().takeRequestsJson(); },
    });
    addViewerCommands(driver);
    addGameCommands(driver);
    addNetworkCommands(driver, runtime_);

    const HostOptions& o = runtime_.options();
    // A script file takes precedence over standard input, and the tour runs when neither is asked
    // for. In each case a failure becomes exit status 1.
    if (!o.scriptFile.empty()) {
        std::ifstream in(o.scriptFile);
        if (!in) {
            std::cerr << "farm: cannot read the script " << o.scriptFile << "\n";
            return 1;
        }
        return driver.run(in, std::cout, true) ? 0 : 1;
    }
    if (o.readStdin) return driver.run(std::cin, std::cout, false) ? 0 : 1;
    return runTour(driver);
}

}  // namespace host
