// The pest's picture follows its level; it removes itself when cut below the lowest level.
#include "game/ui/farm/Bug.h"

#include <string>

namespace {

constexpr engine::Vec2 kPositionOnCrop{65, 50};
constexpr const char* kLevelPictures[] = {"picture/bugs/lowBug.png", "picture/bugs/middleBug.png",
                                          "picture/bugs/highBug.png"};
constexpr const char* kGrowTimer = "timeChange";

}  // namespace

engine::Ptr<Bug> Bug::create() { return engine::Ptr<Bug>(new Bug()); }

Bug::Bug() {
    setTexture(kLevelPictures[0]);
    setPosition(kPositionOnCrop);
    setTag(kBugTag);
}

void Bug::onEnter() {
    engine::Sprite::onEnter();
    // The timer runs while the pest is in the scene; onExit stops it by the same key. The level
    // itself stays in the sprite.
    schedule([this](float dt) { timeChange(dt); }, kGrowSeconds, kGrowTimer);
}

void Bug::onExit() {
    unschedule(kGrowTimer);
    engine::Sprite::onExit();
}

void Bug::setBugState(int newLevel) {
    level = newLevel;
    showLevel();
}

void Bug::cutBugState() {
    // A pest already at 0 has been removed, so a further cut does nothing.
    if (level <= 0) return;
    --level;
    // Removal comes last because the crop's child list may hold the last reference. Crop::showPest
    // looks the pest up again before each cut for the same reason.
    if (level == 0)
        removeFromParent();
    else
        showLevel();
}

void Bug::timeChange(float) {
    // Level 2 still grows to 3; level 3 stays.
    if (level > kHighestLevel - 1) return;
    ++level;
    showLevel();
}

void Bug::showLevel() {
    // Level 1 takes picture 0 and level 3 picture 2; the range check keeps the index inside the
    // array.
    if (level >= 1 && level <= kHighestLevel) setTexture(kLevelPictures[level - 1]);
}
