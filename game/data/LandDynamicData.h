// One farm plot: its state, the plantings left before it must be reclaimed, its reclaim price and the
// seconds of rest left after a harvest.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

enum LandStateEnum : int {
    LandLocked = 1,
    LandCoolDown = 2,
    LandNeedReclaim = 3,
    LandCanPlant = 4,
    LandPlanted = 5,
};

// The attributes that GameDataManage::modifyLandDynamicData changes.
enum LandDynamicNatureEnum : int {
    LandNaturePlantNumber = 1,
    LandNatureCoolDown = 2,
    LandNatureState = 3,
    LandNatureId = 4,
};

class LandDynamicData final : public GameRecord<LandDynamicData> {
public:
    // A plot rests this many one-second ticks after each harvest.
    static constexpr int kRestSeconds = 10;

    int getId() const override { return id; }

    // An element of the land list; null without "l_id", "l_state", "l_plantNumber" or "l_p".
    static std::shared_ptr<LandDynamicData> fromLandList(const rapidjson::Value& element);
    // The reclaim reply's "data" (state and plantings as JSON integers); null without its three members.
    static std::shared_ptr<LandDynamicData> fromReclaimReply(const rapidjson::Value& data);

    int id = -1;
    int reclaimPrice = 0;
    int plantNumber = 3;
    int coolDown = kRestSeconds;
    int state = LandCanPlant;
};
