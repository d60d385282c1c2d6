// Claiming the daily sign-in reward: once a game day, the first item of the day the calendar
// shows, the count going on after day 7 and starting again after a missed day.
#include "server/PlayerActionTest.h"

#include <array>

namespace farmserver::testing {
namespace {

class SignInClaimTest : public PlayerActionTest {
protected:
    // Shifting by 28800 seconds before the division makes the day number change at 16:00 UTC:
    // 57599 gives day 0 and 57600 gives day 1. The result is written to last_sign_in_day below, so
    // it must count days as the server does.
    std::int64_t today() const { return (server.now() + 8 * 3600) / 86400; }  // the game's day is UTC+8
    rapidjson::Document claim() { return act("user/claimsigninreward_s", kKey); }
    // Asks the server again on every call, so it shows the state after the latest claim. The
    // fields arrive as JSON strings, which is why the tests compare with "1" and not 1.
    std::string signInField(const char* name) { return act("User/view_s", kKey)["data"]["userInfo"][name].GetString(); }
};

TEST_F(SignInClaimTest, TheFirstClaimGrantsDayOneAndTheSecondOfTheDayIsRefused) {
    EXPECT_EQ(signInField("claimed_sign_in_reward"), "0");
    const std::int64_t coinsBefore = coins();
    const auto reply = claim();
    expectSuccess(reply);
    EXPECT_TRUE(reply["data"].IsObject());
    EXPECT_EQ(coins(), coinsBefore + 100) << "day 1: 100 coins";
    EXPECT_EQ(signInField("claimed_sign_in_reward"), "1");
    EXPECT_EQ(signInField("consecutive_sign_in_day"), "1");
    expectAllRefusedUnchanged("user/claimsigninreward_s",
                              {{"a second claim the same day", kKey, 1, "今天已經簽到過了，明天再來吧"}});

    // A full 86400 seconds reaches the next game day whatever the hour the test began, without
    // skipping one.
    server.advance(86400);
    expectSuccess(claim());
    EXPECT_EQ(held(1, 1), 5 + 5) << "day 2: five carrot seeds on top of the starting five";
    EXPECT_EQ(signInField("consecutive_sign_in_day"), "2");
}

TEST_F(SignInClaimTest, TheRewardFollowsTheConsecutiveDays) {
    // The streak and the days since the last claim are written into the account; expectedDay is
    // the calendar day, 1 to 7, that must follow.
    struct Case {
        const char* what;
        int streak;
        int daysSinceLastClaim;
        int expectedDay;
    };
    // With a claim yesterday, the expected day is streak % 7 + 1: 5 gives 6, 6 gives 7, 7 gives 1
    // and 8 gives 2. A gap of two days gives 1 whatever the streak.
    const std::vector<Case> cases = {
        {"day 6 after five days in a row", 5, 1, 6},     {"day 7 after six days in a row", 6, 1, 7},
        {"day 8 starts the calendar again", 7, 1, 1},    {"day 9", 8, 1, 2},
        {"a missed day starts again at day 1", 5, 2, 1},
    };
    // What each calendar day grants, as (coins, diamonds, carrot seeds) added.
    const std::map<int, std::array<std::int64_t, 3>> grants = {
        {1, {100, 0, 0}}, {2, {0, 0, 5}}, {6, {0, 3, 0}}, {7, {0, 10, 0}}};
    // All rows use the same player, whose coins, diamonds and seeds pile up from row to row, so
    // only the differences around each claim are compared.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        sql("UPDATE accounts SET sign_in_streak = " + std::to_string(row.streak) +
            ", last_sign_in_day = " + std::to_string(today() - row.daysSinceLastClaim) + " WHERE id = ?1");
        // Read before the claim, this is the day about to be granted; the same value is expected
        // after it, so claiming must not move the display on to tomorrow.
        EXPECT_EQ(signInField("consecutive_sign_in_day"), std::to_string(row.expectedDay)) << "what the client shows";
        const std::array<std::int64_t, 3> before = {coins(), diamonds(), held(1, 1)};
        expectSuccess(claim());
        // at() throws for a day that has no entry, so a new case with another expected day also
        // needs its line in grants.
        const std::array<std::int64_t, 3> expected = grants.at(row.expectedDay);
        EXPECT_EQ(coins() - before[0], expected[0]);
        EXPECT_EQ(diamonds() - before[1], expected[1]);
        EXPECT_EQ(held(1, 1) - before[2], expected[2]);
        EXPECT_EQ(signInField("consecutive_sign_in_day"), std::to_string(row.expectedDay));
    }
}

TEST_F(SignInClaimTest, TwentyParallelClaimsGrantOnce) {
    const std::int64_t coinsBefore = coins();
    // The map counts replies by result code: one success with 0 and nineteen refusals with 1. The
    // balance below then shows that the reward was paid once.
    EXPECT_EQ(actInParallel("user/claimsigninreward_s", kKey, 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(coins(), coinsBefore + 100);
}

}  // namespace
}  // namespace farmserver::testing
