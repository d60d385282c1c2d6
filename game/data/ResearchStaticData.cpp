// Research catalog reader.
#include "game/data/ResearchStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

std::shared_ptr<ResearchStaticData> ResearchStaticData::fromResearchList(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"id", "name", "description"})) return nullptr;
    auto entry = std::make_shared<ResearchStaticData>();
    // The field's own initial value is passed as the fallback, so the defaults stay declared in
    // one place, the header: -1 here and the placeholder name below.
    entry->id = json::atoiMember(element, "id", entry->id);
    entry->name = json::textMember(element, "name", entry->name);
    entry->description = json::textMember(element, "description");
    // A null result here just skips the loop, and the entry is returned without levels.
    if (const rapidjson::Value* levels = json::arrayMember(element, "levels"))
        for (const auto& level : levels->GetArray()) entry->addLevel(ResearchLevelStaticData::fromLevel(level));
    return entry;
}
