// A factory product as an item of the server's catalog; its id is also the id of its recipe.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class FactoryOutComeStaticData final : public GameRecord<FactoryOutComeStaticData> {
public:
    int getId() const override { return id; }

    // An element of the factory-product catalog; null without "id", "sell_price" or "name". The
    // description comes from "c_description"; the element's "description" is not used.
    static std::shared_ptr<FactoryOutComeStaticData> fromCatalogItem(const rapidjson::Value& element);

    int id = 0;
    std::string name = "Unknown";
    std::string description;
    int sellPrice = 0;
    int isSellable = 0;
    int isStoreable = 0;
};
