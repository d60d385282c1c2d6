// Effect totals from the levels bought; an item the data file no longer has counts for nothing.
#include "server/ResearchEffects.h"

#include "server/ResearchStore.h"

#include <algorithm>
#include <array>

namespace farmserver {

// Turns research levels into per-effect totals and applies percentages to amounts. The static of()
// loads a player's levels, the constructor sums them into totals_ by effect name, and total()
// answers 0 for an effect without an entry. The totals are a snapshot, so an upgrade made
// afterwards needs a new object.
bool ResearchEffects::isKnown(std::string_view effect) {
    static constexpr std::array<std::string_view, 6> kKnown = {
        kPlantingsBonus, kGrowthTimePercent, kFactoryQueue, kCraftTimePercent, kExperiencePercent, kHarvestBonus};
    return std::find(kKnown.begin(), kKnown.end(), effect) != kKnown.end();
}

ResearchEffects::ResearchEffects(const GameCatalog& catalog, const std::map<int, int>& levels) {
    for (const auto& [researchId, level] : levels) {
        const ResearchInfo* item = catalog.researchItem(researchId);
        if (!item) continue;
        // A stored level beyond the item's list counts only up to its end: level 5 of 3 at 10 per
        // level adds 30.
        const int reachable = std::min(level, static_cast<int>(item->levels.size()));
        totals_[item->effect] += reachable * item->perLevel;
    }
}

ResearchEffects ResearchEffects::of(Transaction& tx, const GameCatalog& catalog, std::int64_t accountId) {
    return ResearchEffects(catalog, ResearchStore(tx).levels(accountId));
}

int ResearchEffects::total(std::string_view effect) const {
    const auto found = totals_.find(effect);
    return found == totals_.end() ? 0 : found->second;
}

// Clamping makes 150 per cent give 0, not a negative time; 10 seconds less 25 per cent is 750 /
// 100 = 7.
std::int64_t ResearchEffects::shortened(std::int64_t seconds, int percent) {
    return seconds * (100 - std::clamp(percent, 0, 100)) / 100;
}

std::int64_t ResearchEffects::raised(std::int64_t amount, int percent) {
    return amount * (100 + std::max(percent, 0)) / 100;
}

}  // namespace farmserver
