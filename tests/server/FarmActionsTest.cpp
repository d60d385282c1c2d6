// Planting, reclaiming, pest treatment and harvesting: what each takes and gives on the server's
// clock, every refusal (which changes nothing), and a crop harvested once however often it is sent.
#include "server/PlayerActionTest.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// Takes crops through their life against a test server: a planting uses up a seed and a
// fertiliser, the clock is advanced by hand, and a harvest moves the yield to the warehouse and
// wears down the plot until it has to be reclaimed. Pest treatment acts on a crop in between. The
// helpers send the requests and return planting ids for the later steps. SQL sets up what would
// take long to reach by playing, and replies, single values and whole-state snapshots show the
// result. Plots, stock and clock are shared within a test, so its steps depend on their order.
class FarmActionsTest : public PlayerActionTest {
protected:
    // Requests name a plot by its row id, not by its field number, so this looks the id up and
    // returns it as text ready for a form body or an SQL string.
    std::string field(int number) { return std::to_string(plotOnField(number)); }
    rapidjson::Document plant(int fieldNumber, int seed, int fertiliser) {
        return act("Plant/plants", "landID=" + field(fieldNumber) + "&seedID=" + std::to_string(seed) +
                                       "&fid=" + std::to_string(fertiliser) + "&" + kKey);
    }
    // Plants and returns the planting id.
    std::string planted(int fieldNumber, int seed, int fertiliser) {
        const auto reply = plant(fieldNumber, seed, fertiliser);
        expectSuccess(reply);
        // A refused planting yields an empty id instead of a read of a missing member.
        return reply.HasMember("data") ? reply["data"]["p_id"].GetString() : "";
    }
    rapidjson::Document harvest(const std::string& plantingId) {
        return act("Plant/harvestCrops", "pid=" + plantingId + "&" + kKey);
    }
    // Has to run before the action that a task is meant to count, or there is no progress row to
    // read afterwards.
    void startTasks() { act("task/auto_start_task_s", kKey); }
};

TEST_F(FarmActionsTest, PlantingTakesASeedAndAFertiliserAndTheCropGrowsOnTheServersClock) {
    startTasks();
    const auto reply = plant(1, 1, 1);
    expectSuccess(reply);
    const auto& crop = reply["data"];
    EXPECT_EQ(reply["message"].GetInt64(), server.now());
    EXPECT_STREQ(crop["l_id"].GetString(), field(1).c_str());
    EXPECT_STREQ(crop["s_id"].GetString(), "1");
    EXPECT_EQ(crop["fid"].GetInt(), 1);
    EXPECT_EQ(crop["stage"].GetInt(), 1);
    EXPECT_EQ(crop["surplusTime"].GetInt(), 30);
    // The epochs arrive as strings, unlike surplusTime, so they are converted before the
    // comparison.
    EXPECT_EQ(std::atoll(crop["plantEpoch"].GetString()), server.now());
    EXPECT_EQ(std::atoll(crop["matureEpoch"].GetString()), server.now() + 30);

    EXPECT_EQ(held(1, 1), 4);
    EXPECT_EQ(held(5, 1), 4);
    // The plot states seen in these tests are 5 while a crop stands, 4 when the plot can be
    // planted, and 3 when it must be reclaimed first.
    EXPECT_EQ(value("SELECT state FROM plots WHERE id = " + field(1)), 5);
    const auto crops = act("Plant/getcrop", kKey);
    ASSERT_EQ(crops["data"].Size(), 1u);
    EXPECT_STREQ(crops["data"][0]["p_id"].GetString(), crop["p_id"].GetString());
    EXPECT_EQ(value("SELECT current_quantity FROM task_progress WHERE account_id = ?1 AND task_id = 1"), 1)
        << "the first task asks for one planting";
}

