// The reward of one day of the seven-day sign-in calendar: up to two items.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/GameData.h"
#include "game/data/SignInRewardStaticDailyItemData.h"

class SignInRewardStaticData final : public GameRecord<SignInRewardStaticData> {
public:
    virtual int getDay() const { return day; }
    // Ignored once two items are held.
    virtual void addReward(std::shared_ptr<SignInRewardStaticDailyItemData> reward) { rewards.add(std::move(reward)); }

    // Day `day` (counted from 1) of the reward table, from that day's array of items; a day sent as
    // anything but an array has no items.
    static std::shared_ptr<SignInRewardStaticData> fromRewardDay(const rapidjson::Value& items, int day);

    ChildList<SignInRewardStaticDailyItemData, 2> rewards;
    int day = 0;
};
