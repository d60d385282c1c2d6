// Buying research levels: the next level's catalog price in coins, one level at a time up to the
// last, the reply's totals, and nothing changed by a refusal.
#include "server/PlayerFixture.h"

#include <map>

namespace farmserver::testing {
namespace {

class ResearchUpgradeTest : public PlayerFixture {
protected:
    rapidjson::Document upgrade(int researchId) {
        return act("Research/upgrade_research", "research_id=" + std::to_string(researchId));
    }
    std::int64_t level(int researchId) {
        return number("SELECT level FROM research_levels WHERE account_id = ?1 AND research_id = " +
                      std::to_string(researchId));
    }
};

TEST_F(ResearchUpgradeTest, BuysTheNextLevelAtItsCatalogPriceAndAnswersTheNewTotals) {
    sql("INSERT INTO task_progress (account_id, task_id, target_quantity) VALUES (?1, 7, 1)");
    const auto first = upgrade(2);  // growth research: level 1 costs 300 coins
    ASSERT_EQ(codeOf(first), 0) << messageOf(first);
    EXPECT_TRUE(first["data"]["level"].IsInt());
    EXPECT_EQ(first["data"]["level"].GetInt(), 1);
    EXPECT_STREQ(first["data"]["research_id"].GetString(), "2");
    EXPECT_STREQ(first["data"]["gold"].GetString(), "700");
    EXPECT_STREQ(first["data"]["diamond"].GetString(), "20");
    EXPECT_EQ(number("SELECT current_quantity FROM task_progress WHERE account_id = ?1 AND task_id = 7"), 1)
        << "a research task counts the upgrade";

    const auto second = upgrade(2);  // level 2 costs 600
    ASSERT_EQ(codeOf(second), 0) << messageOf(second);
    EXPECT_EQ(second["data"]["level"].GetInt(), 2);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(level(2), 2);
}

TEST_F(ResearchUpgradeTest, CoinsExactlyAtThePriceAreEnough) {
    sql("UPDATE accounts SET coins = 300 WHERE id = ?1");
    ASSERT_EQ(codeOf(upgrade(2)), 0);
    EXPECT_EQ(coins(), 0);
}

TEST_F(ResearchUpgradeTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        const char* arrange;  // SQL with ?1 = the player
        std::string fields;
        int code;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"one coin short", "UPDATE accounts SET coins = 299 WHERE id = ?1", "research_id=2", 1, "金幣不足"},
        {"already at the last level", "INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 1, 3)",
         "research_id=1", 1, "最高等級"},
        {"no such research", nullptr, "research_id=99", 1, "找不到這項研究"},
        {"an id out of every range", nullptr, "research_id=4294967298", 5, ""},
        {"not a number", nullptr, "research_id=2x", 5, ""},
        {"no research named", nullptr, "", 5, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        if (row.arrange) sql(row.arrange);
        const std::string before = snapshot();
        const auto reply = act("Research/upgrade_research", row.fields);
        EXPECT_EQ(codeOf(reply), row.code);
        EXPECT_NE(messageOf(reply).find(row.message), std::string::npos) << messageOf(reply);
        EXPECT_FALSE(reply.HasMember("data"));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ResearchUpgradeTest, ParallelUpgradesPayEachLevelOnce) {
    sql("UPDATE accounts SET coins = 1900 WHERE id = ?1");  // levels 1 to 3 of growth: 300 + 600 + 1000
    EXPECT_EQ(actAtOnce("Research/upgrade_research", "research_id=2", 20), (std::map<int, int>{{0, 3}, {1, 17}}));
    EXPECT_EQ(level(2), 3);
    EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace farmserver::testing
