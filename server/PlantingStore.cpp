// Planting rows; a harvested crop keeps its row with the harvest time.
#include "server/PlantingStore.h"

namespace farmserver {

std::vector<PlantingRow> PlantingStore::listGrowing(std::int64_t accountId) {
    Statement query = tx_.prepare(
        "SELECT id, plot_id, seed_id, fertiliser_id, planted_at, mature_at, pest_state FROM plantings "
        "WHERE account_id = ?1 AND harvested_at IS NULL ORDER BY id");
    query.bind(1, accountId);
    std::vector<PlantingRow> rows;
    while (query.step()) {
        rows.push_back({query.integer(0), query.integer(1), static_cast<int>(query.integer(2)),
                        static_cast<int>(query.integer(3)), query.integer(4), query.integer(5),
                        static_cast<int>(query.integer(6))});
    }
    return rows;
}

}  // namespace farmserver