TEST_F(FarmActionsTest, GrowthResearchShortensTheGrowingTimeByItsLevelInPerCent) {
    // Seed 4 takes 300 s, so level 3 leaves 97 % or 291 s and level 10 leaves 270 s. Seed 1 takes
    // 30 s, so level 10 leaves 27 s.
    const struct {
        int level, seed;
        std::int64_t growing;
    } cases[] = {{0, 4, 300}, {3, 4, 291}, {10, 4, 270}, {10, 1, 27}};
    // Moves on with each row, because the crop of the row before still occupies its plot.
    int fieldNumber = 1;
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.level) + " / seed " + std::to_string(row.seed));
        // Replaces the level left by the previous row; a plain insert would conflict from the
        // second row on.
        sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 2, " + std::to_string(row.level) +
            ") ON CONFLICT (account_id, research_id) DO UPDATE SET level = excluded.level");
        // Refills what is already in stock, so that no row runs out of seeds or fertiliser.
        sql("UPDATE warehouse SET quantity = 9 WHERE account_id = ?1");
        // Adds seed 4 where the update found no row for it; in later rows the insert does nothing.
        sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 1, 4, 9) ON CONFLICT DO NOTHING");
        const auto reply = plant(fieldNumber++, row.seed, 1);
        expectSuccess(reply);
        EXPECT_EQ(reply["data"]["surplusTime"].GetInt64(), row.growing);
    }
}

TEST_F(FarmActionsTest, APlantingIsRefusedWithoutChangingAnything) {
    const TestPlayer other = server.quickRegister();
    const std::string theirPlot = std::to_string(
        value("SELECT id FROM plots WHERE account_id = " + std::to_string(other.id) + " AND field = 1"));
    // Occupies field 2 for the row about a planted plot. It comes before the refusals, so it is
    // not counted as a change made by them.
    planted(2, 1, 1);
    // Takes text, not numbers, so that the rows can send values that are no valid ids.
    const auto on = [&](const std::string& plot, const std::string& seed, const std::string& fertiliser) {
        return "landID=" + plot + "&seedID=" + seed + "&fid=" + fertiliser + "&" + kKey;
    };
    // A row departs from a valid planting in one place, so its text shows which check refused it.
    // The plot id 4294967297 would become 1 if cut to 32 bits and must be refused instead.
    // Fertilisers and pest tools share warehouse kind 5, so tool 4 has to be told apart by what it
    // is, not by where it is stored.
    expectAllRefusedUnchanged(
        "Plant/plants",
        {
            {"another player's plot", on(theirPlot, "1", "1"), 1, "找不到這塊農地"},
            {"no such plot", on("999999", "1", "1"), 1, "找不到這塊農地"},
            {"a locked plot", on(field(12), "1", "1"), 1, "這塊農地尚未解鎖"},
            {"a plot to reclaim", on(field(7), "1", "1"), 1, "這塊農地需要先開墾"},
            {"a planted plot", on(field(2), "1", "1"), 1, "這塊農地已經種了作物"},
            {"a seed not held", on(field(1), "3", "1"), 1, "種子不足"},
            {"no such seed", on(field(1), "99", "1"), 1, "找不到這種種子"},
            {"a fertiliser not held", on(field(1), "1", "3"), 1, "肥料不足"},
            {"a pest tool for a fertiliser", on(field(1), "1", "4"), 1, "找不到這種肥料"},
            {"a plot id that is not a number", on("1%20OR%201", "1", "1"), 5, nullptr},
            {"seed 0", on(field(1), "0", "1"), 5, nullptr},
            {"a negative fertiliser", on(field(1), "1", "-1"), 5, nullptr},
            {"a plot id past the largest int", on("4294967297", "1", "1"), 5, nullptr},
            {"no fertiliser field", "landID=" + field(1) + "&seedID=1&" + kKey, 5, nullptr},
        });
}

