// Task progress reader.
#include "game/data/TaskDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

std::shared_ptr<TaskDynamicData> TaskDynamicData::fromProgress(const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto progress = std::make_shared<TaskDynamicData>();
    progress->taskId = json::atoiMember(element, "task_id");
    const rapidjson::Value* entries = json::arrayMember(element, "progress");
    // This return comes before "claim_time" is read, which is why a task without progress entries
    // stays unclaimed even when that member is sent.
    if (!entries || entries->Empty()) return progress;
    for (const auto& entry : entries->GetArray()) {
        // Each pass falls back to the value already held, so a later entry replaces only what it
        // carries: quantities 2 of 5 followed by an entry with just a current quantity of 3 end as
        // 3 of 5.
        progress->currentQuantity = json::atoiMember(entry, "current_quantity", progress->currentQuantity);
        progress->targetQuantity = json::atoiMember(entry, "target_quantity", progress->targetQuantity);
        progress->id = json::atoiMember(entry, "id", progress->id);
    }
    progress->claimed = json::isPresentAndNotNull(element, "claim_time");
    return progress;
}
