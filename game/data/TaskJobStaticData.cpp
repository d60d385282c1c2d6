// Task job line reader.
#include "game/data/TaskJobStaticData.h"

#include "game/data/TaskLineReader.h"

// The template is instantiated here, so the header needs only rapidjson's forward declarations.
std::shared_ptr<TaskJobStaticData> TaskJobStaticData::fromTaskLine(const rapidjson::Value& element) {
    return readTaskLine<TaskJobStaticData>(element);
}
