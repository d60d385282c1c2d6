// Planting rows; a harvested crop keeps its row with the harvest time, so a second harvest of it
// finds the row and is refused.
#include "server/PlantingStore.h"

namespace farmserver {
namespace {

const char* const kPlantingColumns =
    "id, plot_id, seed_id, fertiliser_id, planted_at, mature_at, pest_state, harvested_at FROM plantings ";

PlantingRow readPlanting(const Statement& row) {
    return {row.integer(0),
            row.integer(1),
            static_cast<int>(row.integer(2)),
            static_cast<int>(row.integer(3)),
            row.integer(4),
            row.integer(5),
            static_cast<int>(row.integer(6)),
            row.optionalInteger(7)};
}

}  // namespace

std::int64_t PlantingStore::create(std::int64_t accountId, const PlantingRow& planting) {
    tx_.prepare(
           "INSERT INTO plantings (account_id, plot_id, seed_id, fertiliser_id, planted_at, mature_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, accountId)
        .bind(2, planting.plotId)
        .bind(3, static_cast<std::int64_t>(planting.seedId))
        .bind(4, static_cast<std::int64_t>(planting.fertiliserId))
        .bind(5, planting.plantedAt)
        .bind(6, planting.matureAt)
        .run();
    return tx_.lastInsertId();
}

std::optional<PlantingRow> PlantingStore::find(std::int64_t accountId, std::int64_t plantingId) {
    Statement query = tx_.prepare(std::string("SELECT ") + kPlantingColumns + "WHERE id = ?2 AND account_id = ?1");
    query.bind(1, accountId).bind(2, plantingId);
    if (!query.step()) return std::nullopt;
    return readPlanting(query);
}

std::vector<PlantingRow> PlantingStore::listGrowing(std::int64_t accountId) {
    Statement query = tx_.prepare(std::string("SELECT ") + kPlantingColumns +
                                  "WHERE account_id = ?1 AND harvested_at IS NULL ORDER BY id");
    query.bind(1, accountId);
    std::vector<PlantingRow> rows;
    while (query.step()) rows.push_back(readPlanting(query));
    return rows;
}

bool PlantingStore::markHarvested(std::int64_t accountId, std::int64_t plantingId, std::int64_t now,
                                  std::int64_t matureBy) {
    tx_.prepare(
           "UPDATE plantings SET harvested_at = ?3 "
           "WHERE id = ?2 AND account_id = ?1 AND harvested_at IS NULL AND mature_at <= ?4")
        .bind(1, accountId)
        .bind(2, plantingId)
        .bind(3, now)
        .bind(4, matureBy)
        .run();
    return tx_.changes() == 1;
}

bool PlantingStore::clearPests(std::int64_t accountId, std::int64_t plantingId) {
    tx_.prepare(
           "UPDATE plantings SET pest_state = 0 "
           "WHERE id = ?2 AND account_id = ?1 AND harvested_at IS NULL AND pest_state > 0")
        .bind(1, accountId)
        .bind(2, plantingId)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver
