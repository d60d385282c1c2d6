// Crop readers. Every crop reply must carry "surplusTime", whose value the client does not use.
#include "game/data/CropDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

namespace {

// Turns three server replies into crop records. The crop list and the plant reply share one helper
// for ids, stage, epochs and server time, and each adds the one field the other lacks: pest state
// or fertiliser. The pest reply bypasses the helper and fills a partial record. Each public reader
// checks its own required members first, since the helper checks none.
std::shared_ptr<CropDynamicData> readPlanting(const rapidjson::Value& object, int serverTime) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = json::atoiMember(object, "p_id", crop->id);
    crop->seedId = json::atoiMember(object, "s_id", crop->seedId);
    crop->landId = json::atoiMember(object, "l_id", crop->landId);
    crop->stage = json::intMember(object, "stage", crop->stage);
    crop->plantEpoch = json::atoiMember(object, "plantEpoch");
    crop->matureEpoch = json::atoiMember(object, "matureEpoch");
    crop->serverTime = serverTime;
    return crop;
}

}  // namespace

std::shared_ptr<CropDynamicData> CropDynamicData::fromCropList(const rapidjson::Value& element, int serverTime) {
    if (!json::hasMembers(element, {"p_id", "l_id", "s_id", "stage", "surplusTime"})) return nullptr;
    auto crop = readPlanting(element, serverTime);
    // Pest state is not among the required members; 0 is handed in as its fallback.
    crop->pestState = json::intMember(element, "P_state", 0);
    return crop;
}

std::shared_ptr<CropDynamicData> CropDynamicData::fromPlantReply(const rapidjson::Value& data, int serverTime) {
    if (!json::hasMembers(data, {"p_id", "stage", "surplusTime", "s_id", "l_id", "fid"})) return nullptr;
    auto crop = readPlanting(data, serverTime);
    crop->fertiliserId = json::intMember(data, "fid", crop->fertiliserId);
    return crop;
}

// Seed, plot and fertiliser ids stay -1 and the epochs and server time stay 0, so the result
// describes a change to a crop and cannot stand in for the whole record.
std::shared_ptr<CropDynamicData> CropDynamicData::fromPestReply(const rapidjson::Value& data) {
    if (!json::hasMembers(data, {"p_id", "stage", "surplusTime"})) return nullptr;
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = json::atoiMember(data, "p_id", crop->id);
    crop->stage = json::intMember(data, "stage", crop->stage);
    // Depends on the stage read just above: stage 4 gives a counter of 0, while stage 3 gives 10.
    crop->stageCounter = crop->stage == CropMature ? 0 : kStageCounterStart;
    crop->pestState = json::atoiMember(data, "isPest_state");
    return crop;
}
