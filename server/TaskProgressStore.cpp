// Task progress rows. A main task's row stays when its successor starts; only the furthest one of
// a chain is shown. A daily row is reset in place, so its id (the client's key) stays stable.
// Inserts skip a row another request has just made; a reset and a count check the row's state
// in their WHERE clause.
#include "server/TaskProgressStore.h"

#include <algorithm>

namespace farmserver {

// Keeps one progress row per account and task, and decides which rows count, show and can be
// claimed. Counting, listing and claiming load the account's rows here and judge them in memory
// with the shared rule in isShown(); the updates then test the stored state again. Daily rows
// carry the day they belong to, while main rows have none. record() starts the current tasks
// itself, but claim() and listShown() rely on the caller having done so.
std::vector<TaskProgressStore::StoredRow> TaskProgressStore::allRows(std::int64_t accountId) {
    Statement query = tx_.prepare(
        "SELECT id, task_id, current_quantity, target_quantity, claimed_at, day FROM task_progress "
        "WHERE account_id = ?1 ORDER BY id");
    query.bind(1, accountId);
    std::vector<StoredRow> rows;
    while (query.step()) {
        StoredRow stored;
        stored.row = {query.integer(0), static_cast<int>(query.integer(1)), query.integer(2), query.integer(3),
                      query.optionalInteger(4)};
        stored.day = query.optionalInteger(5);
        rows.push_back(stored);
    }
    return rows;
}

// The goal is copied from the catalog into the row, so a changed catalog quantity reaches a daily
// row at its next reset and leaves an existing main row as it was. The conflict clause needs a
// unique key on account and task.
void TaskProgressStore::insertRow(std::int64_t accountId, const TaskInfo& task, std::optional<std::int64_t> day) {
    tx_.prepare(
           "INSERT INTO task_progress (account_id, task_id, current_quantity, target_quantity, day) "
           "VALUES (?1, ?2, 0, ?3, ?4) ON CONFLICT (account_id, task_id) DO NOTHING")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(task.id))
        .bind(3, static_cast<std::int64_t>(task.job.quantity))
        .bind(4, day)
        .run();
}

// Works from one reading of the rows and can be repeated freely: once today's rows are in place,
// another call writes nothing.
void TaskProgressStore::startCurrent(std::int64_t accountId, std::int64_t today) {
    const std::vector<StoredRow> rows = allRows(accountId);
    const auto rowOf = [&rows](int taskId) -> const StoredRow* {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [taskId](const StoredRow& stored) { return stored.row.taskId == taskId; });
        return found == rows.end() ? nullptr : &*found;
    };
    for (const TaskInfo& task : catalog_.tasks) {
        if (task.category == "main") {
            if (task.prev) continue;  // chains are started from their first task
            bool begun = false;
            // Looks along the whole chain for any row. With the chain 1, 2, 3 and a row for 2
            // only, the walk stops at 2 and task 1 is not inserted; checking just the first task
            // would start the chain over.
            for (const TaskInfo* step = &task; step && !begun;
                 step = step->next ? catalog_.task(*step->next) : nullptr) {
                begun = rowOf(step->id) != nullptr;
            }
            if (!begun) insertRow(accountId, task, std::nullopt);
            continue;
        }
        // Every category other than "main" is handled as daily from here on.
        const StoredRow* daily = rowOf(task.id);
        if (!daily) {
            insertRow(accountId, task, today);
        } else if (!daily->day || *daily->day < today) {  // never back to an earlier day
            // The row is reset for the new day and takes the current goal. A row of day 100 is
            // reset when today is 101; a second request that read the same old row then finds day
            // 101 stored, which is not below 101, and changes nothing.
            tx_.prepare(
                   "UPDATE task_progress SET current_quantity = 0, target_quantity = ?2, claimed_at = NULL, day = ?3 "
                   "WHERE id = ?1 AND (day IS NULL OR day < ?3)")
                .bind(1, daily->row.id)
                .bind(2, static_cast<std::int64_t>(task.job.quantity))
                .bind(3, today)
                .run();
        }
    }
}

