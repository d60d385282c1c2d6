// One requirement of a research level; the first one's quantity is the level's coin price.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class ResearchLevelRequirementStaticData final : public GameRecord<ResearchLevelRequirementStaticData> {
public:
    virtual int getQuantity() const { return quantity; }

    // An element of a level's "reqs" array; null when it is not an object.
    static std::shared_ptr<ResearchLevelRequirementStaticData> fromRequirement(const rapidjson::Value& element);

    std::string category;
    int quantity = 0;
};
