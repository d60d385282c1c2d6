// What the player's research levels do to the farm and the factory: each effect is the sum, over
// the research items that have it, of level × per_level. Read once per action, never stored.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace farmserver {

class ResearchEffects {
public:
    // The effects the data file may name.
    static constexpr std::string_view kPlantingsBonus = "plantings_bonus";        // plantings per reclaim
    static constexpr std::string_view kGrowthTimePercent = "growth_time_percent";  // growing time, % off
    static constexpr std::string_view kFactoryQueue = "factory_queue";            // productions held, extra
    static constexpr std::string_view kCraftTimePercent = "craft_time_percent";    // production time, % off
    static constexpr std::string_view kExperiencePercent = "experience_percent";  // harvest experience, % more
    static constexpr std::string_view kHarvestBonus = "harvest_bonus";            // units per harvest, extra
    static bool isKnown(std::string_view effect);

    ResearchEffects(const GameCatalog& catalog, const std::map<int, int>& levels);
    static ResearchEffects of(Transaction& tx, const GameCatalog& catalog, std::int64_t accountId);

    int total(std::string_view effect) const;

    // `seconds` less `percent` per cent, rounded down, never below zero.
    static std::int64_t shortened(std::int64_t seconds, int percent);
    // `amount` plus `percent` per cent, rounded down.
    static std::int64_t raised(std::int64_t amount, int percent);

private:
    std::map<std::string, int, std::less<>> totals_;
};

}  // namespace farmserver
