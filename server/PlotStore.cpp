// Plot rows, created in field order so that their ids ascend with the field. A plot's plantings
// are counted down at each harvest, as the client counts them, so the two always agree.
#include "server/PlotStore.h"

#include <algorithm>

namespace farmserver {

void PlotStore::createStarting(std::int64_t accountId, const std::vector<StartingPlot>& plots) {
    for (std::size_t index = 0; index < plots.size(); ++index) {
        const StartingPlot& plot = plots[index];
        tx_.prepare(
               "INSERT INTO plots (account_id, field, state, plantings_left, reclaim_price) VALUES (?1, ?2, ?3, ?4, "
               "?5)")
            .bind(1, accountId)
            .bind(2, static_cast<std::int64_t>(index + 1))
            .bind(3, static_cast<std::int64_t>(plot.state))
            .bind(4, static_cast<std::int64_t>(plot.plantings))
            .bind(5, static_cast<std::int64_t>(plot.reclaimPrice))
            .run();
    }
}

namespace {

PlotRow readPlot(const Statement& row) {
    return {row.integer(0), static_cast<int>(row.integer(1)), static_cast<int>(row.integer(2)),
            static_cast<int>(row.integer(3)), static_cast<int>(row.integer(4))};
}

}  // namespace

std::vector<PlotRow> PlotStore::list(std::int64_t accountId) {
    Statement query = tx_.prepare(
        "SELECT id, field, state, plantings_left, reclaim_price FROM plots WHERE account_id = ?1 ORDER BY field");
    query.bind(1, accountId);
    std::vector<PlotRow> plots;
    while (query.step()) plots.push_back(readPlot(query));
    return plots;
}

std::optional<PlotRow> PlotStore::find(std::int64_t accountId, std::int64_t plotId) {
    Statement query = tx_.prepare(
        "SELECT id, field, state, plantings_left, reclaim_price FROM plots WHERE id = ?2 AND account_id = ?1");
    query.bind(1, accountId).bind(2, plotId);
    if (!query.step()) return std::nullopt;
    return readPlot(query);
}

bool PlotStore::markPlanted(std::int64_t accountId, std::int64_t plotId) {
    tx_.prepare("UPDATE plots SET state = ?3 WHERE id = ?2 AND account_id = ?1 AND state = ?4 AND plantings_left >= 1")
        .bind(1, accountId)
        .bind(2, plotId)
        .bind(3, static_cast<std::int64_t>(kPlotPlanted))
        .bind(4, static_cast<std::int64_t>(kPlotPlantable))
        .run();
    return tx_.changes() == 1;
}

bool PlotStore::markReclaimed(std::int64_t accountId, std::int64_t plotId, int plantings) {
    tx_.prepare("UPDATE plots SET state = ?3, plantings_left = ?4 WHERE id = ?2 AND account_id = ?1 AND state = ?5")
        .bind(1, accountId)
        .bind(2, plotId)
        .bind(3, static_cast<std::int64_t>(kPlotPlantable))
        .bind(4, static_cast<std::int64_t>(plantings))
        .bind(5, static_cast<std::int64_t>(kPlotNeedsReclaim))
        .run();
    return tx_.changes() == 1;
}

bool PlotStore::markHarvested(std::int64_t accountId, std::int64_t plotId) {
    // Every SET expression reads the row as it was before the update.
    tx_.prepare(
           "UPDATE plots SET plantings_left = plantings_left - 1, "
           "state = CASE WHEN plantings_left <= 1 THEN ?3 ELSE ?4 END "
           "WHERE id = ?2 AND account_id = ?1 AND state = ?5 AND plantings_left >= 1")
        .bind(1, accountId)
        .bind(2, plotId)
        .bind(3, static_cast<std::int64_t>(kPlotNeedsReclaim))
        .bind(4, static_cast<std::int64_t>(kPlotPlantable))
        .bind(5, static_cast<std::int64_t>(kPlotPlanted))
        .run();
    return tx_.changes() == 1;
}

bool PlotStore::unlockDue(const std::vector<PlotRow>& rows, int grade, const std::vector<StartingPlot>& plots) {
    return std::any_of(rows.begin(), rows.end(), [&](const PlotRow& row) {
        if (row.state != kPlotLocked || row.field < 1 || row.field > static_cast<int>(plots.size())) return false;
        const auto& unlockGrade = plots[static_cast<std::size_t>(row.field - 1)].unlockGrade;
        return unlockGrade && *unlockGrade <= grade;
    });
}

void PlotStore::unlockReached(std::int64_t accountId, int grade, const std::vector<StartingPlot>& plots) {
    for (std::size_t index = 0; index < plots.size(); ++index) {
        const auto& unlockGrade = plots[index].unlockGrade;
        if (!unlockGrade || *unlockGrade > grade) continue;
        tx_.prepare("UPDATE plots SET state = ?3 WHERE account_id = ?1 AND field = ?2 AND state = ?4")
            .bind(1, accountId)
            .bind(2, static_cast<std::int64_t>(index + 1))
            .bind(3, static_cast<std::int64_t>(kPlotNeedsReclaim))
            .bind(4, static_cast<std::int64_t>(kPlotLocked))
            .run();
    }
}

}  // namespace farmserver
