// What the research panel derives from a catalog entry and the player's level in it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/research/ResearchProgress.h"

namespace {

// An entry of `levels` levels; level n gives "效果 n" and costs n x 100 coins, except that the third
// names no requirement at all.
std::shared_ptr<ResearchStaticData> entryOf(int levels) {
    auto entry = std::make_shared<ResearchStaticData>();
    for (int n = 1; n <= levels; ++n) {
        auto level = std::make_shared<ResearchLevelStaticData>();
        level->level = n;
        level->description = "效果 " + std::to_string(n);
        if (n != 3) {
            auto price = std::make_shared<ResearchLevelRequirementStaticData>();
            price->quantity = n * 100;
            level->addRequirement(price);
        }
        entry->addLevel(level);
    }
    return entry;
}

}  // namespace

TEST(ResearchProgressTest, LevelTextEffectsAndPriceFollowTheLevelReached) {
    struct Case {
        int levels, level;
        const char *levelText, *current, *next;
        int price;
        bool maxed;
    } cases[] = {
        {4, 0, "Lv. 0 -> 1", "未研究", "效果 1", 100, false},
        {4, 1, "Lv. 1 -> 2", "效果 1", "效果 2", 200, false},
        {4, 2, "Lv. 2 -> 3", "效果 2", "效果 3", 0, false},  // the third level names no price
        {4, 3, "Lv. 3 -> Max", "效果 3", "效果 4", 400, false},
        {4, 4, "Lv. Max", "效果 4", "", 0, true},
        {4, 6, "", "", "", 0, true},  // past the last level the catalog knows
        {1, 0, "Lv. 0 -> Max", "未研究", "效果 1", 100, false},
        {0, 0, "Lv. Max", "未研究", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, level " + std::to_string(c.level));
        auto entry = entryOf(c.levels);
        const ResearchProgress progress(*entry, c.level);
        EXPECT_EQ(progress.levelText(), c.levelText);
        EXPECT_EQ(progress.currentEffect(), c.current);
        EXPECT_EQ(progress.nextEffect(), c.next);
        EXPECT_EQ(progress.price(), c.price);
        EXPECT_EQ(progress.isMaxed(), c.maxed);
    }
}
