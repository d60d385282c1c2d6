// Small rules with many cases: the sign-in count, the crop stage, the game day.
#include "server/FarmOperations.h"
#include "server/GameCatalog.h"
#include "server/SignInCalendar.h"

#include <gtest/gtest.h>

namespace farmserver {
namespace {

TEST(SignInCalendar, CountsConsecutiveDaysAndStartsTheCalendarAgainAfterSeven) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> lastClaim;
        int streak;
        int expectedDay;
        bool expectedClaimed;
    };
    const std::int64_t today = 100;
    const std::vector<Case> cases = {
        {"never signed in", std::nullopt, 0, 1, false},
        {"claimed today, first day", today, 1, 1, true},
        {"claimed yesterday", today - 1, 1, 2, false},
        {"claimed today, day 3", today, 3, 3, true},
        {"six days in a row then today", today - 1, 6, 7, false},
        {"seven days in a row then today", today - 1, 7, 1, false},
        {"claimed today after nine days", today, 9, 2, true},
        {"missed a day", today - 2, 5, 1, false},
        {"a claim dated in the future", today + 3, 4, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        PlayerRecord player;
        player.lastSignInDay = row.lastClaim;
        player.signInStreak = row.streak;
        const SignInStatus status = SignInCalendar::status(player, today);
        EXPECT_EQ(status.calendarDay, row.expectedDay);
        EXPECT_EQ(status.claimedToday, row.expectedClaimed);
    }
}

TEST(CropStage, FollowsThePicturesTheClientShows) {
    struct Case {
        std::int64_t planted, mature, now;
        int expected;
    };
    const std::vector<Case> cases = {
        {1000, 1300, 1000, 1}, {1000, 1300, 1001, 2}, {1000, 1300, 1199, 2}, {1000, 1300, 1200, 3},
        {1000, 1300, 1299, 3}, {1000, 1300, 1300, 4}, {1000, 1300, 9999, 4}, {1000, 1001, 1000, 1},
        {1000, 1001, 1001, 4}, {1000, 1300, 900, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.now);
        EXPECT_EQ(FarmOperations::cropStage(row.planted, row.mature, row.now), row.expected);
    }
}

TEST(GameDay, StartsAtMidnightInTheGamesTimeZone) {
    GameCatalog catalog;
    catalog.rules.utcOffsetHours = 8;
    const std::int64_t midnightTaipei = 1'700'006'400 - 8 * 3600;  // 2023-11-15 00:00 +08:00
    EXPECT_EQ(catalog.dayOf(midnightTaipei) - catalog.dayOf(midnightTaipei - 1), 1);
    EXPECT_EQ(catalog.dayOf(midnightTaipei), catalog.dayOf(midnightTaipei + 86399));
    catalog.rules.utcOffsetHours = -5;
    EXPECT_EQ(catalog.dayOf(-1), -1) << "days before 1970 round down";
}

}  // namespace
}  // namespace farmserver
