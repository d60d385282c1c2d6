// Harvest-product catalog reader.
#include "game/data/OutComeStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Builds one catalog product from an element whose required members are present, whatever their
// types. The price and both flags must be decimal text: "1" in "is_sellable" gives 1, while a JSON
// true or 1 gives 0.
std::shared_ptr<OutComeStaticData> OutComeStaticData::fromCatalogItem(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"id", "unit_price", "name"})) return nullptr;
    auto product = std::make_shared<OutComeStaticData>();
    product->id = json::atoiMember(element, "id", product->id);
    product->name = json::textMember(element, "name");
    product->description = json::textMember(element, "description");
    product->unitPrice = json::atoiMember(element, "unit_price");
    product->isSellable = json::atoiMember(element, "is_sellable");
    product->isStoreable = json::atoiMember(element, "is_storeable");
    return product;
}
