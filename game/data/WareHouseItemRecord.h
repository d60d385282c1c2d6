// What the seed, harvest-product and consumable stock records share: the warehouse row, the catalog id
// of the item held (their key in the store) and the quantity, read from a warehouse list row.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

// True when `row` holds the members every kind's warehouse list requires ("itemSellPrice" included,
// although only factory products keep the price).
bool hasWarehouseRowMembers(const rapidjson::Value& row);
// Reads "w_id", "w_itemsID" and "w_itemsNumber"; a member that is absent leaves its value as it was.
void readStockMembers(const rapidjson::Value& row, int& warehouseId, int& itemId, int& quantity);

template <class Self>
class WareHouseItemRecord : public GameRecord<Self> {
public:
    int getId() const override { return itemId; }

    // A row of the kind's warehouse list; null without the members the list requires.
    static std::shared_ptr<Self> fromWarehouseList(const rapidjson::Value& row) {
        if (!hasWarehouseRowMembers(row)) return nullptr;
        auto record = std::make_shared<Self>();
        readStockMembers(row, record->warehouseId, record->itemId, record->quantity);
        return record;
    }

    int warehouseId = -1;
    int itemId = -1;
    int quantity = 0;
};
