// The daily sign-in count: +1 when the last claim was yesterday, unchanged today, else back to 1.
// The calendar shows 7 days; after day 7 it starts again at day 1.
#pragma once

#include "server/AccountStore.h"

#include <cstdint>

namespace farmserver {

struct SignInStatus {
    int streak = 1;       // consecutive days including today's claim (made or due)
    int calendarDay = 1;  // 1..7, the day shown and rewarded
    bool claimedToday = false;
};

class SignInCalendar {
public:
    static constexpr int kDays = 7;
    static SignInStatus status(const PlayerRecord& player, std::int64_t today);
};

}  // namespace farmserver
