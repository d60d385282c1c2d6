// One item of a sign-in day's reward: its kind, item and quantity.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class SignInRewardStaticDailyItemData final : public GameRecord<SignInRewardStaticDailyItemData> {
public:
    // An item of a day's array; null when it is not an object.
    static std::shared_ptr<SignInRewardStaticDailyItemData> fromRewardItem(const rapidjson::Value& element);

    int type = 0;
    int itemId = 0;
    int quantity = 0;
};
