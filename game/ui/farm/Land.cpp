// The soil and icon of each state follow the plot's record; the icons of an earlier state that no
// longer apply are removed by tag.
#include "game/ui/farm/Land.h"

#include "game/data/GameDataManage.h"
#include "game/ui/farm/LandIcon.h"

namespace {

// Keeps a plot sprite in step with its record in the store. setLandId draws the state the record
// holds at that moment, and changeLandState and changeLandNature redraw it on later changes. While
// the plot rests, the tick reports to the store and leaves the clock alone; the clock's number
// changes through changeLandNature. Of the plot's data the sprite keeps just the id and looks the
// record up at each use, so each use has to cope with there being none.
constexpr const char* kLockedSoil = "picture/soil/lockSoil.png";
constexpr const char* kRestingSoil = "picture/soil/cdSoil.png";
constexpr const char* kPlantableSoil = "picture/soil/canPlantSoil.png";
constexpr const char* kPlantedSoil = "picture/soil/plantSoil.png";
constexpr const char* kRestTimer = "timeBy";

std::shared_ptr<LandDynamicData> plotOf(int landId) { return GameDataManage::getInstance()->getLandDynamicData(landId); }

}  // namespace

engine::Ptr<Land> Land::create() { return engine::Ptr<Land>(new Land()); }

Land::Land() {
    setTexture(kLockedSoil);
    setPosition(kPositionInField);
}

void Land::onEnter() {
    engine::Sprite::onEnter();
    // The timer lives from entry to exit under one name, so a plot that is off the stage does not
    // count down.
    schedule([this](float dt) { timeBy(dt); }, kRestTickSeconds, kRestTimer);
}

void Land::onExit() {
    unschedule(kRestTimer);
    engine::Sprite::onExit();
}

int Land::getLandState() const {
    auto plot = plotOf(landId);
    return plot ? plot->state : 0;
}

int Land::reclaimLandCoin() const {
    auto plot = plotOf(landId);
    return plot ? plot->reclaimPrice : 0;
}

void Land::setLandId(int id) {
    landId = id;
    auto plot = plotOf(id);
    // The id is kept even without a record, and a fresh sprite goes on showing the locked soil
    // from its constructor.
    if (!plot) return;
    switch (plot->state) {
        case LandLocked:
            setSoil(kLockedSoil);
            showIcon(Lock::create());
            break;
        case LandCoolDown:
            setSoil(kRestingSoil);
            showIcon(Clock::create(plot->coolDown));
            break;
        case LandNeedReclaim:
            setSoil(kLockedSoil);
            showIcon(Reclaim::create(plot->reclaimPrice));
            break;
        case LandCanPlant:
            setSoil(kPlantableSoil);
            showIcon(SawAlert::create());
            break;
        case LandPlanted:
            setSoil(kPlantedSoil);
            break;
        default:
            break;
    }
}

void Land::changeLandState(int state) {
    switch (state) {
        case LandLocked:
            removeChildByTag(kClockTag);
            setSoil(kLockedSoil);
            break;
        case LandCoolDown:
            setSoil(kRestingSoil);
            // Without a record there are no seconds to show, so the resting soil appears with no
            // clock.
            if (auto plot = plotOf(landId)) showIcon(Clock::create(plot->coolDown));
            break;
        case LandNeedReclaim:
            // A plot whose plantings ran out during its rest stops resting: its clock would stand still.
            removeChildByTag(kClockTag);
            setSoil(kLockedSoil);
            showIcon(Reclaim::create(reclaimLandCoin()));
            break;
        case LandCanPlant:
            removeChildByTag(kClockTag);
            removeChildByTag(kReclaimTag);
            setSoil(kPlantableSoil);
            showIcon(SawAlert::create());
            break;
        case LandPlanted:
            removeChildByTag(kClockTag);
            removeChildByTag(kReclaimTag);
            removeChildByTag(kSawAlertTag);
            break;
        default:
            break;
    }
}

void Land::changeLandNature(int nature, int value) {
    if (nature != LandNatureCoolDown) return;
    // A count that arrives while no clock is up is dropped.
    if (auto* clock = engine::nodeCast<Clock>(getChildByTag(kClockTag))) clock->setCutDown(value);
}

void Land::timeBy(float) {
    // The state is read afresh on each tick, so the timer can run in every state and do nothing
    // outside a rest.
    if (getLandState() == LandCoolDown) GameDataManage::getInstance()->modifyLandDynamicData(landId, LandNatureCoolDown, 1);
}

void Land::showIcon(engine::Ptr<engine::Sprite> icon) {
    // Removing by the new icon's own tag keeps one icon of each kind: a second SawAlert replaces
    // the first. Icons of other kinds stay, which is why changeLandState removes those by name.
    removeChildByTag(icon->getTag());
    addChild(icon);
}
