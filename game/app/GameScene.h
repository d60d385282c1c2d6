// The scene of play: the farm field under the main HUD, with the daily sign-in calendar or the game
// notice opened over it on entry.
#pragma once

#include "engine/core/Scene.h"

class GameLayer;
class GameMenuLayer;
class UserData;

// What opens over the farm when the game scene enters.
enum class GameSceneOpening {
    SignInCalendar,  // today's reward not claimed yet
    GameNotice,      // already claimed: the server's notice is requested instead
    Nothing,         // no player record (nothing to decide from)
};

class GameScene : public engine::Scene {
public:
    static constexpr int kHudZOrder = 5;
    // The sign-in calendar sits this far above the bottom edge.
    static constexpr float kSignInOffsetY = 20;

    // Nothing when the scene cannot be made.
    static engine::Ptr<GameScene> create();
    const char* className() const override { return "GameScene"; }

    void onEnter() override;

    static GameSceneOpening openingFor(const UserData* player);

    // Owned by the scene's children; empty before the scene enters.
    GameLayer* gameLayer = nullptr;
    GameMenuLayer* gameMenuLayer = nullptr;

private:
    GameScene() = default;
    void openSignInCalendar();
};
