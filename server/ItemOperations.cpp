// Catalog replies are rendered once at start (they never change while the server runs); warehouse
// lists leave out used-up rows, which the client would read as "held".
#include "server/ItemOperations.h"

#include "server/Refusal.h"
#include "server/Router.h"
#include "server/WarehouseStore.h"

namespace farmserver {
namespace {

const char* const kUnknownKindText = "物品類別錯誤";

// The client's consumable "type" member: only its presence is read.
int consumableTypeCode(const ConsumableInfo& item) { return item.use == "fertiliser" ? 1 : 2; }

void writeFlags(JsonWriter& out, bool sellable, bool storeable) {
    out.digits("is_sellable", sellable ? 1 : 0);
    out.digits("is_storeable", storeable ? 1 : 0);
}

std::string renderSeeds(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const SeedInfo& seed : catalog.seeds) {
        out.beginObject();
        out.digits("id", seed.id);
        out.text("name", seed.name);
        out.text("description", seed.description);
        out.digits("price", seed.price);
        out.digits("ripe_time", seed.ripeTime);
        out.digits("exp", seed.exp);
        out.digits("sell_price", seed.sellPrice);
        writeFlags(out, seed.sellable, seed.storeable);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

std::string renderConsumables(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const ConsumableInfo& item : catalog.consumables) {
        out.beginObject();
        out.digits("id", item.id);
        out.text("name", item.name);
        out.text("description", item.description);
        out.digits("type", consumableTypeCode(item));
        out.digits("price", item.price);
        out.digits("sell_price", item.sellPrice);
        out.digits("price_type", item.priceType);
        writeFlags(out, item.sellable, item.storeable);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

std::string renderHarvestProducts(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const HarvestInfo& product : catalog.harvestProducts) {
        out.beginObject();
        out.digits("id", product.id);
        out.text("name", product.name);
        out.text("description", product.description);
        out.digits("unit_price", product.unitPrice);
        writeFlags(out, product.sellable, product.storeable);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

std::string renderFactoryProducts(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const FactoryProductInfo& product : catalog.factoryProducts) {
        out.beginObject();
        out.digits("id", product.id);
        out.text("name", product.name);
        out.text("c_description", product.description);
        out.digits("sell_price", product.sellPrice);
        writeFlags(out, product.sellable, product.storeable);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

ItemOperations::ItemOperations(ServerServices& services) : services_(services) {
    catalogData_[kSeedKind] = renderSeeds(services_.catalog);
    catalogData_[kConsumableKind] = renderConsumables(services_.catalog);
    catalogData_[kHarvestKind] = renderHarvestProducts(services_.catalog);
    catalogData_[kFactoryKind] = renderFactoryProducts(services_.catalog);
}

void ItemOperations::addTo(Router& router) {
    router.addOperation("Crops/get_item_list", {true, Access::Public}, [this](Operation& op) { itemCatalog(op); });
    router.addOperation("Crops/getwarehouseList_s", {true, Access::Player},
                        [this](Operation& op) { warehouseList(op); });
}

void ItemOperations::itemCatalog(Operation& op) const {
    const auto found = catalogData_.find(static_cast<int>(op.form.number("item_type")));
    if (found == catalogData_.end()) throw Refusal(RefusalCode::BadRequest, kUnknownKindText);
    op.data.rawValue(found->second);
}

void ItemOperations::warehouseList(Operation& op) const {
    const std::int64_t kind = op.form.number("type");
    if (!catalogData_.count(static_cast<int>(kind))) throw Refusal(RefusalCode::BadRequest, kUnknownKindText);
    const auto rows = WarehouseStore(op.transaction()).listHeld(op.playerId, static_cast<int>(kind));
    op.data.beginArray();
    for (const StockRow& row : rows) {
        const auto item = services_.catalog.item(static_cast<int>(kind), row.itemId);
        if (!item) continue;  // an item the data file no longer has
        op.data.beginObject();
        op.data.digits("w_id", row.id);
        op.data.digits("w_itemsID", row.itemId);
        op.data.digits("w_itemsNumber", row.quantity);
        op.data.digits("itemSellPrice", item->sellPrice);
        op.data.text("itemName", item->name);
        op.data.endObject();
    }
    op.data.endArray();
}

}  // namespace farmserver
