// Task catalog reader.
#include "game/data/TaskStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

std::shared_ptr<TaskStaticData> TaskStaticData::fromTaskList(const rapidjson::Value& element) {
    // "description" is demanded but has no field to go to; its absence still rejects the whole
    // task.
    if (!json::hasMembers(element, {"id", "name", "description"})) return nullptr;
    auto task = std::make_shared<TaskStaticData>();
    task->id = json::atoiMember(element, "id", task->id);
    task->name = json::textMember(element, "name");
    task->category = json::textMember(element, "category");
    // Without "prev_task" the field stays kNoTask (999), which marks the task as having no
    // predecessor; "next_task" works the same way at the other end of the chain.
    task->prevTask = json::atoiMember(element, "prev_task", task->prevTask);
    task->nextTask = json::atoiMember(element, "next_task", task->nextTask);
    if (const rapidjson::Value* rewards = json::arrayMember(element, "reward"))
        for (const auto& reward : rewards->GetArray()) task->addReward(TaskRewardStaticData::fromTaskLine(reward));
    // Jobs have their own list, so ten rewards take no room from them.
    if (const rapidjson::Value* jobs = json::arrayMember(element, "job"))
        for (const auto& job : jobs->GetArray()) task->addJob(TaskJobStaticData::fromTaskLine(job));
    return task;
}
