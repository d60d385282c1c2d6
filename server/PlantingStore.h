// Crops on the player's plots. Planting ids come from the table key (unique across players).
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace farmserver {

struct PlantingRow {
    std::int64_t id = 0;
    std::int64_t plotId = 0;
    int seedId = 0;
    int fertiliserId = 0;
    std::int64_t plantedAt = 0;
    std::int64_t matureAt = 0;
    int pestState = 0;
    std::optional<std::int64_t> harvestedAt;
};

class PlantingStore {
public:
    explicit PlantingStore(Transaction& tx) : tx_(tx) {}

    // The new planting's id.
    std::int64_t create(std::int64_t accountId, const PlantingRow& planting);
    // One of the player's plantings, harvested or not; nothing for another player's.
    std::optional<PlantingRow> find(std::int64_t accountId, std::int64_t plantingId);
    // Crops not yet harvested, by planting id.
    std::vector<PlantingRow> listGrowing(std::int64_t accountId);

    // Conditional UPDATEs; false (nothing changed) when the condition does not hold.
    // Harvests, at `now`, a crop that is mature by `matureBy` and not yet harvested.
    bool markHarvested(std::int64_t accountId, std::int64_t plantingId, std::int64_t now, std::int64_t matureBy);
    // Clears the pests of a crop that is not yet harvested and has some.
    bool clearPests(std::int64_t accountId, std::int64_t plantingId);

private:
    Transaction& tx_;
};

}  // namespace farmserver
