// The wait overlay of blocking requests: swallows every touch and shows a turning spinner. Blocking
// replies remove the running scene's child with kWaitOverlayTag.
#pragma once

#include "engine/core/Scene.h"

inline constexpr int kWaitOverlayTag = 100005;
inline constexpr int kWaitOverlayZOrder = 20;

class WaitLayer : public engine::Layer {
public:
    static constexpr const char* kSpinnerPicture = "picture/wait.png";
    // Half a turn a second, clockwise.
    static constexpr float kSpinnerTurnSeconds = 1.0f;
    static constexpr float kSpinnerTurnDegrees = 180.0f;

    static engine::Ptr<WaitLayer> create();
    const char* className() const override { return "WaitLayer"; }

    void onEnter() override;
    void onExit() override;

    // Removes the running scene's overlay (with cleanup); nothing when there is none.
    static void removeFromRunningScene();

private:
    WaitLayer();
    engine::Ptr<engine::Node> spinner_;
};
