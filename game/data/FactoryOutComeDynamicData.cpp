// Production readers for the production list and the start reply.
#include "game/data/FactoryOutComeDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"
#include "game/data/SaturatingMath.h"

namespace {

// Turns the production list and the start reply into records through one shared helper, which
// reads the ids and converts a remaining time into a finish time. Both public readers check their
// required members before calling it, because the helper checks nothing itself. The helper leaves
// the state alone, and that is where the two readers differ.
std::shared_ptr<FactoryOutComeDynamicData> readProduction(const rapidjson::Value& object, int serverTime) {
    auto production = std::make_shared<FactoryOutComeDynamicData>();
    production->id = json::atoiMember(object, "pp_id", production->id);
    production->factoryProductId = json::atoiMember(object, "p_id", production->factoryProductId);
    production->timeRemaining = json::intMember(object, "time_remaining");
    // A server time of 1000 with 300 remaining finishes at 1300. Both numbers come from outside,
    // and plain signed addition would be undefined on overflow.
    production->finishTime = saturatingAdd(serverTime, production->timeRemaining);
    return production;
}

}  // namespace

std::shared_ptr<FactoryOutComeDynamicData> FactoryOutComeDynamicData::fromProductionList(const rapidjson::Value& element,
                                                                                         int serverTime) {
    if (!json::hasMembers(element, {"pp_id", "p_id", "time_remaining", "state"})) return nullptr;
    auto production = readProduction(element, serverTime);
    // Replaces the preset state of 2 with the one the server lists, such as 3 for a finished
    // production.
    production->state = json::intMember(element, "state", production->state);
    return production;
}

std::shared_ptr<FactoryOutComeDynamicData> FactoryOutComeDynamicData::fromStartReply(const rapidjson::Value& data,
                                                                                     int serverTime) {
    if (!json::hasMembers(data, {"p_id", "time_remaining", "pp_id"})) return nullptr;
    // No state is read from this reply, so the record keeps its preset kProducing.
    return readProduction(data, serverTime);
}
