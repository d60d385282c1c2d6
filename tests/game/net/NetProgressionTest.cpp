// Progression operations: the research catalog and the player's levels, the grade table, the task
// catalog, the start of the player's tasks and their progress, and the sign-in reward table.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"

using Strings = std::vector<std::string>;

// Feeds the link replies for two kinds of data and checks the records they leave in the store:
// catalogs, whose requests carry no player, and the player's own research levels and task
// progress, whose requests carry a user id and session key. A filed catalog also shows as one
// `loadData` call on the start screen. Research, grade and task records that lack a needed member
// are skipped while the rest of the reply is kept. Catalog and levels meet by research id, in
// either order of arrival. This first test fixes each path and the order of the body fields.
TEST_F(NetTest, ProgressionRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    expectRequests({
        {"onHttpResearchListRequest", [](LinkSever& l) { l.onHttpResearchListRequest(); }, "Research/get_research_list", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetGradeinfoRequest", [](LinkSever& l) { l.onHttpGetGradeinfoRequest(); }, "Research/get_user_research_info_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetUserGradeInfoRequest", [](LinkSever& l) { l.onHttpGetUserGradeInfoRequest(); }, "Config/grade_config", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpTaskListRequest", [](LinkSever& l) { l.onHttpTaskListRequest(); }, "task/get_task_list", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpAcceptTaskRequest", [](LinkSever& l) { l.onHttpAcceptTaskRequest(); }, "task/auto_start_task_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetTaskProgressRequest", [](LinkSever& l) { l.onHttpGetTaskProgressRequest(); }, "task/get_user_task_progress_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpSigninRewardRequest", [](LinkSever& l) { l.onHttpSigninRewardRequest(); }, "user/get_sign_in_reward_list", "pky=QWZKPLVBNXJYTCD"},
    });
}

TEST_F(NetTest, TheResearchCatalogStartsEveryEntryAtLevelZeroAndTheLevelsReplyRaisesThem) {
    filePlayer();
    link().onHttpResearchListRequest();
    link().onHttpGetGradeinfoRequest();
    // Entry 3 has no description and is left out. Entry 2 without levels, and a level without
    // `reqs`, are complete enough to be filed, so both counts below are 2.
    reply(0, success(R"([
        {"id":"1","name":"灌溉","description":"水","levels":[
            {"level":"1","name":"一","description":"快 10%","reqs":[{"category":"gold","quantity":"500"}]},
            {"level":"2","name":"二","description":"快 20%"}]},
        {"id":"2","name":"倉庫","description":"大"},
        {"id":"3","name":"沒有說明"}])"));
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
    // Drops anything posted up to here, so that the last check sees the levels reply alone.
    posted.names.clear();
    // Only the first record has both an id and a level, and it raises research 1 from 0 to 2.
    // Research 2 stays at 0 for want of a level, and a level without an id belongs to no entry.
    reply(1, success(R"([{"research_id":"1","level":"2"},{"research_id":"2"},{"level":"1"}])"));

    ASSERT_EQ(store().getResearchListItemCount(), 2);
    ASSERT_EQ(store().getResearchItemCount(), 2);
    auto irrigation = store().getResearchListData(1);
    ASSERT_EQ(irrigation->levels.count(), 2);
    EXPECT_EQ(irrigation->levels.at(0)->description, "快 10%");
    EXPECT_EQ(irrigation->levels.at(0)->requirements.at(0)->getQuantity(), 500);
    EXPECT_EQ(store().getResearchData(1)->level, 2);
    EXPECT_EQ(store().getResearchData(2)->level, 0);
    EXPECT_EQ(posted.names, Strings{"UpResearchSucessNotify"});
}

// The two are sent together and the window's link hands replies on as they finish.
TEST_F(NetTest, ALevelsReplyThatOvertakesTheResearchCatalogKeepsItsLevels) {
    filePlayer();
    link().onHttpResearchListRequest();
    link().onHttpGetGradeinfoRequest();
    // Answers request 1 before request 0, so these levels arrive while the catalog has not yet
    // filed an entry to put them on. They have to be kept until it does, and the level 0 that a
    // new entry starts with must not overwrite them. Research 2, which is not in this reply, shows
    // that starting value.
    reply(1, success(R"([{"research_id":"1","level":"2"},{"research_id":"3","level":"4"}])"));
    reply(0, success(R"([{"id":"1","name":"灌溉","description":"水"},{"id":"2","name":"倉庫","description":"大"},
                         {"id":"3","name":"加工","description":"多"}])"));

    ASSERT_EQ(store().getResearchItemCount(), 3);
    EXPECT_EQ(store().getResearchData(1)->level, 2);
    EXPECT_EQ(store().getResearchData(2)->level, 0);
    EXPECT_EQ(store().getResearchData(3)->level, 4);
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}

TEST_F(NetTest, TheGradeTableKeepsTheFirstRecordOfAGradeAndSkipsIncompleteOnes) {
    link().onHttpGetUserGradeInfoRequest();
    // Five records leave two grades. Grade 3 keeps 300 and ignores the later 999, and the records
    // with only a grade or only an experience value are skipped. "12abc" is not refused: the
    // digits at its start are read, which gives 12.
    reply(0, success(R"([{"grade":"3","require_exp":"300"},{"grade":"3","require_exp":"999"},
                         {"grade":"4"},{"require_exp":"500"},{"grade":"5","require_exp":"12abc"}])"));

    EXPECT_EQ(store().getUserGradeInfoByGrade(3)->requireExp, 300);
    EXPECT_EQ(store().getUserGradeInfoByGrade(4), nullptr);
    EXPECT_EQ(store().getUserGradeInfoByGrade(5)->requireExp, 12);
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}

TEST_F(NetTest, TheTaskCatalogFilesTasksWithTheirJobsAndRewards) {
    link().onHttpTaskListRequest();
    // Task 6 has only an id and a name and is left out, although task 5 names it as its next task.
    // Numbers come as text and are filed as integers.
    reply(0, success(R"([
        {"id":"5","name":"種番茄","description":"種三次","category":"main","prev_task":null,"next_task":"6",
         "job":[{"category":"plant","name":"種","quantity":"3","id":"1"}],
         "reward":[{"category":"gold","name":"金幣","id":"8","quantity":"100"}]},
        {"id":"6","name":"沒有說明"}])"));

    ASSERT_EQ(store().getTaskCount(), 1);
    auto task = store().getTaskByID(5);
    EXPECT_EQ(task->category, "main");
    // A null `prev_task` is held as 999, not as 0, so code that compares `prevTask` has to reckon
    // with that value.
    EXPECT_EQ(task->prevTask, 999);
    EXPECT_EQ(task->nextTask, 6);
    EXPECT_EQ(task->jobs.at(0)->quantity, 3);
    EXPECT_EQ(task->rewards.at(0)->quantity, 100);
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}

TEST_F(NetTest, TaskProgressReplacesTheHeldProgressWhenItIsAList) {
    filePlayer();
    link().onHttpGetTaskProgressRequest();
    // Three progress entries under two tasks give a count of 2. The lookups below go by the id of
    // a progress entry, 41 or 42, and not by the task's id. The claim time of task 6 is what marks
    // entry 42 as claimed.
    reply(0, success(R"([
        {"task_id":"5","claim_time":null,"progress":[{"current_quantity":"1","target_quantity":"3","id":"40"},
                                                     {"current_quantity":"2","target_quantity":"3","id":"41"}]},
        {"task_id":"6","claim_time":"2024-01-01",
         "progress":[{"current_quantity":"3","target_quantity":"3","id":"42"}]}])"));
    ASSERT_EQ(store().getTaskDynamicCount(), 2);
    EXPECT_EQ(store().getTaskDynamicData(41)->currentQuantity, 2);
    EXPECT_TRUE(store().getTaskDynamicData(42)->claimed);

    link().onHttpGetTaskProgressRequest();
    // The reply is a success, and its data is still not taken for an empty list, which would have
    // cleared the two held records.
    reply(1, success(R"({"not":"a list"})"));
    EXPECT_EQ(store().getTaskDynamicCount(), 2) << "a reply that is no list keeps the progress";

    link().onHttpGetTaskProgressRequest();
    // A list takes the place of what was held and is not added to it: the count falls from 2 to 1.
    // The task has no `claim_time` member at all and is filed nonetheless.
    reply(2, success(R"([{"task_id":"7","progress":[{"current_quantity":"0","target_quantity":"1","id":"50"}]}])"));
    ASSERT_EQ(store().getTaskDynamicCount(), 1);
    EXPECT_EQ(store().getTaskDynamicData(50)->taskId, 7);
}

TEST_F(NetTest, TheSignInTableGivesTheElementAtIndexIToDayIPlusOne) {
    link().onHttpSigninRewardRequest();
    // The inner lists carry no day number, so their place is all that tells the day: index 0 is
    // day 1. The text in third place is kept as a day 3 without rewards; skipping it would move
    // any day after it forward by one. Day 4 lies past the end and gives null.
    reply(0, success(R"([[{"item_id":"3","p_type":"1","quantity":"2"},{"item_id":"0","p_type":"8","quantity":"50"},
                           {"item_id":"0","p_type":"9","quantity":"5"}],
                          [{"item_id":"0","p_type":"8","quantity":"100"}],
                          "not a day"])"));

    auto first = store().getSignInRewardByDay(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->rewards.count(), 2);
    EXPECT_EQ(first->rewards.at(0)->itemId, 3);
    EXPECT_EQ(first->rewards.at(0)->type, 1);
    EXPECT_EQ(store().getSignInRewardByDay(2)->rewards.at(0)->quantity, 100);
    EXPECT_EQ(store().getSignInRewardByDay(3)->rewards.count(), 0);
    EXPECT_EQ(store().getSignInRewardByDay(4), nullptr);
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}
