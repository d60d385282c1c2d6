// Starting and claiming productions: the cost and the ingredients taken at once, the queue limit,
// the server's clock with a little skew allowed, a claim that pays out once, and refusals that
// change nothing.
#include "server/PlayerActionTest.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// Drives the production requests against a test server: a start pays coins and ingredients and
// opens a process, the clock is moved by hand, and a claim turns the finished process into a
// product with experience and essence. The helpers build the requests, and the tests read the
// outcome back through replies, SQL values and snapshots from state(). Refusals are proved by
// comparing a snapshot taken before the request with one taken after it. Player, server and clock
// are shared by the steps of a test, so the order of starts, advances and claims matters.
class FactoryActionsTest : public PlayerActionTest {
protected:
    // The recipe is text and goes into the body as it is, so a test can also send a malformed one.
    rapidjson::Document start(const std::string& recipe) {
        return server.api("Make/start_product_process_s", "user_id=" + std::to_string(player.id) +
                                                              "&product_id=" + recipe + "&sess_key=" + player.sessKey +
                                                              "&" + kKey);
    }
    // Starts a production and returns its id.
    std::string started(const std::string& recipe) {
        const auto reply = start(recipe);
        expectSuccess(reply);
        // The guard keeps a refused start from reading a missing member; the empty id then makes
        // later steps fail visibly.
        return reply.HasMember("data") ? reply["data"]["pp_id"].GetString() : "";
    }
    rapidjson::Document claim(const std::string& production) {
        return act("Make/claim_done_process", "process_id=" + production + "&" + kKey);
    }
    void holdTomatoes(int count) {
        // The upsert sets the stock to the count and does not add to it, so a test can call this
        // again to restore a known amount.
        sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 2, 2, " + std::to_string(count) +
            ") ON CONFLICT (account_id, kind, item_id) DO UPDATE SET quantity = excluded.quantity");
    }
    // The snapshot has to be a parameter: the request already runs while the arguments are
    // evaluated, so one taken in here would come too late.
    void expectRefusedUnchanged(const rapidjson::Document& reply, const std::string& before, int code,
                                const char* text) {
        expectRefused(reply, code, text);
        EXPECT_EQ(state(), before);
    }
};

TEST_F(FactoryActionsTest, AStartTakesTheCostAndEveryIngredientAndFinishesOnTheServersClock) {
    // One tomato more than the recipe needs, so the 1 left at the end shows that exactly four were
    // taken.
    holdTomatoes(5);
    const auto reply = start("2");  // ketchup: four tomatoes, one minute
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["p_id"].GetString(), "2");
    EXPECT_EQ(reply["data"]["time_remaining"].GetInt(), 60);
    EXPECT_EQ(reply["message"].GetInt64(), server.now());
    EXPECT_EQ(coins(), 1000 - 300);
    EXPECT_EQ(held(2, 2), 1);

    const auto list = act("Make/get_existing_process_s", "is_claimed=0&is_enabled=1&" + kKey);
    ASSERT_EQ(list["data"].Size(), 1u);
    EXPECT_STREQ(list["data"][0]["pp_id"].GetString(), reply["data"]["pp_id"].GetString());
    EXPECT_EQ(list["data"][0]["state"].GetInt(), 2);
}

TEST_F(FactoryActionsTest, StorageResearchShortensTheProductionTime) {
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 4, 2)");  // 5 % a level
    holdTomatoes(4);
    const auto reply = start("2");
    expectSuccess(reply);
    // Two levels at 5 % take 10 % off the 60 seconds, which leaves 54.
    EXPECT_EQ(reply["data"]["time_remaining"].GetInt(), 54);
}

TEST_F(FactoryActionsTest, TheQueueHoldsOneMoreThanTheQueueResearchLevel) {
    // Enough for all the starts here, so the queue is what refuses. The three accepted ones use 12
    // tomatoes and 900 of the 1000 coins.
    holdTomatoes(40);
    const std::string first = started("2");
    std::string before = state();
    // The number at the end of the text is the limit: research level 0 plus one.
    expectRefusedUnchanged(start("2"), before, 1, "你已達到最大生產上限 : 1");

    server.advance(60);
    before = state();
    expectRefusedUnchanged(start("2"), before, 1, "你已達到最大生產上限 : 1");  // finished but not claimed
    // The claim, not the passing of time, frees the place in the queue.
    expectSuccess(claim(first));
    started("2");

    // Level 1 raises the limit to 2, so one more start fits beside the one still running.
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 3, 1)");
    started("2");
    before = state();
    expectRefusedUnchanged(start("2"), before, 1, "你已達到最大生產上限 : 2");
}

TEST_F(FactoryActionsTest, TwentyStartsAtOnceFillTheQueueAndNoMore) {
    // Enough for all twenty starts at four each, and the coins would pay for three, so a second
    // start slipping past the queue check would show in the count.
    holdTomatoes(80);
    int startedCount = 0;
    for (const auto& reply : server.apiInParallel("Make/start_product_process_s",
                                                  "user_id=" + std::to_string(player.id) +
                                                      "&product_id=2&sess_key=" + player.sessKey + "&" + kKey,
                                                  20)) {
        ASSERT_TRUE(reply.HasMember("code"));
        startedCount += reply["code"].GetInt() == 0;
    }
    EXPECT_EQ(startedCount, 1);
    // The totals show that the refused requests paid nothing, not even for a moment that was left
    // uncorrected.
    EXPECT_EQ(coins(), 1000 - 300);
    EXPECT_EQ(held(2, 2), 80 - 4);
}

