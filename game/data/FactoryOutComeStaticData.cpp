// Factory-product catalog reader.
#include "game/data/FactoryOutComeStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Turns one catalog element into a product record, rejecting it before allocation when a required
// member is absent. The description and the two flags may be missing without the product being
// refused. The id must survive unchanged, because it also identifies the product's recipe.
std::shared_ptr<FactoryOutComeStaticData> FactoryOutComeStaticData::fromCatalogItem(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"id", "sell_price", "name"})) return nullptr;
    auto product = std::make_shared<FactoryOutComeStaticData>();
    product->id = json::atoiMember(element, "id", product->id);
    product->name = json::textMember(element, "name", product->name);
    product->description = json::textMember(element, "c_description");
    product->sellPrice = json::atoiMember(element, "sell_price");
    product->isSellable = json::atoiMember(element, "is_sellable");
    product->isStoreable = json::atoiMember(element, "is_storeable");
    return product;
}
