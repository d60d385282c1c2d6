// The scene changes the panels ask for: the game scene after the loader or the story, and the way
// back from the game to a fresh start screen.
#pragma once

#include "game/ui/common/SceneFlowPort.h"

class SceneFlow : public SceneFlowPort {
public:
    static SceneFlow* getInstance();

    void showGameScene() override;
    void returnToStartScreen() override;

private:
    SceneFlow() = default;
};