TEST_F(FarmActionsTest, ReclaimingCostsThePlotsPriceAndGivesItsPlantings) {
    const auto reply = act("Seed/ReclaimedLand", "lid=" + field(7) + "&" + kKey);
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["l_id"].GetString(), field(7).c_str());
    EXPECT_EQ(reply["data"]["l_State"].GetInt(), 4);
    EXPECT_EQ(reply["data"]["l_plantNumber"].GetInt(), 3);
    EXPECT_EQ(coins(), 1000 - 200);
    EXPECT_EQ(value("SELECT plantings_left FROM plots WHERE id = " + field(7)), 3);
    // Planting at once shows that the plot is really usable and not merely reported as such.
    planted(7, 1, 1);

    // Two levels add two plantings to the usual three, which gives the 5 below.
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 1, 2)");
    const auto improved = act("Seed/ReclaimedLand", "lid=" + field(8) + "&" + kKey);
    expectSuccess(improved);
    EXPECT_EQ(improved["data"]["l_plantNumber"].GetInt(), 5) << "land research adds a planting a level";
    // The price differs by plot: 200 for field 7 and 400 for field 8, which leaves 400 of the 1000
    // coins.
    EXPECT_EQ(coins(), 1000 - 200 - 400);
}

TEST_F(FarmActionsTest, AReclaimIsRefusedWithoutChangingAnything) {
    const TestPlayer other = server.quickRegister();
    const std::string theirs = std::to_string(
        value("SELECT id FROM plots WHERE account_id = " + std::to_string(other.id) + " AND field = 7"));
    // One coin below the price of field 10. The other rows are refused for the plot or the field,
    // whatever the coins.
    sql("UPDATE accounts SET coins = 1199 WHERE id = ?1");
    expectAllRefusedUnchanged("Seed/ReclaimedLand",
                              {
                                  {"too few coins", "lid=" + field(10) + "&" + kKey, 1, "金幣不足"},
                                  {"a plantable plot", "lid=" + field(1) + "&" + kKey, 1, "這塊農地已經可以種植了"},
                                  {"a locked plot", "lid=" + field(15) + "&" + kKey, 1, "這塊農地尚未解鎖"},
                                  {"another player's plot", "lid=" + theirs + "&" + kKey, 1, "找不到這塊農地"},
                                  {"no plot id", kKey, 5, nullptr},
                                  {"plot 0", "lid=0&" + kKey, 5, nullptr},
                              });
    // The same request with one coin more goes through, which fixes the edge of the price check.
    sql("UPDATE accounts SET coins = 1200 WHERE id = ?1");
    expectSuccess(act("Seed/ReclaimedLand", "lid=" + field(10) + "&" + kKey));
    EXPECT_EQ(coins(), 0) << "exactly the price is enough";
}

TEST_F(FarmActionsTest, AHarvestYieldsIntoTheWarehouseWithExperienceOnceTheCropIsMature) {
    startTasks();
    const std::string crop = planted(1, 1, 2);  // the middle fertiliser adds one unit, ripe in 30 s
    // Three seconds before the crop is ripe, one more than the tolerance allows.
    server.advance(27);
    const std::string before = state();
    expectRefused(harvest(crop), 1, "作物還沒成熟");
    EXPECT_EQ(state(), before);

    // Seed 1 brings 1 experience, so the harvest reaches exactly 30. The grade rises to 2 and the
    // 30 are used up, which is why experience reads 0 afterwards. This change must come after the
    // snapshot comparison above, or it would look like an effect of the refused harvest.
    sql("UPDATE accounts SET experience = 29 WHERE id = ?1");  // one short of grade 2
    server.advance(1);  // two seconds early: the client's clock may run that far ahead
    const auto reply = harvest(crop);
    expectSuccess(reply);
    const auto& data = reply["data"];
    EXPECT_STREQ(data["w_itemsID"].GetString(), "1");
    // Two units is the yield with fertiliser 1, and fertiliser 2 adds the third.
    EXPECT_STREQ(data["w_itemsNumber"].GetString(), "3");
    // The id in the reply is that of the warehouse row the yield went into.
    EXPECT_EQ(std::atoll(data["w_id"].GetString()),
              value("SELECT id FROM warehouse WHERE account_id = ?1 AND kind = 2 AND item_id = 1"));
    EXPECT_STREQ(data["lid"].GetString(), field(1).c_str());
    EXPECT_EQ(data["sid"].GetInt64(), std::atoll(crop.c_str())) << "the planting, not the seed";
    EXPECT_STREQ(data["cellPrice"].GetString(), "4");
    EXPECT_EQ(held(2, 1), 3);
    EXPECT_EQ(value("SELECT grade FROM accounts WHERE id = ?1"), 2);
    EXPECT_EQ(value("SELECT experience FROM accounts WHERE id = ?1"), 0);
    EXPECT_EQ(value("SELECT state FROM plots WHERE id = " + field(1)), 4);
    EXPECT_EQ(value("SELECT plantings_left FROM plots WHERE id = " + field(1)), 2);
    // A harvested crop leaves the list of crops, though its id is still known: the repeat below is
    // told that it was already harvested, not that it does not exist.
    EXPECT_EQ(act("Plant/getcrop", kKey)["data"].Size(), 0u);
    EXPECT_EQ(value("SELECT current_quantity FROM task_progress WHERE account_id = ?1 AND task_id = 22"), 1);

    const std::string after = state();
    expectRefused(harvest(crop), 1, "這株作物已經收成了");
    EXPECT_EQ(state(), after);
}

