// The addition runs first as one UPDATE, so the player's row is held by this transaction before
// it is read back and settled into a grade: a grant racing another one on the same player can
// neither lose experience nor skip a grade.
#include "server/ExperienceGrant.h"

#include <algorithm>

namespace farmserver {

GradeProgress ExperienceGrant::advance(const std::vector<GradeInfo>& grades, GradeProgress from, std::int64_t amount) {
    GradeProgress to{from.grade, from.experience + std::max<std::int64_t>(amount, 0)};
    if (grades.empty()) return to;
    // Grades run 1, 2, 3, ... (the loader checks it), so grade g is grades[g - 1].
    while (to.grade >= 1 && to.grade < static_cast<int>(grades.size()) &&
           to.experience >= grades[static_cast<std::size_t>(to.grade) - 1].requireExp) {
        to.experience -= grades[static_cast<std::size_t>(to.grade) - 1].requireExp;
        ++to.grade;
    }
    if (to.grade >= static_cast<int>(grades.size())) {
        to.experience = std::min<std::int64_t>(to.experience, grades.back().requireExp);
    }
    return to;
}

GradeProgress ExperienceGrant::add(std::int64_t accountId, std::int64_t amount) {
    tx_.prepare("UPDATE accounts SET experience = experience + ?2 WHERE id = ?1")
        .bind(1, accountId)
        .bind(2, std::max<std::int64_t>(amount, 0))
        .run();
    if (tx_.changes() != 1) throw DatabaseError("account " + std::to_string(accountId) + " is missing");
    const GradeProgress held = [&] {
        Statement query = tx_.prepare("SELECT grade, experience FROM accounts WHERE id = ?1");
        query.bind(1, accountId);
        query.step();
        return GradeProgress{static_cast<int>(query.integer(0)), query.integer(1)};
    }();
    const GradeProgress settled = advance(catalog_.grades, held, 0);
    if (settled == held) return held;
    tx_.prepare("UPDATE accounts SET grade = ?2, experience = ?3 WHERE id = ?1")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(settled.grade))
        .bind(3, settled.experience)
        .run();
    return settled;
}

}  // namespace farmserver
