// One planted crop: its seed, its plot, the stage and pest state the server sent and its growth epochs.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

enum CropStateEnum : int {
    CropSeed = 1,
    CropSapling = 2,
    CropGrowing = 3,
    CropMature = 4,
};

// The attribute argument of the farm field's crop-nature calls; no value is defined.
enum CropDynamicNatureEnum : int {};

class CropDynamicData final : public GameRecord<CropDynamicData> {
public:
    // Where the stage counter of a growing crop starts; a mature crop's is 0.
    static constexpr int kStageCounterStart = 10;

    int getId() const override { return id; }

    // An element of the crop list, stamped with the reply's server time.
    static std::shared_ptr<CropDynamicData> fromCropList(const rapidjson::Value& element, int serverTime);
    // The plant reply's "data", stamped with the reply's server time.
    static std::shared_ptr<CropDynamicData> fromPlantReply(const rapidjson::Value& data, int serverTime);
    // The pest reply's "data": the new stage and pest state of a held crop.
    static std::shared_ptr<CropDynamicData> fromPestReply(const rapidjson::Value& data);

    int id = -1;
    int seedId = -1;
    int landId = -1;
    int stageCounter = kStageCounterStart;
    int fertiliserId = -1;
    int stage = CropSeed;
    int pestState = 0;
    int plantEpoch = 0;
    int matureEpoch = 0;
    int serverTime = 0;
};
