// Claiming a task's reward: once, only when its progress reached the goal, the reward granted as
// the client credits it, the chain's next task started, and a daily task restarted at midnight.
#include "server/PlayerFixture.h"

#include <map>

namespace farmserver::testing {
namespace {

class TaskClaimTest : public PlayerFixture {
protected:
    void SetUp() override { act("task/auto_start_task_s"); }  // the login: task 1 and the dailies, login counted
    rapidjson::Document claim(int taskId) { return act("task/claim_task_s", "task_id=" + std::to_string(taskId)); }
    void setProgress(int taskId, int current) {
        sql("UPDATE task_progress SET current_quantity = " + std::to_string(current) +
            " WHERE account_id = ?1 AND task_id = " + std::to_string(taskId));
    }
    struct Listed {
        std::string current;
        std::string claimTime;  // empty while unclaimed
    };
    std::map<int, Listed> listed() {
        std::map<int, Listed> tasks;
        const auto reply = act("task/get_user_task_progress_s");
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
    ASSERT_EQ(codeOf(reply), 0) << messageOf(reply);
    EXPECT_TRUE(reply["data"].IsObject());
    EXPECT_EQ(coins(), coinsBefore + 50);
    EXPECT_EQ(listed().at(21).claimTime, std::to_string(server.now()));
    const std::string after = snapshot();
    EXPECT_EQ(codeOf(claim(21)), 1) << "a second claim";
    EXPECT_EQ(snapshot(), after);
}

TEST_F(TaskClaimTest, AClaimStartsTheChainsNextTask) {
    setProgress(1, 1);
    ASSERT_EQ(codeOf(claim(1)), 0);
    const auto tasks = listed();
    ASSERT_TRUE(tasks.count(2));
    EXPECT_EQ(tasks.at(2).current, "0");
    EXPECT_EQ(tasks.at(2).claimTime, "");
    EXPECT_FALSE(tasks.count(1)) << "the chain shows its furthest task";

    sql("INSERT INTO task_progress (account_id, task_id, current_quantity, target_quantity) VALUES (?1, 4, 10, 10)");
    const std::int64_t diamondsBefore = diamonds();
    ASSERT_EQ(codeOf(claim(4)), 0);
    EXPECT_EQ(diamonds(), diamondsBefore + 2) << "a diamond reward";
    EXPECT_TRUE(listed().count(5));
}

TEST_F(TaskClaimTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::string fields;
        int code;
        const char* message;
    };
    setProgress(22, 4);  // one harvest short of five
    const std::vector<Case> cases = {
        {"progress below the goal", "task_id=22", 1, "任務尚未完成"},
        {"a task not started", "task_id=3", 1, "還沒開始"},
        {"no such task", "task_id=99", 1, "找不到這項任務"},
        {"not a number", "task_id=", 5, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::string before = snapshot();
        const auto reply = act("task/claim_task_s", row.fields);
        EXPECT_EQ(codeOf(reply), row.code);
        EXPECT_NE(messageOf(reply).find(row.message), std::string::npos) << messageOf(reply);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(TaskClaimTest, ADailyTaskFinishedBeforeMidnightRestartsUnclaimed) {
    setProgress(22, 5);
    const std::int64_t secondsToMidnight = 86400 - (server.now() + 8 * 3600) % 86400;  // the game's day is UTC+8
    server.advance(secondsToMidnight);
    const std::int64_t coinsBefore = coins();
    EXPECT_EQ(codeOf(claim(22)), 1);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(listed().at(22).current, "0");
    EXPECT_EQ(listed().at(22).claimTime, "");
}

TEST_F(TaskClaimTest, TwentyParallelClaimsGrantOnce) {
    const std::int64_t coinsBefore = coins();
    EXPECT_EQ(actAtOnce("task/claim_task_s", "task_id=21", 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(coins(), coinsBefore + 50);
}

}  // namespace
}  // namespace farmserver::testing
