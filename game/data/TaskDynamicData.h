// The player's progress on one task, keyed in the store by the progress row's id.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class TaskDynamicData final : public GameRecord<TaskDynamicData> {
public:
    virtual int getID() const { return id; }

    // An element of the progress reply. With several "progress" entries the last one gives the values;
    // without any, the quantities and id stay 0 and the task counts as not claimed. Null when the
    // element is not an object.
    static std::shared_ptr<TaskDynamicData> fromProgress(const rapidjson::Value& element);

    int currentQuantity = 0;
    int targetQuantity = 0;
    int taskId = 0;
    bool claimed = false;
    int id = 0;
};
