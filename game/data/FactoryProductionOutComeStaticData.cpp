// Recipe catalog reader.
#include "game/data/FactoryProductionOutComeStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Builds a recipe and its ingredient list from one element. The product id and craft time are
// required; the name, experience and ingredients are not.
std::shared_ptr<FactoryProductionOutComeStaticData> FactoryProductionOutComeStaticData::fromRecipe(
    const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"p_id", "p_craft_time"})) return nullptr;
    auto recipe = std::make_shared<FactoryProductionOutComeStaticData>();
    recipe->id = json::atoiMember(element, "p_id", recipe->id);
    recipe->name = json::textMember(element, "p_name", recipe->name);
    recipe->craftTime = json::atoiMember(element, "p_craft_time");
    recipe->craftExp = json::atoiMember(element, "p_craft_exp");
    // A recipe without a "recipe" array is still returned, with no ingredients. Entries that are
    // not objects arrive as null and take none of the four slots.
    if (const rapidjson::Value* entries = json::arrayMember(element, "recipe"))
        for (const auto& entry : entries->GetArray()) recipe->addCriterion(FactoryItemExchangeCriterion::fromRecipeEntry(entry));
    return recipe;
}
