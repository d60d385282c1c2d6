// Harvest reply reader.
#include "game/data/WareHouseOutComeDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Refuses a partial reply before allocating anything, so a caller gets null instead of a
// half-filled product; only the three stock members are then copied into the new record.
std::shared_ptr<WareHouseOutComeDynamicData> WareHouseOutComeDynamicData::fromHarvestReply(const rapidjson::Value& data) {
    if (!json::hasMembers(data, {"w_id", "w_itemsID", "w_itemsNumber", "lid", "sid", "cellPrice"})) return nullptr;
    auto product = std::make_shared<WareHouseOutComeDynamicData>();
    readStockMembers(data, product->warehouseId, product->itemId, product->quantity);
    return product;
}
