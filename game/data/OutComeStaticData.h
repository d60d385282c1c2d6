// A harvest product of the server's catalog; its id is also the id of the seed that yields it.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class OutComeStaticData final : public GameRecord<OutComeStaticData> {
public:
    int getId() const override { return id; }

    // An element of the harvest-product catalog; null without "id", "unit_price" or "name".
    static std::shared_ptr<OutComeStaticData> fromCatalogItem(const rapidjson::Value& element);

    int id = -1;
    std::string name;
    std::string description;
    int unitPrice = 0;
    int isSellable = 0;
    int isStoreable = 0;
};
