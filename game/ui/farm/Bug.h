// A pest on a crop, in three levels (low, middle, high): it grows a level every twenty seconds up to
// the highest, a spray cuts it down a level, and at level 0 it is gone.
#pragma once

#include "engine/render/Sprite.h"

inline constexpr int kBugTag = 100006;

class Bug : public engine::Sprite {
public:
    static constexpr int kHighestLevel = 3;
    static constexpr float kGrowSeconds = 20.0f;

    static engine::Ptr<Bug> create();
    const char* className() const override { return "Bug"; }

    void onEnter() override;
    void onExit() override;

    int getLevel() const { return level; }
    // Levels outside 1..3 keep the picture shown.
    void setBugState(int newLevel);
    void cutBugState();
    // The twenty-second tick.
    void timeChange(float dt);

private:
    Bug();
    void showLevel();

    int level = 1;
};
