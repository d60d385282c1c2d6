// Sign-in status from the stored streak and the game day of the last claim.
#include "server/SignInCalendar.h"

namespace farmserver {

SignInStatus SignInCalendar::status(const PlayerRecord& player, std::int64_t today) {
    SignInStatus status;
    if (player.lastSignInDay && *player.lastSignInDay == today) {
        status.claimedToday = true;
        status.streak = player.signInStreak > 0 ? player.signInStreak : 1;
    } else if (player.lastSignInDay && *player.lastSignInDay == today - 1) {
        status.streak = player.signInStreak + 1;
    }
    status.calendarDay = (status.streak - 1) % kDays + 1;
    return status;
}

}  // namespace farmserver