TEST_F(FarmActionsTest, ResearchRaisesTheYieldAndTheHarvestExperience) {
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 6, 2)");  // +1 unit a level
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 5, 5)");  // +10 % a level
    // A single seed is enough, as the test plants once.
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 1, 4, 1)");
    const std::string crop = planted(1, 4, 1);
    server.advance(300);
    expectSuccess(harvest(crop));
    // Three units without research, plus one for each of the two levels.
    EXPECT_EQ(held(2, 4), 3 + 2);
    // Five levels add 50 %, so 5 becomes 7.5 and is cut to 7.
    EXPECT_EQ(value("SELECT experience FROM accounts WHERE id = ?1"), 7) << "5 experience and half of it, rounded down";
}

TEST_F(FarmActionsTest, TheLastPlantingLeavesThePlotToBeReclaimed) {
    // Skips the earlier harvests, so the next one is the plot's last.
    sql("UPDATE plots SET plantings_left = 1 WHERE account_id = ?1 AND field = 1");
    const std::string crop = planted(1, 1, 1);
    server.advance(30);
    expectSuccess(harvest(crop));
    EXPECT_EQ(value("SELECT state FROM plots WHERE id = " + field(1)), 3);
    EXPECT_EQ(value("SELECT plantings_left FROM plots WHERE id = " + field(1)), 0);
    // The plot is the player's own and empty, so the used-up plantings alone cause this refusal.
    expectRefused(plant(1, 1, 1), 1, "這塊農地需要先開墾");
    // Reclaiming must also work on a worn-out plot, not only on one that was never used, and the
    // planting after it closes the circle.
    expectSuccess(act("Seed/ReclaimedLand", "lid=" + field(1) + "&" + kKey));
    expectSuccess(plant(1, 1, 1));
}

TEST_F(FarmActionsTest, AHarvestIsRefusedForACropThatIsNotTheirs) {
    const TestPlayer other = server.quickRegister();
    const std::string theirPlot = std::to_string(
        value("SELECT id FROM plots WHERE account_id = " + std::to_string(other.id) + " AND field = 1"));
    // Planted through the other player's own session, so the crop exists and is valid, but belongs
    // to someone else.
    const auto theirs = actAs(other, "Plant/plants", "landID=" + theirPlot + "&seedID=1&fid=1&" + kKey);
    expectSuccess(theirs);
    // Well past the 30 seconds, so ripeness cannot be the reason for a refusal.
    server.advance(60);
    expectAllRefusedUnchanged("Plant/harvestCrops",
                              {
                                  {"another player's crop", "pid=" + std::string(theirs["data"]["p_id"].GetString()) +
                                                                "&" + kKey,
                                   1, "找不到這株作物"},
                                  {"no such crop", "pid=999999&" + kKey, 1, "找不到這株作物"},
                                  {"crop 0", "pid=0&" + kKey, 5, nullptr},
                                  {"a crop id that is not a number", "pid=x&" + kKey, 5, nullptr},
                              });
}

