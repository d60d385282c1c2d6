// Crops growing on the player's plots. Planting ids come from the table key (unique across players).
#pragma once

#include "server/Database.h"

#include <cstdint>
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
};

class PlantingStore {
public:
    explicit PlantingStore(Transaction& tx) : tx_(tx) {}

    // Crops not yet harvested, by planting id.
    std::vector<PlantingRow> listGrowing(std::int64_t accountId);

private:
    Transaction& tx_;
};

}  // namespace farmserver
