// Factory products the player holds, keyed in the store by their catalog id, with the name and sell
// price the warehouse list sends for them.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class WareHouseFactoryOutComeDynamicData final : public GameRecord<WareHouseFactoryOutComeDynamicData> {
public:
    int getId() const override { return itemId; }

    // A factory-product warehouse row; null without the common row members or "itemName".
    static std::shared_ptr<WareHouseFactoryOutComeDynamicData> fromWarehouseList(const rapidjson::Value& row);

    int warehouseId = -1;
    int itemId = -1;
    std::string itemName = "未知";
    int sellPrice = 0;
    int quantity = 0;
};
