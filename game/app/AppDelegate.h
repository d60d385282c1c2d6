// The application as the host sees it: the launch, background and foreground hooks. The launch sets
// up the view, takes the configuration, writes the first-run audio defaults and runs the start scene.
#pragma once

#include <functional>

#include "engine/core/AppHooks.h"

class GameConfig;

class AppDelegate : public engine::AppHooks {
public:
    static constexpr float kDesignWidth = 1136;
    static constexpr float kDesignHeight = 640;
    static constexpr double kFrameInterval = 1.0 / 60;

    // `applyHostOptions` runs at launch after the data folder's settings were taken and before the
    // first scene is made, so the host's command line overrides both.
    explicit AppDelegate(std::function<void(GameConfig&)> applyHostOptions = {});

    engine::ContextAttributes contextAttributes() const override;
    bool launchFinished() override;
    // Stops the frame loop: no drawing, no timers, no actions. Audio is left as it is.
    void enteredBackground() override;
    void enteringForeground() override;

    // Wires the layers together: the server link takes its addresses and installs itself where the
    // store and the resource paths ask for downloads, shows its alerts and wait overlay through the
    // panels' ScreenAlerts, and the panels change scenes through SceneFlow.
    static void connectLayers();

private:
    void writeFirstRunAudioDefaults();

    std::function<void(GameConfig&)> applyHostOptions_;
};
