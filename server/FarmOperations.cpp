// Plot and crop lists. Locked plots open (to be reclaimed) once the player reaches their grade;
// the list is where that shows.
#include "server/FarmOperations.h"

#include "server/AccountStore.h"
#include "server/PlantingStore.h"
#include "server/PlotStore.h"
#include "server/Router.h"

#include <algorithm>

namespace farmserver {

void FarmOperations::addTo(Router& router) {
    const OperationOptions player{true, Access::Player};
    router.addOperation("seed/getSeedList_s", player, [this](Operation& op) { plotList(op); });
    router.addOperation("Plant/getcrop", player, [this](Operation& op) { cropList(op); });
}

int FarmOperations::cropStage(std::int64_t plantedAt, std::int64_t matureAt, std::int64_t now) {
    if (now >= matureAt) return 4;
    if (now <= plantedAt) return 1;
    const std::int64_t saplingEnd = plantedAt + 2 * (matureAt - plantedAt) / 3;
    return now < saplingEnd ? 2 : 3;
}

void FarmOperations::plotList(Operation& op) const {
    Transaction& tx = op.transaction();
    const PlayerRecord player = AccountStore(tx).load(op.playerId);
    PlotStore plots(tx);
    plots.unlockReached(op.playerId, player.grade, services_.catalog.newAccount.plots);
    op.data.beginArray();
    for (const PlotRow& plot : plots.list(op.playerId)) {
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
        op.data.digits("p_id", crop.id);
        op.data.digits("l_id", crop.plotId);
        op.data.digits("s_id", crop.seedId);
        op.data.integer("stage", cropStage(crop.plantedAt, crop.matureAt, op.now));
        op.data.integer("surplusTime", std::max<std::int64_t>(0, crop.matureAt - op.now));
        op.data.integer("P_state", crop.pestState);
        op.data.digits("plantEpoch", crop.plantedAt);
        op.data.digits("matureEpoch", crop.matureAt);
        op.data.endObject();
    }
    op.data.endArray();
}

}  // namespace farmserver
