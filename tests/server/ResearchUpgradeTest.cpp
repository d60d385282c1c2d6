// Buying research levels: the next level's catalog price in coins, one level at a time up to the
// last, the reply's totals, and nothing changed by a refusal.
#include "server/PlayerActionTest.h"

namespace farmserver::testing {
namespace {

class ResearchUpgradeTest : public PlayerActionTest {
protected:
    // Sends only the id: the level to buy is not in the request, so it has to come from what the
    // player already has.
    rapidjson::Document upgrade(int researchId) {
        return act("Research/upgrade_research", "research_id=" + std::to_string(researchId) + "&" + kKey);
    }
    // Reads the stored row directly, so it is meant for after an upgrade has succeeded and the row
    // exists.
    std::int64_t level(int researchId) {
        return value("SELECT level FROM research_levels WHERE account_id = ?1 AND research_id = " +
                     std::to_string(researchId));
    }
};

TEST_F(ResearchUpgradeTest, BuysTheNextLevelAtItsCatalogPriceAndAnswersTheNewTotals) {
    // Puts a research task in progress with nothing counted yet, so the upgrade below has a row to
    // add its 1 to.
    sql("INSERT INTO task_progress (account_id, task_id, target_quantity) VALUES (?1, 7, 1)");
    const auto first = upgrade(2);  // growth research: level 1 costs 300 coins
    expectSuccess(first);
    // Checked first because RapidJSON's GetInt asserts on a value of another type. The level is a
    // JSON number here, while the totals are strings.
    ASSERT_TRUE(first["data"]["level"].IsInt());
    EXPECT_EQ(first["data"]["level"].GetInt(), 1);
    EXPECT_STREQ(first["data"]["research_id"].GetString(), "2");
    EXPECT_STREQ(first["data"]["gold"].GetString(), "700");
    EXPECT_STREQ(first["data"]["diamond"].GetString(), "20");
    EXPECT_EQ(value("SELECT current_quantity FROM task_progress WHERE account_id = ?1 AND task_id = 7"), 1)
        << "a research task counts the upgrade";

    // The player began with 1000 coins: 1000 - 300 leaves the 700 above, and 700 - 600 leaves 100.
    const auto second = upgrade(2);  // level 2 costs 600
    expectSuccess(second);
    EXPECT_EQ(second["data"]["level"].GetInt(), 2);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(level(2), 2);
}

TEST_F(ResearchUpgradeTest, CoinsExactlyAtThePriceAreEnough) {
    // Exactly the price of level 1, so a comparison that asked for more than the price would fail
    // here.
    sql("UPDATE accounts SET coins = 300 WHERE id = ?1");
    expectSuccess(upgrade(2));
    EXPECT_EQ(coins(), 0);
}

TEST_F(ResearchUpgradeTest, RefusalsChangeNothing) {
    sql("UPDATE accounts SET coins = 299 WHERE id = ?1");
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 1, 3)");  // its last level
    // 4294967298 is 2^32 + 2: cut down to 32 bits it would become 2, a research that exists. It
    // must be refused as malformed (5), like "2x", and not with the codes for a request the game
    // understood (1).
    expectAllRefusedUnchanged("Research/upgrade_research",
                              {
                                  {"one coin short", "research_id=2&" + kKey, 1, "金幣不足"},
                                  {"already at the last level", "research_id=1&" + kKey, 1, "這項研究已達最高等級"},
                                  {"no such research", "research_id=99&" + kKey, 1, "找不到這項研究"},
                                  {"an id no int holds", "research_id=4294967298&" + kKey, 5, nullptr},
                                  {"not a number", "research_id=2x&" + kKey, 5, nullptr},
                                  {"no research named", kKey, 5, nullptr},
                              });
}

TEST_F(ResearchUpgradeTest, ParallelUpgradesPayEachLevelOnce) {
    sql("UPDATE accounts SET coins = 1900 WHERE id = ?1");  // levels 1 to 3 of growth: 300 + 600 + 1000
    // Three requests succeed and 17 are refused. If two of them could both see level 0, they would
    // pay 300 twice for one level, and the coins would not reach level 3 exactly.
    EXPECT_EQ(actInParallel("Research/upgrade_research", "research_id=2&" + kKey, 20),
              (std::map<int, int>{{0, 3}, {1, 17}}));
    EXPECT_EQ(level(2), 3);
    EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace farmserver::testing
