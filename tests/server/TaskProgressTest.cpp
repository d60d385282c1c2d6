// Task progress: login starts the first main task and today's dailies, the list shows each main
// chain's furthest task, dailies restart at the day change, and progress counts up to the goal.
#include "rig/ScratchDatabase.h"
#include "server/Database.h"
#include "server/GameCatalogLoader.h"
#include "server/NewPlayerSetup.h"
#include "server/PasswordHasher.h"
#include "server/TaskProgressStore.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

// One listed task with its text fields turned into numbers; claimed means that claim_time was not
// null.
struct Shown {
    std::int64_t rowId;
    std::int64_t current;
    std::int64_t target;
    bool claimed;
};

// Reads the list as the client would get it, keyed by task id. Only the first progress entry is
// kept, and a task that is not listed has no key, so tests check count() before relying on at().
std::map<int, Shown> progressOf(TestServer& server, const TestPlayer& player) {
    const auto reply = server.api("task/get_user_task_progress_s", TestServer::sessionFields(player) + "&" + kKey);
    std::map<int, Shown> shown;
    for (const auto& element : reply["data"].GetArray()) {
        const auto& progress = element["progress"][0];
        shown[std::atoi(element["task_id"].GetString())] = {
            std::atoll(progress["id"].GetString()), std::atoll(progress["current_quantity"].GetString()),
            std::atoll(progress["target_quantity"].GetString()), !element["claim_time"].IsNull()};
    }
    return shown;
}

class TaskListTest : public ::testing::Test {
protected:
    void startTasks() { server.api("task/auto_start_task_s", TestServer::sessionFields(player) + "&" + kKey); }
    // Opens its own connection to the server's database and closes it on return. The player's id
    // is always bound, so the statement must contain ?1.
    void sql(const std::string& statement) {
        Database database(scratch.location());
        database.transaction([&](Transaction& tx) { tx.prepare(statement).bind(1, player.id).run(); });
    }

    // The order of these three members matters: the server needs the scratch database's location
    // and the player needs a running server. Destruction runs the other way, so the server stops
    // before its database goes.
    ScratchDatabase scratch;
    TestServer server{scratch.location()};
    TestPlayer player = server.quickRegister();
};

TEST_F(TaskListTest, LoginStartsTheFirstMainTaskAndTodaysDailies) {
    startTasks();
    startTasks();  // every login sends it; nothing is started twice
    const auto shown = progressOf(server, player);
    std::set<int> tasks;
    // A set drops duplicates, so comparing its size with the number of tasks below reveals a row
    // id used twice.
    std::set<std::int64_t> rowIds;
    for (const auto& [task, row] : shown) {
        tasks.insert(task);
        rowIds.insert(row.rowId);
        EXPECT_GT(row.rowId, 0);
    }
    // Main task 1 and four dailies, with nothing further along the main chain.
    EXPECT_EQ(tasks, (std::set<int>{1, 21, 22, 23, 24}));
    EXPECT_EQ(rowIds.size(), shown.size()) << "row ids are unique";
    EXPECT_EQ(shown.at(1).current, 0);
    EXPECT_EQ(shown.at(1).target, 1);
    EXPECT_EQ(shown.at(21).current, 1) << "the daily login task counts the login";
    EXPECT_EQ(shown.at(22).target, 5) << "the goal is the first job's quantity";
}

TEST_F(TaskListTest, AMainChainShowsOnlyItsFurthestStartedTask) {
    startTasks();
    // Brings task 1 to the state a claim leaves, goal reached and claim time set, without going
    // through the claim request.
    sql("UPDATE task_progress SET current_quantity = 1, claimed_at = 1 WHERE account_id = ?1 AND task_id = 1");
    sql("INSERT INTO task_progress (account_id, task_id, target_quantity) VALUES (?1, 2, 1)");
    const auto shown = progressOf(server, player);
    EXPECT_FALSE(shown.count(1));
    ASSERT_TRUE(shown.count(2));
    EXPECT_FALSE(shown.at(2).claimed);
    // Task 1 is no longer listed but its row still exists; another login must not bring it back.
    startTasks();
    EXPECT_FALSE(progressOf(server, player).count(1)) << "a begun chain is not restarted";
}

