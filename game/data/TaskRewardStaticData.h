// One reward line of a task: "gold" coins or "diamond" diamonds, and how many.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class TaskRewardStaticData final : public GameRecord<TaskRewardStaticData> {
public:
    virtual int getID() const { return id; }

    // An element of a task's "reward" array; null when it is not an object.
    static std::shared_ptr<TaskRewardStaticData> fromTaskLine(const rapidjson::Value& element);

    std::string category;
    std::string name;
    int id = 0;
    int quantity = 0;
};
