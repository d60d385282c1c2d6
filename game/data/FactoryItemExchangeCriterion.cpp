// Recipe ingredient reader.
#include "game/data/FactoryItemExchangeCriterion.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Reads one ingredient from any JSON object, with no member required. Item and kind pass their
// preset -1 to the reader; a null result is dropped when the recipe adds it to its list.
std::shared_ptr<FactoryItemExchangeCriterion> FactoryItemExchangeCriterion::fromRecipeEntry(const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto criterion = std::make_shared<FactoryItemExchangeCriterion>();
    criterion->itemId = json::atoiMember(element, "pr_i_id", criterion->itemId);
    criterion->itemType = json::atoiMember(element, "pr_i_type", criterion->itemType);
    criterion->quantity = json::atoiMember(element, "pr_i_quantity");
    return criterion;
}
