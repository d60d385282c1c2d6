// The player's task progress: one row per task started. Each main chain shows its furthest
// started task; daily tasks restart at the game's day change. Every change is a conditional
// update, so racing actions of one player neither lose progress nor claim a reward twice.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace farmserver {

struct TaskProgressRow {
    std::int64_t id = 0;  // unique and non-zero: the client's key and list order
    int taskId = 0;
    std::int64_t current = 0;
    std::int64_t target = 0;
    std::optional<std::int64_t> claimedAt;
};

enum class TaskClaim { Claimed, NotStarted, NotDone, AlreadyClaimed };

class TaskProgressStore {
public:
    TaskProgressStore(Transaction& tx, const GameCatalog& catalog) : tx_(tx), catalog_(catalog) {}

    // Starts the first task of every main chain not yet begun, and today's daily tasks (restarting
    // yesterday's).
    void startCurrent(std::int64_t accountId, std::int64_t today);
    // Counts `amount` towards every unclaimed listed task whose job is `category` for `itemId`
    // (a job id 0 counts any item), today's dailies included after a day change. Progress stops
    // at the goal.
    void record(std::int64_t accountId, std::string_view category, int itemId, std::int64_t amount, std::int64_t today);
    // Marks a listed task as claimed, once, when its progress has reached the goal. The caller
    // starts the day's tasks first, so that a daily task from yesterday has restarted.
    TaskClaim claim(std::int64_t accountId, int taskId, std::int64_t now, std::int64_t today);
    // Starts the task that follows a claimed one in its chain, unless it has begun.
    void startNext(std::int64_t accountId, const TaskInfo& claimed, std::int64_t today);
    // What the task panel shows, by row id: each main chain's furthest task and today's dailies.
    std::vector<TaskProgressRow> listShown(std::int64_t accountId, std::int64_t today);

private:
    struct StoredRow {
        TaskProgressRow row;
        std::optional<std::int64_t> day;
    };
    std::vector<StoredRow> allRows(std::int64_t accountId);
    bool isShown(const StoredRow& stored, const std::vector<StoredRow>& rows, std::int64_t today) const;
    void insertRow(std::int64_t accountId, const TaskInfo& task, std::optional<std::int64_t> day);

    Transaction& tx_;
    const GameCatalog& catalog_;
};

}  // namespace farmserver
