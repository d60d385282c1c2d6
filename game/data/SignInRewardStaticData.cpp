// Sign-in day reader.
#include "game/data/SignInRewardStaticData.h"

#include <rapidjson/document.h>

// The record is made before the array test, so the result is never null and a malformed day still
// keeps its number.
std::shared_ptr<SignInRewardStaticData> SignInRewardStaticData::fromRewardDay(const rapidjson::Value& items, int day) {
    auto reward = std::make_shared<SignInRewardStaticData>();
    reward->day = day;
    if (items.IsArray())
        for (const auto& item : items.GetArray()) reward->addReward(SignInRewardStaticDailyItemData::fromRewardItem(item));
    return reward;
}
