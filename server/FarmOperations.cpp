// Plot and crop lists and the farm's actions. Locked plots open (to be reclaimed) once the player
// reaches their grade; the list is where that shows. Every action takes what it needs through
// conditional updates, so it happens once however often it is sent, and a refusal rolls back
// everything the action had done.
#include "server/FarmOperations.h"

#include "server/AccountStore.h"
#include "server/ExperienceGrant.h"
#include "server/PlantingStore.h"
#include "server/PlotStore.h"
#include "server/Refusal.h"
#include "server/ResearchEffects.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"
#include "server/WarehouseStore.h"

#include <algorithm>
#include <optional>

namespace farmserver {
namespace {

// Runs a plot through its cycle: reclaiming buys it a number of plantings, planting uses seed and
// fertiliser and stores a crop with a fixed maturity time, and harvesting turns the crop into
// stock and experience and releases the plot. The actions first try to change the plot or crop
// and, when that fails, choose a refusal text from its row. Later refusals, such as missing stock,
// are thrown too and rely on the transaction to undo that first change. Growth is computed from
// stored times at each reply, so nothing has to update a crop as it grows.
const char* const kNoSuchSeedText = "找不到這種種子";
const char* const kNoSuchFertiliserText = "找不到這種肥料";
const char* const kNoSuchPestToolText = "找不到這種殺蟲劑";
const char* const kSeedShortText = "種子不足";
const char* const kFertiliserShortText = "肥料不足";
const char* const kPestToolShortText = "殺蟲劑不足";
const char* const kNoSuchCropText = "找不到這株作物";
const char* const kHarvestedText = "這株作物已經收成了";
const char* const kNotMatureText = "作物還沒成熟";
const char* const kNoPestsText = "這株作物沒有蟲害";

[[noreturn]] void refuse(const char* text) { throw Refusal(RefusalCode::GameRule, text); }

// Why an action found the plot in the wrong state (or found no plot of this player).
[[noreturn]] void refusePlot(const std::optional<PlotRow>& plot) {
    if (!plot) refuse("找不到這塊農地");
    switch (plot->state) {
        case kPlotLocked: refuse("這塊農地尚未解鎖");
        case kPlotResting: refuse("這塊農地正在休耕");
        case kPlotPlantable:
            // A plantable plot with plantings left, say 2, has no need of reclaiming. With 0 left
            // it is used up, so it leaves the switch for the text that asks for reclaiming.
            if (plot->plantingsLeft >= 1) refuse("這塊農地已經可以種植了");
            break;
        case kPlotPlanted: refuse("這塊農地已經種了作物");
        default: break;
    }
    refuse("這塊農地需要先開墾");
}

// Why a crop could not be harvested or treated.
[[noreturn]] void refuseCrop(const std::optional<PlantingRow>& crop, const char* otherwise) {
    // The order matters: a missing row has nothing to inspect, and a harvested crop is reported as
    // such before the caller's own reason, which fits just a crop still on its plot.
    if (!crop) refuse(kNoSuchCropText);
    if (crop->harvestedAt) refuse(kHarvestedText);
    refuse(otherwise);
}

// The members every crop reply shares.
void writeCrop(JsonWriter& out, const PlantingRow& crop, std::int64_t now) {
    out.digits("p_id", crop.id);
    out.digits("l_id", crop.plotId);
    out.digits("s_id", crop.seedId);
    out.integer("stage", FarmOperations::cropStage(crop.plantedAt, crop.matureAt, now));
    out.integer("surplusTime", std::max<std::int64_t>(0, crop.matureAt - now));
    out.digits("plantEpoch", crop.plantedAt);
    out.digits("matureEpoch", crop.matureAt);
}

}  // namespace

void FarmOperations::addTo(Router& router) {
    const OperationOptions player{true, Access::Player};
    router.addOperation("seed/getSeedList_s", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { plotList(op); });
    router.addOperation("Plant/getcrop", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { cropList(op); });
    router.addOperation("Plant/plants", player, [this](Operation& op) { plant(op); });
    router.addOperation("Seed/ReclaimedLand", player, [this](Operation& op) { reclaim(op); });
    // The pest request carries no access key.
    router.addOperation("Plant/Pyrethrum", {false, Access::Player}, [this](Operation& op) { treatPests(op); });
    router.addOperation("Plant/harvestCrops", player, [this](Operation& op) { harvest(op); });
}

// The stage depends on the clock alone: 1 at planting, 2 for the first two thirds of the growing
// time, 3 for the rest, 4 when mature. Planted at 1000 and mature at 1900, saplingEnd is 1600, so
// 1599 gives 2 and 1600 gives 3. Maturity is tested first, so a growing time of 0 gives 4 at once.
int FarmOperations::cropStage(std::int64_t plantedAt, std::int64_t matureAt, std::int64_t now) {
    if (now >= matureAt) return 4;
    if (now <= plantedAt) return 1;
    // Multiplying before dividing loses less to integer rounding: a growing time of 5 gives 10 / 3
    // = 3, where dividing first would give 2.
    const std::int64_t saplingEnd = plantedAt + 2 * (matureAt - plantedAt) / 3;
    return now < saplingEnd ? 2 : 3;
}

void FarmOperations::plotList(Operation& op) const {
    Transaction& tx = op.transaction();
    const PlayerRecord player = AccountStore(tx).load(op.playerId);
    const std::vector<StartingPlot>& startingPlots = services_.catalog.newAccount.plots;
    PlotStore plots(tx);
    std::vector<PlotRow> rows = plots.list(op.playerId);
    // A read, until a grade the player reached opens a plot.
    if (PlotStore::unlockDue(rows, player.grade, startingPlots)) {
        // The operation is registered as readOnly, so it has to ask for writing before the first
        // update. The rows are then fetched again, since the copy in hand still shows the plots as
        // locked.
        op.requireWriting();
        plots.unlockReached(op.playerId, player.grade, startingPlots);
        rows = plots.list(op.playerId);
    }
    op.data.beginArray();
    for (const PlotRow& plot : rows) {
        op.data.beginObject();
        op.data.digits("l_id", plot.id);
        op.data.digits("l_state", plot.state);
        op.data.digits("l_plantNumber", plot.plantingsLeft);
        op.data.digits("l_p", plot.reclaimPrice);
        op.data.endObject();
    }
    op.data.endArray();
}

void FarmOperations::cropList(Operation& op) const {
    op.data.beginArray();
    for (const PlantingRow& crop : PlantingStore(op.transaction()).listGrowing(op.playerId)) {
        op.data.beginObject();
        writeCrop(op.data, crop, op.now);
        op.data.integer("P_state", crop.pestState);
        op.data.endObject();
    }
    op.data.endArray();
}

void FarmOperations::plant(Operation& op) const {
    const GameCatalog& catalog = services_.catalog;
    const std::int64_t plotId = op.form.positiveInt("landID");
    const SeedInfo* seed = catalog.seed(op.form.positiveInt("seedID"));
    const ConsumableInfo* fertiliser = catalog.consumable(op.form.positiveInt("fid"));
    if (!seed) refuse(kNoSuchSeedText);
    // Pest tools come from the same catalog lookup, so finding the id is not enough and the use is
    // checked too. Planting without fertiliser is refused.
    if (!fertiliser || fertiliser->use != "fertiliser") refuse(kNoSuchFertiliserText);

    Transaction& tx = op.transaction();
    PlotStore plots(tx);
    // The plot is taken before any stock; if seed or fertiliser then runs short, the thrown
    // refusal frees it again.
    if (!plots.markPlanted(op.playerId, plotId)) refusePlot(plots.find(op.playerId, plotId));
    WarehouseStore warehouse(tx);
    if (!warehouse.take(op.playerId, kSeedKind, seed->id, 1)) refuse(kSeedShortText);
    if (!warehouse.take(op.playerId, kConsumableKind, fertiliser->id, 1)) refuse(kFertiliserShortText);

    // The growing time the client promises: research shortens it, the fertiliser does not.
    const int percentOff =
        ResearchEffects::of(tx, catalog, op.playerId).total(ResearchEffects::kGrowthTimePercent);
    PlantingRow crop;
    crop.plotId = plotId;
    crop.seedId = seed->id;
    crop.fertiliserId = fertiliser->id;
    crop.plantedAt = op.now;
    // Fixed here, so research finished later does not speed up a crop already in the ground.
    crop.matureAt = op.now + ResearchEffects::shortened(seed->ripeTime, percentOff);
    crop.id = PlantingStore(tx).create(op.playerId, crop);
    TaskProgressStore(tx, catalog).record(op.playerId, "plant", seed->id, 1, catalog.dayOf(op.now));

    op.data.beginObject();
    writeCrop(op.data, crop, op.now);
    op.data.integer("fid", fertiliser->id);
    op.data.endObject();
}

void FarmOperations::reclaim(Operation& op) const {
    const GameCatalog& catalog = services_.catalog;
    const std::int64_t plotId = op.form.positiveInt("lid");
    Transaction& tx = op.transaction();
    PlotStore plots(tx);
    // Read before the update, because the price is needed afterwards and a refusal is explained by
    // the state found here.
    const std::optional<PlotRow> plot = plots.find(op.playerId, plotId);
    // A rule of 3 plantings and a research bonus of 2 give 5, which is both stored and sent back
    // as l_plantNumber.
    const int plantings = catalog.rules.plantingsPerReclaim +
                          ResearchEffects::of(tx, catalog, op.playerId).total(ResearchEffects::kPlantingsBonus);
    if (!plot || !plots.markReclaimed(op.playerId, plotId, plantings)) refusePlot(plot);
    // The client takes the same price from its own coins when the reply says the plot is plantable.
    AccountStore(tx).pay(op.playerId, kCoinCurrency, plot->reclaimPrice);
    TaskProgressStore(tx, catalog).record(op.playerId, "reclaim", 0, 1, catalog.dayOf(op.now));

    op.data.beginObject();
    op.data.digits("l_id", plotId);
    op.data.integer("l_plantNumber", plantings);
    op.data.integer("l_State", kPlotPlantable);
    op.data.endObject();
}

void FarmOperations::treatPests(Operation& op) const {
    const std::int64_t plantingId = op.form.positiveInt("pid");
    const ConsumableInfo* tool = services_.catalog.consumable(op.form.positiveInt("tid"));
    if (!tool || tool->use != "pest_tool") refuse(kNoSuchPestToolText);

    Transaction& tx = op.transaction();
    PlantingStore plantings(tx);
    // Pests are cleared before the tool is taken, so a crop with nothing to treat is refused
    // without using one up.
    if (!plantings.clearPests(op.playerId, plantingId)) refuseCrop(plantings.find(op.playerId, plantingId), kNoPestsText);
    if (!WarehouseStore(tx).take(op.playerId, kConsumableKind, tool->id, 1)) refuse(kPestToolShortText);

    const PlantingRow crop = *plantings.find(op.playerId, plantingId);
    op.data.beginObject();
    writeCrop(op.data, crop, op.now);
    op.data.digits("isPest_state", crop.pestState);
    op.data.endObject();
}

void FarmOperations::harvest(Operation& op) const {
    const GameCatalog& catalog = services_.catalog;
    const std::int64_t plantingId = op.form.positiveInt("pid");
    Transaction& tx = op.transaction();
    PlantingStore plantings(tx);
    // Marking the crop first means a repeated request fails here, before stock or experience is
    // granted.
    if (!plantings.markHarvested(op.playerId, plantingId, op.now, op.now + GameCatalog::kClientClockLeadSeconds)) {
        refuseCrop(plantings.find(op.playerId, plantingId), kNotMatureText);
    }
    const PlantingRow crop = *plantings.find(op.playerId, plantingId);
    const SeedInfo* seed = catalog.seed(crop.seedId);
    if (!seed) throw DatabaseError("planting " + std::to_string(crop.id) + " grows seed " +
                                   std::to_string(crop.seedId) + ", which the data file no longer has");
    // Crop and plot have to change together. A growing crop on a plot that is not planted means
    // the stored rows disagree, so this is a DatabaseError and the harvest mark is rolled back.
    if (!PlotStore(tx).markHarvested(op.playerId, crop.plotId)) {
        throw DatabaseError("plot " + std::to_string(crop.plotId) + " of planting " + std::to_string(crop.id) +
                            " is not planted");
    }

    const ResearchEffects research = ResearchEffects::of(tx, catalog, op.playerId);
    const ConsumableInfo* fertiliser = catalog.consumable(crop.fertiliserId);
    // Base yield plus two bonuses: 4 from the seed, 2 from the fertiliser and 1 from research give
    // 7. A fertiliser gone from the catalog counts as 0, whereas a missing seed stops the harvest.
    // Research counts as it stands now, not as it was at planting.
    const int units = seed->harvestQuantity + (fertiliser ? fertiliser->harvestBonus : 0) +
                      research.total(ResearchEffects::kHarvestBonus);
    WarehouseStore warehouse(tx);
    warehouse.add(op.playerId, kHarvestKind, seed->id, units);
    ExperienceGrant(tx, catalog)
        .add(op.playerId, ResearchEffects::raised(seed->exp, research.total(ResearchEffects::kExperiencePercent)));
    TaskProgressStore(tx, catalog).record(op.playerId, "harvest", seed->id, 1, catalog.dayOf(op.now));

    // Looked up after the addition, so there is a row even for the player's first harvest of this
    // seed.
    const StockRow held = *warehouse.find(op.playerId, kHarvestKind, seed->id);
    op.data.beginObject();
    op.data.digits("w_id", held.id);
    op.data.digits("w_itemsID", held.itemId);
    op.data.digits("w_itemsNumber", held.quantity);  // the new total, which the client files as it is
    op.data.digits("lid", crop.plotId);
    op.data.integer("sid", crop.id);  // the planting, which the client takes off the plot
    // Each seed needs a harvest product in the catalog, as the price is read from it directly.
    op.data.digits("cellPrice", catalog.harvestProduct(seed->id)->unitPrice);
    op.data.endObject();
}

}  // namespace farmserver