TEST_F(TaskListTest, DailiesRestartAtTheDayChangeUnderTheSameRowIds) {
    startTasks();
    sql("UPDATE task_progress SET current_quantity = 5, claimed_at = 1 WHERE account_id = ?1 AND task_id = 22");
    // Kept for the row id, which is compared with the one listed after the day change.
    const auto today = progressOf(server, player);
    EXPECT_TRUE(today.at(22).claimed);

    server.advance(24 * 3600);
    // No startTasks call comes first, so the list request alone has to show the dailies as
    // restarted.
    const auto tomorrow = progressOf(server, player);  // the panel opened after midnight
    EXPECT_EQ(tomorrow.at(22).current, 0);
    EXPECT_FALSE(tomorrow.at(22).claimed);
    EXPECT_EQ(tomorrow.at(22).rowId, today.at(22).rowId);
    EXPECT_EQ(tomorrow.at(21).current, 0) << "not logged in yet today";
    // The login task returns to 1 only through this request; opening the list left it at 0.
    startTasks();
    EXPECT_EQ(progressOf(server, player).at(21).current, 1);
}

// The store on its own: a new player in a scratch database, the day given by each call.
class TaskProgressStoreTest : public ::testing::Test {
protected:
    // An arbitrary day number. Multiplied by 86400 it gives the creation time in seconds, and kDay
    // - 1 and kDay + 1 serve as yesterday and tomorrow.
    static constexpr std::int64_t kDay = 20000;

    // Creates the player, starts the tasks for kDay and runs the work inside one transaction, so
    // the store sees the rows the work inserts. One hashing round is enough, since the password is
    // never verified here.
    template <class Work>
    void withNewPlayer(Work&& work) {
        database.transaction([&](Transaction& tx) {
            const std::int64_t id =
                NewPlayerSetup::create(tx, catalog, "counter", PasswordHasher(1).store("pw"), true, kDay * 86400);
            TaskProgressStore tasks(tx, catalog);
            tasks.startCurrent(id, kDay);
            work(tx, tasks, id);
        });
    }
    // Lists the tasks as they stand on the given day, which may differ from the day they were
    // recorded on.
    static std::map<int, std::int64_t> currentByTask(TaskProgressStore& tasks, std::int64_t id, std::int64_t day) {
        std::map<int, std::int64_t> current;
        for (const TaskProgressRow& row : tasks.listShown(id, day)) current[row.taskId] = row.current;
        return current;
    }

    const GameCatalog catalog = GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE);
    // Must be declared before the database, which opens its location and must be closed first.
    ScratchDatabase scratch;
    Database database{scratch.location()};
};

TEST_F(TaskProgressStoreTest, CountsMatchingJobsUpToTheirGoals) {
    withNewPlayer([](Transaction& tx, TaskProgressStore& tasks, std::int64_t id) {
        // Starts task 2 by hand with a goal of 1, so a main task tied to one seed can be counted
        // next to the daily that takes any harvest.
        tx.prepare("INSERT INTO task_progress (account_id, task_id, target_quantity) VALUES (?1, 2, 1)")
            .bind(1, id)
            .run();
        // Task 22 goes from 0 to 5, not 7, because its goal caps it; task 2 stays at 0 since the
        // seed is different.
        tasks.record(id, "harvest", 3, 7, kDay);      // seven crops of seed 3
        // Raises task 2 from 0 to 1, while task 22 is already full and stays at 5.
        tasks.record(id, "harvest", 1, 1, kDay);      // one of seed 1
        tasks.record(id, "produce", 0, 1, kDay - 1);  // counted against yesterday: today's rows are not listed then

        const auto current = currentByTask(tasks, id, kDay);
        EXPECT_EQ(current.at(22), 5) << "any harvest counts, and the count stops at the goal";
        EXPECT_EQ(current.at(2), 1) << "only seed 1 counts for this task";
        EXPECT_EQ(current.at(23), 0);
        EXPECT_FALSE(current.count(1)) << "task 1 is done and task 2 began";
    });
}

TEST_F(TaskProgressStoreTest, AnActionAfterMidnightCountsTowardsTheNewDaysDailies) {
    withNewPlayer([](Transaction&, TaskProgressStore& tasks, std::int64_t id) {
        tasks.record(id, "harvest", 1, 4, kDay);
        tasks.record(id, "harvest", 1, 1, kDay + 1);  // no login or task list in between
        // Task 22 had 4 on kDay and restarted at 1 on the next day. If this late call counted, the
        // value below would rise to the goal of 5 instead of staying at 1.
        tasks.record(id, "harvest", 1, 9, kDay);      // a clock that went back never reopens yesterday
        EXPECT_EQ(currentByTask(tasks, id, kDay + 1).at(22), 1);
    });
}

}  // namespace
}  // namespace farmserver::testing
