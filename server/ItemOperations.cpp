// Catalog replies are rendered once at start (they never change while the server runs); warehouse
// lists leave out used-up rows, which the client would read as "held". A purchase or a sale names
// an item and a quantity; whatever price a request carries is never read.
#include "server/ItemOperations.h"

#include "server/AccountStore.h"
#include "server/Refusal.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"
#include "server/WarehouseStore.h"

#include <initializer_list>
#include <optional>

namespace farmserver {
namespace {

// Serves the catalog, warehouse list, buy and sell requests. The constructor turns the catalog
// into one JSON text per stock kind, and that map then serves both as the catalog replies and as
// the list of kinds a warehouse request may name. Buying and selling check the form and the
// catalog before they ask for the transaction, in which money and stock change together. A failed
// check throws a Refusal, so no later step runs, and the reply is written last through op.data.
const char* const kUnknownKindText = "物品類別錯誤";
const char* const kNoSuchItemText = "找不到這項物品";
const char* const kNotOnSaleText = "這項物品目前不販售";
const char* const kTooFewHeldText = "物品數量不足";

// The stock kind a request names, one of `allowed`; anything else is a malformed request.
int requestedKind(const FormFields& form, const char* key, std::initializer_list<int> allowed) {
    // Kept at 64 bits for the comparison, so a number too large for an int cannot wrap round into
    // an allowed kind; what is returned is the matching int from the list.
    const std::int64_t kind = form.number(key);
    for (const int candidate : allowed) {
        if (kind == candidate) return candidate;
    }
    throw Refusal(RefusalCode::BadRequest, kUnknownKindText);
}

// What the shop asks for one unit of an item: seeds are paid in coins, consumables in their own
// currency.
struct ShopPrice {
    // shopPrice fills all three members whenever it returns a price, so these defaults do not
    // reach buy().
    int unitPrice = 0;
    int currency = kCoinCurrency;
    bool onSale = false;
};

// Nothing is returned only when the catalog lacks the item. One that exists but is not sold comes
// back with onSale false, which lets buy() give a different refusal for each case. Any kind but
// seeds is looked up among the consumables, so callers must first narrow the kind to those two.
std::optional<ShopPrice> shopPrice(const GameCatalog& catalog, int kind, int itemId) {
    if (kind == kSeedKind) {
        if (const SeedInfo* seed = catalog.seed(itemId)) return ShopPrice{seed->price, kCoinCurrency, seed->sellable};
    } else if (const ConsumableInfo* item = catalog.consumable(itemId)) {
        return ShopPrice{item->price, item->priceType, item->sellable};
    }
    return std::nullopt;
}

// Adds members to an object the caller has already opened and will close. The kind and the sell
// price are passed in beside the row, since the price comes from the catalog and not from the
// warehouse.
void writeStockRow(JsonWriter& out, const StockRow& row, int kind, int sellPrice) {
    out.digits("w_id", row.id);
    out.digits("w_itemsID", row.itemId);
    out.digits("w_itemsNumber", row.quantity);
    out.digits("w_type", kind);
    out.digits("itemSellPrice", sellPrice);
}

// The client's consumable "type" member: only its presence is read.
int consumableTypeCode(const ConsumableInfo& item) { return item.use == "fertiliser" ? 1 : 2; }

// The flags go out as the strings "1" and "0", not as JSON booleans, like the other numbers
// written with digits().
void writeFlags(JsonWriter& out, bool sellable, bool storeable) {
    out.digits("is_sellable", sellable ? 1 : 0);
    out.digits("is_storeable", storeable ? 1 : 0);
}

// An empty catalog gives "[]", which is still a valid reply. The member names are what the client
// receives, so renaming one changes the protocol.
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

// Consumables carry price_type beside the price, because unlike seeds they name their own
// currency.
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

// Harvest products send their price as unit_price, where the other three catalogs use sell_price.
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

// The description is named c_description here, unlike in the other catalogs.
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

// A kind becomes known to itemCatalog() and warehouseList() by having an entry here. Only the
// reference to the services is kept, so they must outlive this object.
ItemOperations::ItemOperations(ServerServices& services) : services_(services) {
    catalogData_[kSeedKind] = renderSeeds(services_.catalog);
    catalogData_[kConsumableKind] = renderConsumables(services_.catalog);
    catalogData_[kHarvestKind] = renderHarvestProducts(services_.catalog);
    catalogData_[kFactoryKind] = renderFactoryProducts(services_.catalog);
}

// The handlers capture this object, so it must stay alive as long as the router can call them. The
// catalog is open to anyone; the other three need a player, whose id they use for the warehouse
// and the account.
void ItemOperations::addTo(Router& router) {
    router.addOperation("Crops/get_item_list", {true, Access::Public}, [this](Operation& op) { itemCatalog(op); });
    router.addOperation("Crops/getwarehouseList_s", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { warehouseList(op); });
    router.addOperation("Crops/buyitems_s", {true, Access::Player}, [this](Operation& op) { buy(op); });
    router.addOperation("Crops/sellCrops_s", {true, Access::Player}, [this](Operation& op) { sell(op); });
}

void ItemOperations::itemCatalog(Operation& op) const {
    const auto found = catalogData_.find(static_cast<int>(op.form.number("item_type")));
    if (found == catalogData_.end()) throw Refusal(RefusalCode::BadRequest, kUnknownKindText);
    // The stored text is already a whole JSON array, so it goes in unescaped as the entire data
    // value.
    op.data.rawValue(found->second);
}

void ItemOperations::warehouseList(Operation& op) const {
    const std::int64_t kind = op.form.number("type");
    // The map is used only as the set of valid kinds; its texts are not read here.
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

// The order matters: an unknown item is refused before an unsold one, and both before any money
// moves.
void ItemOperations::buy(Operation& op) const {
    const int kind = requestedKind(op.form, "i_type", {kSeedKind, kConsumableKind});
    const int itemId = op.form.positiveInt("itemID");
    const int quantity = op.form.positiveInt("itemN");
    const auto price = shopPrice(services_.catalog, kind, itemId);
    if (!price) throw Refusal(RefusalCode::GameRule, kNoSuchItemText);
    if (!price->onSale) throw Refusal(RefusalCode::GameRule, kNotOnSaleText);

    Transaction& tx = op.transaction();
    // Both factors fit an int, so the product fits 64 bits.
    AccountStore(tx).pay(op.playerId, price->currency, static_cast<std::int64_t>(quantity) * price->unitPrice);
    WarehouseStore warehouse(tx);
    warehouse.add(op.playerId, kind, itemId, quantity);

    op.data.beginObject();
    // The row is read back after the add, inside the same transaction, so the reply shows the
    // stored id and quantity rather than the number requested. Both lookups are dereferenced
    // unchecked: the row was just added, and shopPrice() has already found the item.
    writeStockRow(op.data, *warehouse.find(op.playerId, kind, itemId), kind,
                  services_.catalog.item(kind, itemId)->sellPrice);
    op.data.endObject();
}

// Accepts all four kinds, while buy() takes only seeds and consumables. The proceeds are coins
// even for a consumable bought in another currency: 5 units at a sell price of 12 credit 60 coins.
void ItemOperations::sell(Operation& op) const {
    const int kind = requestedKind(op.form, "type", {kSeedKind, kHarvestKind, kFactoryKind, kConsumableKind});
    const int itemId = op.form.positiveInt("cid");
    const int quantity = op.form.positiveInt("cNumber");
    const auto item = services_.catalog.item(kind, itemId);
    if (!item) throw Refusal(RefusalCode::GameRule, kNoSuchItemText);

    Transaction& tx = op.transaction();
    // Stock is taken before coins are credited, so a player holding too few is refused without
    // being paid.
    if (!WarehouseStore(tx).take(op.playerId, kind, itemId, quantity)) {
        throw Refusal(RefusalCode::GameRule, kTooFewHeldText);
    }
    // The unit price the warehouse panel showed the player.
    AccountStore(tx).credit(op.playerId, kCoinCurrency, static_cast<std::int64_t>(quantity) * item->sellPrice);
    // Progress counts units, not sales: selling 5 at once records 5, under the catalog's day for
    // the time of the request.
    TaskProgressStore(tx, services_.catalog)
        .record(op.playerId, "sell", itemId, quantity, services_.catalog.dayOf(op.now));

    op.data.beginObject();
    op.data.digits("type", kind);
    op.data.digits("cid", itemId);
    op.data.digits("cNumber", quantity);
    op.data.endObject();
}

}  // namespace farmserver
