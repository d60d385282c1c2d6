// Dial prize reader.
#include "game/data/DrawingStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Reads one prize, refusing an element without a slot or a name before allocating anything.
// Amount, kind and item are read without being required, so a null check on the result says
// nothing about them.
std::shared_ptr<DrawingStaticData> DrawingStaticData::fromPrizeList(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"p_id", "p_name"})) return nullptr;
    auto prize = std::make_shared<DrawingStaticData>();
    prize->id = json::atoiMember(element, "p_id");
    prize->name = json::textMember(element, "p_name", prize->name);
    prize->number = json::atoiMember(element, "p_number");
    prize->type = json::atoiMember(element, "p_type");
    prize->itemId = json::atoiMember(element, "p_itemID");
    return prize;
}
