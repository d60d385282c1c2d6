// Experience and grade-up, for every action that grants experience (harvests, productions, and
// whatever else the game rewards). Experience counts within the current grade: reaching the
// grade's `require_exp` moves to the next grade with the rest carried over; at the last grade it
// stops at that grade's requirement.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>
#include <vector>

namespace farmserver {

struct GradeProgress {
    int grade = 1;
    std::int64_t experience = 0;
    bool operator==(const GradeProgress&) const = default;
};

class ExperienceGrant {
public:
    ExperienceGrant(Transaction& tx, const GameCatalog& catalog) : tx_(tx), catalog_(catalog) {}

    // Adds `amount` (0 or more) to the player's experience in the caller's transaction and
    // returns the grade and experience it leads to.
    GradeProgress add(std::int64_t accountId, std::int64_t amount);

    // The rule itself, for `amount` more experience from `from`.
    static GradeProgress advance(const std::vector<GradeInfo>& grades, GradeProgress from, std::int64_t amount);

private:
    Transaction& tx_;
    const GameCatalog& catalog_;
};

}  // namespace farmserver
