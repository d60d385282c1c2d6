// The experience one player level needs.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class UserGradeInfo final : public GameRecord<UserGradeInfo> {
public:
    int getId() const override { return grade; }

    // An element of the grade table; null without "grade" or "require_exp".
    static std::shared_ptr<UserGradeInfo> fromGradeTable(const rapidjson::Value& element);

    int grade = 0;
    int requireExp = 0;
};
