// Recipes rendered once; productions report the time left on the server's clock. A start takes
// the production cost and every ingredient in its one transaction; a claim happens once.
#include "server/FactoryOperations.h"

#include "server/AccountStore.h"
#include "server/ExperienceGrant.h"
#include "server/ProductionStore.h"
#include "server/Refusal.h"
#include "server/ResearchEffects.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"
#include "server/WarehouseStore.h"

#include <algorithm>

namespace farmserver {
namespace {

// Serves the factory requests: a ready-made recipe list and, for one player, the open productions,
// a new start and a claim. A start turns coins and warehouse stock into a production row with a
// fixed finish time; a claim turns that row into stock, experience and essence. Nothing here runs
// between these requests, so progress is worked out from the stored finishAt and the server's now.
// Refusals are thrown, and the surrounding transaction then gives back coins and stock already
// taken.
const char* const kNoSuchRecipeText = "找不到這項配方";
const char* const kIngredientsShortText = "原料不足";
const char* const kNoSuchProductionText = "找不到這項生產";
const char* const kClaimedText = "這項生產已經領取過了";
const char* const kNotFinishedText = "生產尚未完成";

[[noreturn]] void refuse(const std::string& text) { throw Refusal(RefusalCode::GameRule, text); }

// The client's own text for a full queue, with the number of productions the factory holds.
[[noreturn]] void refuseFullQueue(int queueLimit) {
    refuse("你已達到最大生產上限 : " + std::to_string(queueLimit));
}

std::string renderRecipes(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const RecipeInfo& recipe : catalog.recipes) {
        out.beginObject();
        out.digits("p_id", recipe.id);
        // A recipe shares its id with the product it makes, so the name comes from the product
        // entry. That entry must exist for each recipe, because the pointer is dereferenced
        // directly.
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

FactoryOperations::FactoryOperations(ServerServices& services)
    : services_(services), recipeData_(renderRecipes(services.catalog)) {}

void FactoryOperations::addTo(Router& router) {
    router.addOperation("Make/get_all_product_recipe_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(recipeData_); });
    router.addOperation("Make/get_existing_process_s", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { productionList(op); });
    router.addOperation("Make/start_product_process_s", {true, Access::Player},
                        [this](Operation& op) { startProduction(op); });
    router.addOperation("Make/claim_done_process", {true, Access::Player},
                        [this](Operation& op) { claimProduction(op); });
}

void FactoryOperations::productionList(Operation& op) const {
    op.data.beginArray();
    for (const ProductionRow& production : ProductionStore(op.transaction()).listUnclaimed(op.playerId)) {
        // Clamped at 0 so an overdue production does not report negative time. With finishAt 1000,
        // a now of 940 gives 60 and kProducing, while 1000 and 1010 both give 0 and kFinished.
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

void FactoryOperations::startProduction(Operation& op) const {
    const GameCatalog& catalog = services_.catalog;
    const RecipeInfo* recipe = catalog.recipe(op.form.positiveInt("product_id"));
    if (!recipe) refuse(kNoSuchRecipeText);

    Transaction& tx = op.transaction();
    const ResearchEffects research = ResearchEffects::of(tx, catalog, op.playerId);
    // One production is allowed without research, and research adds to that: a total of 2 gives a
    // limit of 3, so a start is refused once 3 are unclaimed. Finished productions take up a place
    // until they are claimed.
    const int queueLimit = research.total(ResearchEffects::kFactoryQueue) + 1;
    ProductionStore productions(tx);
    if (productions.countUnclaimed(op.playerId) >= queueLimit) refuseFullQueue(queueLimit);
    // Paying also holds the player's row, so a second start of this player that arrives at the
    // same moment waits and then counts this production against the queue.
    AccountStore(tx).pay(op.playerId, kCoinCurrency, catalog.rules.productionCost);
    WarehouseStore warehouse(tx);
    for (const StockAmount& ingredient : recipe->ingredients) {
        if (!warehouse.take(op.playerId, ingredient.kind, ingredient.id, ingredient.quantity)) {
            refuse(kIngredientsShortText);
        }
    }
    ProductionRow production;
    production.recipeId = recipe->id;
    production.startedAt = op.now;
    // Fixed at the start, so research gained later does not move it. If 600 is shortened to 540 at
    // now 1000, finishAt is 1540 and the reply says 540.
    production.finishAt =
        op.now + ResearchEffects::shortened(recipe->craftTime, research.total(ResearchEffects::kCraftTimePercent));
    const auto id = productions.create(op.playerId, production, queueLimit);
    // The count above was taken before the payment held the player's row, so the limit is applied
    // again on insertion. With a limit of 1, two simultaneous starts can both count 0; the later
    // one gets no id here, and the refusal returns its coins and ingredients.
    if (!id) refuseFullQueue(queueLimit);

    op.data.beginObject();
    op.data.digits("p_id", recipe->id);
    op.data.integer("time_remaining", production.finishAt - op.now);
    op.data.digits("pp_id", *id);
    op.data.endObject();
}

void FactoryOperations::claimProduction(Operation& op) const {
    const GameCatalog& catalog = services_.catalog;
    const std::int64_t productionId = op.form.positiveInt("process_id");
    Transaction& tx = op.transaction();
    ProductionStore productions(tx);
    // Marking comes before any grant, so a repeated request stops here and earns nothing. On
    // failure the row is looked up to choose the text: no such production, already claimed, or not
    // finished.
    if (!productions.markClaimed(op.playerId, productionId, op.now, op.now + GameCatalog::kClientClockLeadSeconds)) {
        const auto production = productions.find(op.playerId, productionId);
        if (!production) refuse(kNoSuchProductionText);
        refuse(production->claimedAt ? kClaimedText : kNotFinishedText);
    }
    const ProductionRow production = *productions.find(op.playerId, productionId);
    const RecipeInfo* recipe = catalog.recipe(production.recipeId);
    if (!recipe) {
        // Stored data and catalog disagree, which is no mistake of the player's, hence a
        // DatabaseError. The rollback leaves the production unclaimed.
        throw DatabaseError("production " + std::to_string(productionId) + " makes recipe " +
                            std::to_string(production.recipeId) + ", which the data file no longer has");
    }
    WarehouseStore warehouse(tx);
    warehouse.add(op.playerId, kFactoryKind, recipe->id, 1);
    ExperienceGrant(tx, catalog).add(op.playerId, recipe->craftExp);
    AccountStore(tx).credit(op.playerId, kEssenceCurrency, recipe->essence);
    TaskProgressStore(tx, catalog).record(op.playerId, "produce", recipe->id, 1, catalog.dayOf(op.now));

    // Read back after the addition because the reply carries the total now held, not the 1 just
    // added.
    const StockRow held = *warehouse.find(op.playerId, kFactoryKind, recipe->id);
    op.data.beginObject();
    op.data.digits("process_id", productionId);
    op.data.key("info");
    op.data.beginObject();
    op.data.digits("w_itemsID", held.itemId);
    op.data.digits("w_itemsNumber", held.quantity);
    op.data.endObject();
    op.data.endObject();
}

}  // namespace farmserver
