// A seed of the server's catalog: name, growing time, harvest experience and prices.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class SeedStaticData final : public GameRecord<SeedStaticData> {
public:
    int getId() const override { return id; }

    // An element of the seed catalog; null without "id", "price" or "name".
    static std::shared_ptr<SeedStaticData> fromCatalogItem(const rapidjson::Value& element);

    int id = -1;
    std::string name;
    std::string description;
    int ripeTime = 0;
    int exp = 0;
    int price = 0;
    int sellPrice = 0;
    int isSellable = 0;
    int isStoreable = 0;
};
