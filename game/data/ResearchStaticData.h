// A research entry of the server's catalog: its name, description and up to ten levels.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/GameData.h"
#include "game/data/ResearchLevelStaticData.h"

class ResearchStaticData final : public GameRecord<ResearchStaticData> {
public:
    int getId() const override { return id; }
    // Ignored once ten levels are held.
    virtual void addLevel(std::shared_ptr<ResearchLevelStaticData> level) { levels.add(std::move(level)); }

    // An element of the research catalog with its levels; null without "id", "name" or "description".
    static std::shared_ptr<ResearchStaticData> fromResearchList(const rapidjson::Value& element);

    int id = -1;
    std::string name = "未知";
    std::string description;
    ChildList<ResearchLevelStaticData, 10> levels;
};
