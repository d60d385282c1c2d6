// Claiming a task's reward: once, only when its progress reached the goal, the reward granted as
// the client credits it, the chain's next task started, and a daily task restarted at midnight.
#include "server/PlayerActionTest.h"

namespace farmserver::testing {
namespace {

class TaskClaimTest : public PlayerActionTest {
protected:
    void SetUp() override { act("task/auto_start_task_s", kKey); }  // the login: task 1 and the dailies, login counted
    rapidjson::Document claim(int taskId) {
        return act("task/claim_task_s", "task_id=" + std::to_string(taskId) + "&" + kKey);
    }
    // This is an UPDATE, so it changes nothing unless the task has already been started. SetUp
    // starts tasks 1 and 22, the two it is used on.
    void setProgress(int taskId, int current) {
        sql("UPDATE task_progress SET current_quantity = " + std::to_string(current) +
            " WHERE account_id = ?1 AND task_id = " + std::to_string(taskId));
    }
    // Both values stay as the strings the reply carries, so expectations are written as "0" or as
    // a number turned into text.
    struct Listed {
        std::string current;
        std::string claimTime;  // empty while unclaimed
    };
    // Keyed by task id, with a fresh request on each call. Only the first progress entry of a task
    // is read, and a task the server leaves out is absent from the map, which the tests check with
    // count().
    std::map<int, Listed> listed() {
        std::map<int, Listed> tasks;
        const auto reply = act("task/get_user_task_progress_s", kKey);
        for (const auto& row : reply["data"].GetArray()) {
            tasks[std::atoi(row["task_id"].GetString())] = {
                row["progress"][0]["current_quantity"].GetString(),
                row["claim_time"].IsString() ? row["claim_time"].GetString() : ""};
        }
        return tasks;
    }
};

TEST_F(TaskClaimTest, AFinishedTaskGrantsItsRewardOnceAndShowsAsClaimed) {
    const std::int64_t coinsBefore = coins();
    const auto reply = claim(21);  // the daily login task: 50 coins
    expectSuccess(reply);
    EXPECT_TRUE(reply["data"].IsObject());
    EXPECT_EQ(coins(), coinsBefore + 50);
    // The exact comparison works because the test clock stands still between the claim and this
    // line.
    EXPECT_EQ(listed().at(21).claimTime, std::to_string(server.now()));
    expectAllRefusedUnchanged("task/claim_task_s",
                              {{"a second claim", "task_id=21&" + kKey, 1, "這項任務的獎勵已經領取過了"}});
}

TEST_F(TaskClaimTest, AClaimStartsTheChainsNextTask) {
    // Task 1 has a goal of 1, so this finishes it without playing.
    setProgress(1, 1);
    expectSuccess(claim(1));
    const auto tasks = listed();
    ASSERT_TRUE(tasks.count(2));
    EXPECT_EQ(tasks.at(2).current, "0");
    EXPECT_EQ(tasks.at(2).claimTime, "");
    EXPECT_FALSE(tasks.count(1)) << "the chain shows its furthest task";

    // Puts task 4 straight at 10 of 10, so its claim can be tested without working through the
    // tasks before it.
    sql("INSERT INTO task_progress (account_id, task_id, current_quantity, target_quantity) VALUES (?1, 4, 10, 10)");
    const std::int64_t diamondsBefore = diamonds();
    expectSuccess(claim(4));
    EXPECT_EQ(diamonds(), diamondsBefore + 2) << "a diamond reward";
    EXPECT_TRUE(listed().count(5));
}

TEST_F(TaskClaimTest, RefusalsChangeNothing) {
    setProgress(22, 4);  // one harvest short of five
    // Task 3 exists but SetUp starts only task 1 of the main chain, so it is refused differently
    // from the unknown 99. The empty id is answered with code 5 instead of 1.
    expectAllRefusedUnchanged("task/claim_task_s",
                              {
                                  {"progress below the goal", "task_id=22&" + kKey, 1, "任務尚未完成"},
                                  {"a task not started", "task_id=3&" + kKey, 1, "這項任務還沒開始"},
                                  {"no such task", "task_id=99&" + kKey, 1, "找不到這項任務"},
                                  {"not a number", "task_id=&" + kKey, 5, nullptr},
                              });
}

TEST_F(TaskClaimTest, ADailyTaskFinishedBeforeMidnightRestartsUnclaimed) {
    setProgress(22, 5);
    // At 15:00 UTC the shifted time of day is 82800, which leaves 3600 seconds. Exactly at
    // midnight the result is a full 86400, never 0, so the clock always crosses into another day.
    const std::int64_t secondsToMidnight = 86400 - (server.now() + 8 * 3600) % 86400;  // the game's day is UTC+8
    server.advance(secondsToMidnight);
    const std::int64_t coinsBefore = coins();
    // No login or list request comes between the clock change and this claim, so the claim itself
    // has to notice that yesterday's 5 of 5 no longer counts.
    expectRefused(claim(22), 1, "任務尚未完成");
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(listed().at(22).current, "0");
    EXPECT_EQ(listed().at(22).claimTime, "");
}

TEST_F(TaskClaimTest, TwentyParallelClaimsGrantOnce) {
    const std::int64_t coinsBefore = coins();
    // Exactly one request may win; the other nineteen must get the ordinary refusal code 1 and not
    // some other error.
    EXPECT_EQ(actInParallel("task/claim_task_s", "task_id=21&" + kKey, 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(coins(), coinsBefore + 50);
}

}  // namespace
}  // namespace farmserver::testing
