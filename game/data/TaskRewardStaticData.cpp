// Task reward line reader.
#include "game/data/TaskRewardStaticData.h"

#include "game/data/TaskLineReader.h"

// Shares its template with the job lines, so a member read there must exist in both records.
std::shared_ptr<TaskRewardStaticData> TaskRewardStaticData::fromTaskLine(const rapidjson::Value& element) {
    return readTaskLine<TaskRewardStaticData>(element);
}
