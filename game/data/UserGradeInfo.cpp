// Grade table reader.
#include "game/data/UserGradeInfo.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// A row lacking either member is rejected before a record exists, so getId, which returns the
// grade, never answers for a row without one.
std::shared_ptr<UserGradeInfo> UserGradeInfo::fromGradeTable(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"grade", "require_exp"})) return nullptr;
    auto info = std::make_shared<UserGradeInfo>();
    info->grade = json::atoiMember(element, "grade");
    info->requireExp = json::atoiMember(element, "require_exp");
    return info;
}
