// Plot rows, created in field order so that their ids ascend with the field.
#include "server/PlotStore.h"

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

std::vector<PlotRow> PlotStore::list(std::int64_t accountId) {
    Statement query = tx_.prepare(
        "SELECT id, field, state, plantings_left, reclaim_price FROM plots WHERE account_id = ?1 ORDER BY field");
    query.bind(1, accountId);
    std::vector<PlotRow> plots;
    while (query.step()) {
        plots.push_back({query.integer(0), static_cast<int>(query.integer(1)), static_cast<int>(query.integer(2)),
                         static_cast<int>(query.integer(3)), static_cast<int>(query.integer(4))});
    }
    return plots;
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
