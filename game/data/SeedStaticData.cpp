// Seed catalog reader.
#include "game/data/SeedStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

std::shared_ptr<SeedStaticData> SeedStaticData::fromCatalogItem(const rapidjson::Value& element) {
    // These three members alone decide whether the element is accepted; a seed without "ripe_time"
    // or "sell_price" still gives a record.
    if (!json::hasMembers(element, {"id", "price", "name"})) return nullptr;
    auto seed = std::make_shared<SeedStaticData>();
    // The fallback is the initial -1, which keeps an unread id apart from an id of 0.
    seed->id = json::atoiMember(element, "id", seed->id);
    seed->name = json::textMember(element, "name");
    seed->description = json::textMember(element, "description");
    seed->ripeTime = json::atoiMember(element, "ripe_time");
    seed->exp = json::atoiMember(element, "exp");
    seed->price = json::atoiMember(element, "price");
    seed->sellPrice = json::atoiMember(element, "sell_price");
    // Both flags are stored as the integers sent, not reduced to true or false.
    seed->isSellable = json::atoiMember(element, "is_sellable");
    seed->isStoreable = json::atoiMember(element, "is_storeable");
    return seed;
}
