// Research level reader.
#include "game/data/ResearchLevelStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Being an object is the only condition, so an element without "name" or "level" still gives a
// record rather than null.
std::shared_ptr<ResearchLevelStaticData> ResearchLevelStaticData::fromLevel(const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto level = std::make_shared<ResearchLevelStaticData>();
    level->level = json::atoiMember(element, "level");
    level->name = json::textMember(element, "name");
    level->description = json::textMember(element, "description");
    // Elements are added in array order: of three readable requirements the first two are held and
    // the third is ignored.
    if (const rapidjson::Value* reqs = json::arrayMember(element, "reqs"))
        for (const auto& req : reqs->GetArray()) level->addRequirement(ResearchLevelRequirementStaticData::fromRequirement(req));
    return level;
}
