// The scene the game starts with and returns to: it holds the start screen layer.
#pragma once

#include "engine/core/Scene.h"

class StartScene : public engine::Scene {
public:
    // Nothing when the scene cannot be made.
    static engine::Ptr<StartScene> create();
    const char* className() const override { return "StartScene"; }

    void onEnter() override;

private:
    StartScene() = default;
};
