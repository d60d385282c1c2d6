// Consumable catalog reader.
#include "game/data/ConsumeStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Turns one catalog element into a shared record in a single pass: the required members are
// checked before anything is allocated, then the fields are read by name. The id and name pass
// their presets, -1 and "Unknown", to the readers. The description, selling price, currency and
// the two flags are read without being required, so an element lacking them still gives a record.
std::shared_ptr<ConsumeStaticData> ConsumeStaticData::fromCatalogItem(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"id", "price", "name", "type"})) return nullptr;
    auto item = std::make_shared<ConsumeStaticData>();
    item->id = json::atoiMember(element, "id", item->id);
    item->name = json::textMember(element, "name", item->name);
    item->description = json::textMember(element, "description");
    item->price = json::atoiMember(element, "price");
    item->sellPrice = json::atoiMember(element, "sell_price");
    item->priceType = json::atoiMember(element, "price_type");
    item->isSellable = json::atoiMember(element, "is_sellable");
    item->isStoreable = json::atoiMember(element, "is_storeable");
    return item;
}
