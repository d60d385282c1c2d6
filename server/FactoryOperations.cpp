// Recipes rendered once; productions report the time left on the server's clock.
#include "server/FactoryOperations.h"

#include "server/ProductionStore.h"
#include "server/Router.h"

#include <algorithm>

namespace farmserver {
namespace {

std::string renderRecipes(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const RecipeInfo& recipe : catalog.recipes) {
        out.beginObject();
        out.digits("p_id", recipe.id);
        out.text("p_name", catalog.factoryProduct(recipe.id)->name);
        out.digits("p_craft_time", recipe.craftTime);
        out.digits("p_craft_exp", recipe.craftExp);
        out.key("recipe");
        out.beginArray();
        for (const StockAmount& ingredient : recipe.ingredients) {
            out.beginObject();
            out.digits("pr_i_id", ingredient.id);
            out.digits("pr_i_type", ingredient.kind);
            out.digits("pr_i_quantity", ingredient.quantity);
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

FactoryOperations::FactoryOperations(ServerServices& services) : recipeData_(renderRecipes(services.catalog)) {}

void FactoryOperations::addTo(Router& router) {
    router.addOperation("Make/get_all_product_recipe_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(recipeData_); });
    router.addOperation("Make/get_existing_process_s", {true, Access::Player},
                        [this](Operation& op) { productionList(op); });
}

void FactoryOperations::productionList(Operation& op) const {
    op.data.beginArray();
    for (const ProductionRow& production : ProductionStore(op.transaction()).listUnclaimed(op.playerId)) {
        const std::int64_t remaining = std::max<std::int64_t>(0, production.finishAt - op.now);
        op.data.beginObject();
        op.data.digits("pp_id", production.id);
        op.data.digits("p_id", production.recipeId);
        op.data.integer("time_remaining", remaining);
        op.data.integer("state", remaining > 0 ? kProducing : kFinished);
        op.data.endObject();
    }
    op.data.endArray();
}

}  // namespace farmserver
