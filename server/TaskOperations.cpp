// The task catalog is rendered once; the client uses only each task's first job and first reward.
// Starting the tasks happens at every login, which is also what a "login" job counts. A claim
// grants every reward line of the task (the client credits the first at once, and the next
// refresh shows any others) and starts the next task of its chain.
#include "server/TaskOperations.h"

#include "server/Refusal.h"
#include "server/RewardGrant.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"

namespace farmserver {
namespace {

// Answers the task requests: the catalog goes out as text rendered in the constructor, while the
// player operations work on progress rows through a TaskProgressStore built on the request's
// transaction. Each of those calls startCurrent() first, so that today's rows exist before they
// are counted, listed or claimed. These texts are the refusals a claim can end in.
const char* const kUnknownTaskText = "找不到這項任務";
const char* const kNotStartedText = "這項任務還沒開始";
const char* const kNotDoneText = "任務尚未完成";
const char* const kAlreadyClaimedText = "這項任務的獎勵已經領取過了";

void writeLine(JsonWriter& out, const TaskLine& line) {
    out.beginObject();
    out.text("category", line.category);
    out.text("name", line.name);
    out.digits("id", line.id);
    out.digits("quantity", line.quantity);
    out.endObject();
}

// The previous and next task ids are written as null at the ends of a chain. A task has a single
// job, yet it is written as an array of one, in the same shape as the rewards.
std::string renderTasks(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const TaskInfo& task : catalog.tasks) {
        out.beginObject();
        out.digits("id", task.id);
        out.text("name", task.name);
        out.text("description", task.description);
        out.text("category", task.category);
        out.digitsOrNull("prev_task", task.prev);
        out.digitsOrNull("next_task", task.next);
        out.key("reward");
        out.beginArray();
        for (const TaskLine& reward : task.rewards) writeLine(out, reward);
        out.endArray();
        out.key("job");
        out.beginArray();
        writeLine(out, task.job);
        out.endArray();
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

// The rendered text is a snapshot, so a later change to the catalog would not show in it.
TaskOperations::TaskOperations(ServerServices& services)
    : services_(services), catalogData_(renderTasks(services.catalog)) {}

// The handlers capture this object, so it must live as long as the router can call them.
void TaskOperations::addTo(Router& router) {
    const OperationOptions player{true, Access::Player};
    router.addOperation("task/get_task_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(catalogData_); });
    router.addOperation("task/auto_start_task_s", player, [this](Operation& op) { startTasks(op); });
    router.addOperation("task/get_user_task_progress_s", player, [this](Operation& op) { progressList(op); });
    router.addOperation("task/claim_task_s", player, [this](Operation& op) { claim(op); });
}

void TaskOperations::startTasks(Operation& op) const {
    const std::int64_t today = services_.catalog.dayOf(op.now);
    TaskProgressStore tasks(op.transaction(), services_.catalog);
    tasks.startCurrent(op.playerId, today);
    // One login is counted with item 0, so it reaches "login" jobs whose own id is 0, which accept
    // any item. A repeated login on the same day counts again until the job's goal is met.
    tasks.record(op.playerId, "login", 0, 1, today);
    op.data.beginObject();
    op.data.endObject();
}

void TaskOperations::progressList(Operation& op) const {
    const std::int64_t today = services_.catalog.dayOf(op.now);
    TaskProgressStore tasks(op.transaction(), services_.catalog);
    // A game left open past midnight gets today's daily tasks here too.
    tasks.startCurrent(op.playerId, today);
    const auto rows = tasks.listShown(op.playerId, today);
    op.data.beginArray();
    for (const TaskProgressRow& row : rows) {
        op.data.beginObject();
        op.data.digits("task_id", row.taskId);
        op.data.key("progress");
        op.data.beginArray();
        op.data.beginObject();
        op.data.digits("current_quantity", row.current);
        op.data.digits("target_quantity", row.target);
        // This is the progress row's id, not the task's; task_id above links the entry to the
        // catalog.
        op.data.digits("id", row.id);
        op.data.endObject();
        op.data.endArray();
        op.data.digitsOrNull("claim_time", row.claimedAt);
        op.data.endObject();
    }
    op.data.endArray();
}

void TaskOperations::claim(Operation& op) const {
    const TaskInfo* task = services_.catalog.task(op.form.positiveInt("task_id"));
    // An id missing from the catalog is refused before any progress row is read or started.
    if (!task) throw Refusal(RefusalCode::GameRule, kUnknownTaskText);
    const std::int64_t today = services_.catalog.dayOf(op.now);
    TaskProgressStore tasks(op.transaction(), services_.catalog);
    // Resetting old daily rows first means yesterday's finished but unclaimed daily cannot be
    // claimed today: a row at 3 of 3 goes back to 0 of 3 and is refused as not done.
    tasks.startCurrent(op.playerId, today);
    // Only Claimed gets past this switch. The store marks the row before anything is granted, so a
    // second request for the same task is refused here instead of being paid again.
    switch (tasks.claim(op.playerId, task->id, op.now, today)) {
        case TaskClaim::NotStarted: throw Refusal(RefusalCode::GameRule, kNotStartedText);
        case TaskClaim::NotDone: throw Refusal(RefusalCode::GameRule, kNotDoneText);
        case TaskClaim::AlreadyClaimed: throw Refusal(RefusalCode::GameRule, kAlreadyClaimedText);
        case TaskClaim::Claimed: break;
    }
    RewardGrant rewards(op.transaction());
    for (const TaskLine& line : task->rewards) rewards.grant(op.playerId, RewardGrant::ofTaskLine(line));
    // The successor must be started here, because startCurrent() does not continue a chain that
    // has already begun. A task without a successor changes nothing.
    tasks.startNext(op.playerId, *task, today);
    op.data.beginObject();
    op.data.endObject();
}

}  // namespace farmserver
