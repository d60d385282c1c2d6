// The warehouse row members shared by every stock record and by the harvest reply.
#include "game/data/WareHouseItemRecord.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

bool hasWarehouseRowMembers(const rapidjson::Value& row) {
    return json::hasMembers(row, {"w_id", "w_itemsID", "w_itemsNumber", "itemSellPrice"});
}

void readStockMembers(const rapidjson::Value& row, int& warehouseId, int& itemId, int& quantity) {
    warehouseId = json::atoiMember(row, "w_id", warehouseId);
    itemId = json::atoiMember(row, "w_itemsID", itemId);
    quantity = json::atoiMember(row, "w_itemsNumber", quantity);
}
