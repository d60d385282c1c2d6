// Sign-in reward item reader.
#include "game/data/SignInRewardStaticDailyItemData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// The object test is the only condition. None of the three members is checked for presence, so
// even an empty object gives an item, which the day reader then adds.
std::shared_ptr<SignInRewardStaticDailyItemData> SignInRewardStaticDailyItemData::fromRewardItem(
    const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto item = std::make_shared<SignInRewardStaticDailyItemData>();
    item->type = json::atoiMember(element, "p_type");
    item->itemId = json::atoiMember(element, "item_id");
    item->quantity = json::atoiMember(element, "quantity");
    return item;
}
