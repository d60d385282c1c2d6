// One level of a research entry: its name, the effect it describes and up to two requirements.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/GameData.h"
#include "game/data/ResearchLevelRequirementStaticData.h"

class ResearchLevelStaticData final : public GameRecord<ResearchLevelStaticData> {
public:
    virtual int getLevel() const { return level; }
    // Ignored once two requirements are held.
    virtual void addRequirement(std::shared_ptr<ResearchLevelRequirementStaticData> requirement) {
        requirements.add(std::move(requirement));
    }

    // An element of an entry's "levels" array with its "reqs"; null when it is not an object.
    static std::shared_ptr<ResearchLevelStaticData> fromLevel(const rapidjson::Value& element);

    int level = 0;
    std::string name;
    std::string description;
    ChildList<ResearchLevelRequirementStaticData, 2> requirements;
};