TEST_F(FarmActionsTest, TwentyHarvestsOfOneCropAtOnceYieldOnce) {
    const std::string crop = planted(1, 1, 1);
    // Ripe before the requests go out, so that any of the twenty could succeed.
    server.advance(30);
    const auto replies = server.apiInParallel(
        "Plant/harvestCrops", "pid=" + crop + "&" + kKey + "&" + TestServer::sessionFields(player), 20);
    int harvested = 0;
    for (const auto& reply : replies) {
        ASSERT_TRUE(reply.HasMember("code"));
        if (reply["code"].GetInt() == 0) {
            ++harvested;
        } else {
            // The other requests must be told that the crop is gone; a different refusal would
            // point to a failure under load.
            EXPECT_STREQ(reply["message"].GetString(), "這株作物已經收成了");
        }
    }
    EXPECT_EQ(harvested, 1);
    // One harvest's worth of yield and experience, and one planting used, prove that no second
    // request paid out behind a refusal.
    EXPECT_EQ(held(2, 1), 2);
    EXPECT_EQ(value("SELECT experience FROM accounts WHERE id = ?1"), 1);
    EXPECT_EQ(value("SELECT plantings_left FROM plots WHERE id = " + field(1)), 2);
}

TEST_F(FarmActionsTest, APestToolClearsTheCropsPestsAndIsUsedUp) {
    const std::string crop = planted(1, 1, 1);
    // The pests are written straight to the planting, so the test does not depend on how they come
    // about.
    sql("UPDATE plantings SET pest_state = 2 WHERE id = " + crop);
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 5, 4, 1)");
    // The pest request carries no access key.
    const auto reply = act("Plant/Pyrethrum", "pid=" + crop + "&tid=4");
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["p_id"].GetString(), crop.c_str());
    // The treatment leaves the crop growing in its first stage.
    EXPECT_EQ(reply["data"]["stage"].GetInt(), 1);
    EXPECT_STREQ(reply["data"]["isPest_state"].GetString(), "0");
    // The only tool in stock is spent.
    EXPECT_EQ(held(5, 4), 0);
    EXPECT_EQ(act("Plant/getcrop", kKey)["data"][0]["P_state"].GetInt(), 0);
}

TEST_F(FarmActionsTest, APestTreatmentIsRefusedWithoutChangingAnything) {
    const std::string clean = planted(1, 1, 1);
    const std::string infested = planted(2, 1, 1);
    const std::string harvested = planted(3, 1, 1);
    // The crop to be harvested gets pests too, so that its refusal comes from the harvest and not
    // from having nothing to treat.
    sql("UPDATE plantings SET pest_state = 1 WHERE id IN (" + infested + ", " + harvested + ")");
    // Three of tool 4, so the crop rows are not refused for lack of stock; tool 5 is left out for
    // the row that needs it missing.
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 5, 4, 3)");
    // The harvest needs a ripe crop. The other two ripen as well but stay on their plots, so they
    // can still be treated.
    server.advance(30);
    expectSuccess(harvest(harvested));
    expectAllRefusedUnchanged("Plant/Pyrethrum",
                              {
                                  {"a crop without pests", "pid=" + clean + "&tid=4", 1, "這株作物沒有蟲害"},
                                  {"a tool not held", "pid=" + infested + "&tid=5", 1, "殺蟲劑不足"},
                                  {"a fertiliser for a tool", "pid=" + infested + "&tid=1", 1, "找不到這種殺蟲劑"},
                                  {"a harvested crop", "pid=" + harvested + "&tid=4", 1, "這株作物已經收成了"},
                                  {"no such crop", "pid=999999&tid=4", 1, "找不到這株作物"},
                                  {"no tool", "pid=" + infested, 5, nullptr},
                              });
}

}  // namespace
}  // namespace farmserver::testing
