// Factory-product warehouse row reader.
#include "game/data/WareHouseFactoryOutComeDynamicData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"
#include "game/data/WareHouseItemRecord.h"

std::shared_ptr<WareHouseFactoryOutComeDynamicData> WareHouseFactoryOutComeDynamicData::fromWarehouseList(
    const rapidjson::Value& row) {
    // "itemName" is checked separately because the shared row test serves the other stock kinds
    // too, and they keep no name.
    if (!hasWarehouseRowMembers(row) || !json::hasMembers(row, {"itemName"})) return nullptr;
    auto record = std::make_shared<WareHouseFactoryOutComeDynamicData>();
    // Fills the three fields by reference, with their initial values as fallbacks. The price is
    // not among them and is read below.
    readStockMembers(row, record->warehouseId, record->itemId, record->quantity);
    record->itemName = json::textMember(row, "itemName", record->itemName);
    record->sellPrice = json::atoiMember(row, "itemSellPrice");
    return record;
}
