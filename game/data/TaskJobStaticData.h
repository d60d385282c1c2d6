// One job line of a task: what is to be done and the goal quantity.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class TaskJobStaticData final : public GameRecord<TaskJobStaticData> {
public:
    virtual int getID() const { return id; }

    // An element of a task's "job" array; null when it is not an object.
    static std::shared_ptr<TaskJobStaticData> fromTaskLine(const rapidjson::Value& element);

    std::string category;
    std::string name;
    int quantity = 0;
    int id = 0;
};