TEST_F(FactoryActionsTest, AStartIsRefusedWithoutChangingAnything) {
    holdTomatoes(4);
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 2, 7, 2)");  // pumpkins, no wheat
    // The short amounts sit one below what is needed: 299 of 300 coins and 3 of 4 tomatoes. The
    // last recipe decodes to a 2 followed by a semicolon and must not be read as 2.
    const struct {
        const char* what;
        std::string setUp;
        std::string recipe;
        int code;
        const char* text;
    } cases[] = {
        {"too few coins", "UPDATE accounts SET coins = 299 WHERE id = ?1", "2", 1, "金幣不足"},
        {"too few ingredients", "UPDATE warehouse SET quantity = 3 WHERE account_id = ?1 AND kind = 2 AND item_id = 2",
         "2", 1, "原料不足"},
        {"one of two ingredients", "", "5", 1, "原料不足"},
        {"no such recipe", "", "99", 1, "找不到這項配方"},
        {"recipe 0", "", "0", 5, nullptr},
        {"a recipe that is not a number", "", "2%3B", 5, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        if (!row.setUp.empty()) sql(row.setUp);
        // Taken after the row's own set-up, or that change would be blamed on the refused start.
        const std::string before = state();
        expectRefusedUnchanged(start(row.recipe), before, row.code, row.text);
        // Puts coins and tomatoes back so that the next row is refused for its own reason and not
        // for the previous row's shortage.
        sql("UPDATE accounts SET coins = 1000 WHERE id = ?1");
        holdTomatoes(4);
    }
}

TEST_F(FactoryActionsTest, AClaimOfAFinishedProductionPaysOutOnce) {
    // The tasks must be running before the claim, or task 23 would have no progress to count at
    // the end.
    act("task/auto_start_task_s", kKey);
    holdTomatoes(4);
    const std::string production = started("2");  // ketchup: 5 experience, 1 plant essence
    // Three seconds early is still too soon. Together with the next step this pins the tolerance:
    // 57 of 60 seconds is refused, 58 is accepted.
    server.advance(57);
    std::string before = state();
    expectRefusedUnchanged(claim(production), before, 1, "生產尚未完成");

    server.advance(1);  // two seconds early: the client's clock may run that far ahead
    const auto reply = claim(production);
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["process_id"].GetString(), production.c_str());
    EXPECT_TRUE(reply["data"].HasMember("info"));
    EXPECT_EQ(held(4, 2), 1);
    EXPECT_EQ(value("SELECT experience FROM accounts WHERE id = ?1"), 5);
    EXPECT_EQ(value("SELECT ame_points FROM accounts WHERE id = ?1"), 1);
    // This view has to follow the claim, since the essence it must bring was only just earned.
    const auto view = act("User/view_s", kKey);
    ASSERT_TRUE(view["data"]["userInfo"].HasMember("ame_point")) << "the refresh after the claim brings the essence";
    EXPECT_STREQ(view["data"]["userInfo"]["ame_point"].GetString(), "1");
    EXPECT_EQ(value("SELECT current_quantity FROM task_progress WHERE account_id = ?1 AND task_id = 23"), 1);
    EXPECT_EQ(act("Make/get_existing_process_s", "is_claimed=0&is_enabled=1&" + kKey)["data"].Size(), 0u);

    // A new snapshot, because the claim changed the state; the second attempt must leave the
    // payout as it is.
    before = state();
    expectRefusedUnchanged(claim(production), before, 1, "這項生產已經領取過了");
}

TEST_F(FactoryActionsTest, AClaimIsRefusedForAProductionThatIsNotTheirs) {
    const TestPlayer other = server.quickRegister();
    holdTomatoes(4);
    const std::string mine = started("2");
    // The production is finished, so being unripe cannot be the reason for the refusals below.
    server.advance(60);
    const std::string before = state();
    expectRefusedUnchanged(actAs(other, "Make/claim_done_process", "process_id=" + mine + "&" + kKey), before, 1,
                           "找不到這項生產");
    expectRefusedUnchanged(claim("999999"), before, 1, "找不到這項生產");
    // Id 0 is refused with code 5 as a malformed field, while a well-formed id that matches
    // nothing gets code 1.
    expectRefusedUnchanged(claim("0"), before, 5, nullptr);
}

TEST_F(FactoryActionsTest, TwentyClaimsOfOneProductionAtOnceAddOneProduct) {
    holdTomatoes(4);
    const std::string production = started("2");
    // Finished before the requests go out, so any one of the twenty could be the one that pays.
    server.advance(60);
    int claimed = 0;
    for (const auto& reply : server.apiInParallel("Make/claim_done_process",
                                                  "process_id=" + production + "&" + kKey + "&" +
                                                      TestServer::sessionFields(player),
                                                  20)) {
        ASSERT_TRUE(reply.HasMember("code"));
        claimed += reply["code"].GetInt() == 0;
    }
    EXPECT_EQ(claimed, 1);
    // Counting successes is not enough: a request could pay and still report a refusal, so the
    // stock, experience and essence are checked as well.
    EXPECT_EQ(held(4, 2), 1);
    EXPECT_EQ(value("SELECT experience FROM accounts WHERE id = ?1"), 5);
    EXPECT_EQ(value("SELECT ame_points FROM accounts WHERE id = ?1"), 1);
}

}  // namespace
}  // namespace farmserver::testing
