// One task of the server's catalog ("main" or "daily"): its neighbours in the chain, up to ten rewards
// and up to ten jobs. The store keys tasks by getID; getId stays the base's.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/GameData.h"
#include "game/data/TaskJobStaticData.h"
#include "game/data/TaskRewardStaticData.h"

class TaskStaticData final : public GameRecord<TaskStaticData> {
public:
    // The neighbour of a task that has none.
    static constexpr int kNoTask = 999;
    // The categories the task panel lists; tasks of any other are kept but never shown.
    static constexpr const char* kMainCategory = "main";
    static constexpr const char* kDailyCategory = "daily";

    virtual int getID() const { return id; }
    // Each ignored once ten lines are held.
    virtual void addReward(std::shared_ptr<TaskRewardStaticData> reward) { rewards.add(std::move(reward)); }
    virtual void addJob(std::shared_ptr<TaskJobStaticData> job) { jobs.add(std::move(job)); }

    // An element of the task catalog with its lines; null without "id", "name" or "description" (not kept).
    static std::shared_ptr<TaskStaticData> fromTaskList(const rapidjson::Value& element);

    std::string category;
    std::string name;
    int id = 0;
    int nextTask = kNoTask;
    int prevTask = kNoTask;
    ChildList<TaskRewardStaticData, 10> rewards;
    ChildList<TaskJobStaticData, 10> jobs;
};
