// A consumable of the server's catalog (fertilisers, pest tools): name, prices and the price's currency.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class ConsumeStaticData final : public GameRecord<ConsumeStaticData> {
public:
    int getId() const override { return id; }

    // An element of the consumable catalog; null without "id", "price", "name" or "type" (not kept).
    static std::shared_ptr<ConsumeStaticData> fromCatalogItem(const rapidjson::Value& element);

    int id = -1;
    std::string name = "Unknown";
    std::string description;
    int price = 0;
    int sellPrice = 0;
    int priceType = 0;
    int isSellable = 0;
    int isStoreable = 0;
};