// Needs all the account's rows, because whether a chained task shows depends on its successor
// having a row.
bool TaskProgressStore::isShown(const StoredRow& stored, const std::vector<StoredRow>& rows, std::int64_t today) const {
    const TaskInfo* task = catalog_.task(stored.row.taskId);
    if (!task) return false;  // a task the data file no longer has
    // A row without a day never equals today, so it stays hidden until startCurrent() has dated
    // it.
    if (task->category == "daily") return stored.day == today;
    if (!task->next) return true;
    const int next = *task->next;
    // With the chain 1, 2 and rows for both, task 1 is hidden and task 2 shown. Before task 2 has
    // a row, task 1 stays visible, claimed or not.
    return std::none_of(rows.begin(), rows.end(), [next](const StoredRow& other) { return other.row.taskId == next; });
}

// Adds the amount to each matching open row and stops at the goal: 8 of 10 plus 5 becomes 10. The
// sum is made in SQL from the stored count, not from the value read earlier, so a count added in
// between is not lost.
void TaskProgressStore::record(std::int64_t accountId, std::string_view category, int itemId, std::int64_t amount,
                               std::int64_t today) {
    startCurrent(accountId, today);
    // Read after startCurrent(), which may have inserted or reset rows.
    const std::vector<StoredRow> rows = allRows(accountId);
    for (const StoredRow& stored : rows) {
        const TaskInfo* task = catalog_.task(stored.row.taskId);
        if (!task || stored.row.claimedAt || !isShown(stored, rows, today)) continue;
        // A job id of 0 accepts any item; any other id must equal the item counted.
        if (task->job.category != category || (task->job.id != 0 && task->job.id != itemId)) continue;
        // A count at its goal is left alone, so that nothing is written for it.
        tx_.prepare(
               "UPDATE task_progress SET current_quantity = CASE WHEN current_quantity + ?2 > target_quantity "
               "THEN target_quantity ELSE current_quantity + ?2 END "
               "WHERE id = ?1 AND claimed_at IS NULL AND current_quantity < target_quantity")
            .bind(1, stored.row.id)
            .bind(2, amount)
            .run();
    }
}

TaskClaim TaskProgressStore::claim(std::int64_t accountId, int taskId, std::int64_t now, std::int64_t today) {
    const std::vector<StoredRow> rows = allRows(accountId);
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [taskId](const StoredRow& stored) { return stored.row.taskId == taskId; });
    if (found == rows.end()) return TaskClaim::NotStarted;
    // Tested before isShown(): a claimed main task is hidden once its successor has a row, and
    // would otherwise be reported as not started.
    if (found->row.claimedAt) return TaskClaim::AlreadyClaimed;
    if (!isShown(*found, rows, today)) return TaskClaim::NotStarted;
    if (found->row.current < found->row.target) return TaskClaim::NotDone;
    tx_.prepare(
           "UPDATE task_progress SET claimed_at = ?2 WHERE id = ?1 AND claimed_at IS NULL "
           "AND current_quantity >= target_quantity")
        .bind(1, found->row.id)
        .bind(2, now)
        .run();
    // The update repeats the conditions, so no changed row means that another request got there
    // after the rows were read. Only the request that changed the row may grant the reward.
    return tx_.changes() == 1 ? TaskClaim::Claimed : TaskClaim::AlreadyClaimed;
}

// Inserting the successor's row also hides the claimed task from the list. If the successor
// already has a row, its progress is kept.
void TaskProgressStore::startNext(std::int64_t accountId, const TaskInfo& claimed, std::int64_t today) {
    const TaskInfo* next = claimed.next ? catalog_.task(*claimed.next) : nullptr;
    if (!next) return;
    insertRow(accountId, *next, next->category == "daily" ? std::optional<std::int64_t>(today) : std::nullopt);
}

std::vector<TaskProgressRow> TaskProgressStore::listShown(std::int64_t accountId, std::int64_t today) {
    const std::vector<StoredRow> rows = allRows(accountId);
    std::vector<TaskProgressRow> shown;
    for (const StoredRow& stored : rows) {
        // The full list is passed along with each row, and the result keeps the id order of
        // allRows().
        if (isShown(stored, rows, today)) shown.push_back(stored.row);
    }
    return shown;
}

}  // namespace farmserver
