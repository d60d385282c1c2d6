// One prize of the lucky dial: its wheel slot, amount, name, kind and item.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class DrawingStaticData final : public GameRecord<DrawingStaticData> {
public:
    int getId() const override { return id; }

    // An element of the prize list; null without "p_id" or "p_name".
    static std::shared_ptr<DrawingStaticData> fromPrizeList(const rapidjson::Value& element);

    int id = 0;
    int number = 0;
    std::string name = "未知";
    int type = 0;
    int itemId = 0;
};
