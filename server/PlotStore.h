// The player's 15 farm plots. Plot ids come from the table key, so they are unique across players
// and ascend in field order (the client draws the k-th lowest id on field k).
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace farmserver {

enum PlotState : int { kPlotLocked = 1, kPlotResting = 2, kPlotNeedsReclaim = 3, kPlotPlantable = 4, kPlotPlanted = 5 };

struct PlotRow {
    std::int64_t id = 0;
    int field = 0;  // 1..15
    int state = kPlotPlantable;
    int plantingsLeft = 0;
    int reclaimPrice = 0;
};

class PlotStore {
public:
    explicit PlotStore(Transaction& tx) : tx_(tx) {}

    void createStarting(std::int64_t accountId, const std::vector<StartingPlot>& plots);
    // In field order.
    std::vector<PlotRow> list(std::int64_t accountId);
    // Whether a locked plot among `rows` has an unlock grade the player has reached.
    static bool unlockDue(const std::vector<PlotRow>& rows, int grade, const std::vector<StartingPlot>& plots);
    // Locked plots whose unlock grade the player has reached now need reclaiming.
    void unlockReached(std::int64_t accountId, int grade, const std::vector<StartingPlot>& plots);
    // One of the player's plots; nothing for a plot of another player or no plot at all.
    std::optional<PlotRow> find(std::int64_t accountId, std::int64_t plotId);

    // State changes, each one conditional UPDATE that holds only from the state it starts from;
    // false (nothing changed) when the plot is not in that state.
    // Plantable (with plantings left) to planted.
    bool markPlanted(std::int64_t accountId, std::int64_t plotId);
    // Needing reclaim to plantable, with `plantings` plantings left.
    bool markReclaimed(std::int64_t accountId, std::int64_t plotId, int plantings);
    // Planted to plantable with one planting less, or to needing reclaim when that was the last.
    bool markHarvested(std::int64_t accountId, std::int64_t plotId);

private:
    Transaction& tx_;
};

}  // namespace farmserver
