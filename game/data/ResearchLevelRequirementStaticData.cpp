// Research requirement reader.
#include "game/data/ResearchLevelRequirementStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Builds a requirement from any JSON object, so absent members give an empty category and quantity
// 0, not null. The quantity must be decimal text: "250" gives 250, the JSON number 250 gives 0.
std::shared_ptr<ResearchLevelRequirementStaticData> ResearchLevelRequirementStaticData::fromRequirement(
    const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto requirement = std::make_shared<ResearchLevelRequirementStaticData>();
    requirement->category = json::textMember(element, "category");
    requirement->quantity = json::atoiMember(element, "quantity");
    return requirement;
}
