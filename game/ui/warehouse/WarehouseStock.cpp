/*
 * Switches on the item kind to pick one of the data store's stock tables or catalogs, and copies
 * what it finds into plain structs, so callers do not handle the differing record types. One
 * template copies a whole table and another reads a single record, while the catalogs name their
 * price fields differently and are mapped case by case. Nothing is kept between calls: each one
 * reads the store anew. A kind outside the switch gives an empty list, 0 or the unknown name
 * instead of an error.
 */
#include "game/ui/warehouse/WarehouseStock.h"

#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"

namespace {

template <class Stock>
std::vector<HeldItem> heldIn(const RecordMap<Stock>& stock) {
    std::vector<HeldItem> items;
    items.reserve(stock.size());
    // The map key is dropped, since the record carries its own item id. Records are dereferenced
    // unchecked, so a table must hold no null pointer.
    for (const auto& [key, record] : stock) items.push_back({record->itemId, record->quantity});
    return items;
}

// An empty pointer reads as 0, so callers cannot tell an item without a record from one whose
// record stands at zero.
template <class Record>
int quantityIn(const std::shared_ptr<Record>& record) {
    return record ? record->quantity : 0;
}

}  // namespace

std::vector<HeldItem> WarehouseStock::of(int itemKind) {
    GameDataManage* store = GameDataManage::getInstance();
    switch (itemKind) {
        case kItemSeed: return heldIn(store->getWareHouseSeedDynamicData());
        case kItemOutCome: return heldIn(store->getWareHouseOutComeDynamicData());
        case kItemConsume: return heldIn(store->getWareHouseConsumeDynamicData());
        case kItemFactoryOutCome: return heldIn(store->getWareHouseFactoryOutComeDynamicData());
        default: return {};
    }
}

int WarehouseStock::quantityOf(int itemKind, int itemId) {
    GameDataManage* store = GameDataManage::getInstance();
    switch (itemKind) {
        case kItemSeed: return quantityIn(store->getWareHouseSeedDynamicDataByStaticId(itemId));
        case kItemOutCome: return quantityIn(store->getWareHouseOutComeDynamicDataById(itemId));
        case kItemConsume: return quantityIn(store->getWareHouseConsumeDynamicDataByStaticId(itemId));
        case kItemFactoryOutCome: return quantityIn(store->getWareHouseFactoryOutComeDynamicDataByStaticId(itemId));
        default: return 0;
    }
}

WarehouseItemInfo WarehouseStock::infoOf(int itemKind, int itemId) {
    GameDataManage* store = GameDataManage::getInstance();
    switch (itemKind) {
        case kItemSeed:
            if (auto seed = store->getSeedStaticData(itemId)) return {seed->name, seed->description, seed->sellPrice};
            break;
        case kItemOutCome:
            if (auto harvest = store->getOutComeStaticData(itemId))
                return {harvest->name, harvest->description, harvest->unitPrice};
            break;
        case kItemConsume:
            if (auto consumable = store->getConsumeStaticData(itemId))
                return {consumable->name, consumable->description, consumable->sellPrice};
            break;
        case kItemFactoryOutCome:
            if (auto product = store->getFactoryOutComeStaticData(itemId))
                return {product->name, product->description, product->sellPrice};
            // Asked only after the catalog lookup has failed, so a catalog price wins over the
            // stock record's; the description stays empty.
            if (auto held = store->getWareHouseFactoryOutComeDynamicDataByStaticId(itemId))
                return {held->itemName, {}, held->sellPrice};
            break;
        default:
            break;
    }
    // Failed lookups break out of the switch to here.
    return {kUnknownName, {}, 0};
}
