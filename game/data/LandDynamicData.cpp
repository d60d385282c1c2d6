// Plot readers for the land list and the reclaim reply.
#include "game/data/LandDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Builds a plot from either of two replies that encode it differently: the land list sends its
// numbers as decimal text, the reclaim reply sends state and plantings as JSON integers. A member
// that is present but mistyped leaves the field's default.
std::shared_ptr<LandDynamicData> LandDynamicData::fromLandList(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"l_id", "l_state", "l_plantNumber", "l_p"})) return nullptr;
    auto plot = std::make_shared<LandDynamicData>();
    plot->id = json::atoiMember(element, "l_id", plot->id);
    plot->plantNumber = json::atoiMember(element, "l_plantNumber", plot->plantNumber);
    plot->state = json::atoiMember(element, "l_state", plot->state);
    plot->reclaimPrice = json::atoiMember(element, "l_p");
    return plot;
}

std::shared_ptr<LandDynamicData> LandDynamicData::fromReclaimReply(const rapidjson::Value& data) {
    if (!json::hasMembers(data, {"l_id", "l_plantNumber", "l_State"})) return nullptr;
    auto plot = std::make_shared<LandDynamicData>();
    plot->id = json::atoiMember(data, "l_id", plot->id);
    // The key has a capital S here, unlike the list's "l_state". The reply's price is not read, so
    // reclaimPrice stays 0.
    plot->state = json::intMember(data, "l_State", plot->state);
    plot->plantNumber = json::intMember(data, "l_plantNumber", plot->plantNumber);
    return plot;
}
