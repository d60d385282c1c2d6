// Small rules with many cases: the sign-in count, the crop stage, the game day, grades, research
// effects and the coin exchange.
#include "server/CoinExchangeOperations.h"
#include "server/ExperienceGrant.h"
#include "server/FarmOperations.h"
#include "server/GameCatalog.h"
#include "server/GameCatalogLoader.h"
#include "server/ResearchEffects.h"
#include "server/SignInCalendar.h"

#include <gtest/gtest.h>

namespace farmserver {
namespace {

// The rows fit this rule: after a claim today the day is (streak - 1) % 7 + 1, so a streak of 9
// gives 8 % 7 + 1 = 2. After a claim yesterday it is streak % 7 + 1, so 6 gives 7 and 7 gives 1.
// Any other last claim, older, in the future or absent, gives day 1 unclaimed.
TEST(SignInCalendar, CountsConsecutiveDaysAndStartsTheCalendarAgainAfterSeven) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> lastClaim;
        int streak;
        int expectedDay;
        bool expectedClaimed;
    };
    // A plain day number, not a time in seconds; lastClaim uses the same unit.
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

// For a crop planted at 1000 and mature at 1300, stage 1 holds at the planting second and before
// it, stage 2 begins at 1001, stage 3 at 1200 (200 of 300 seconds, two thirds) and stage 4 at
// 1300. With a growth time of one second, the crop goes straight from 1 to 4.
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
    // 1700006400 is 19676 * 86400, midnight in UTC. Local midnight at +08:00 comes eight hours
    // earlier, so dayOf must give 19676 here and 19675 one second before.
    const std::int64_t midnightTaipei = 1'700'006'400 - 8 * 3600;  // 2023-11-15 00:00 +08:00
    EXPECT_EQ(catalog.dayOf(midnightTaipei) - catalog.dayOf(midnightTaipei - 1), 1);
    EXPECT_EQ(catalog.dayOf(midnightTaipei), catalog.dayOf(midnightTaipei + 86399));
    catalog.rules.utcOffsetHours = -5;
    // The local time is -1 - 18000 = -18001 seconds. Integer division by 86400 would cut towards
    // zero and give day 0, while rounding down gives -1.
    EXPECT_EQ(catalog.dayOf(-1), -1) << "days before 1970 round down";
}

TEST(ExperienceGrant, MovesUpAGradeAtItsRequirementAndStopsAtTheLastOne) {
    // Each entry is a grade and the experience needed to leave it; for the last grade that number
    // is the cap.
    const std::vector<GradeInfo> grades = {{1, 30}, {2, 60}, {3, 100}};
    struct Case {
        const char* what;
        GradeProgress from;
        std::int64_t amount;
        GradeProgress expected;
    };
    // Two grades at once: 29 + 100 = 129, less 30 leaves 99 in grade 2, less 60 leaves 39 in grade
    // 3. A grade of 5, beyond the table, is kept, and its experience stops at the last entry's
    // 100.
    const std::vector<Case> cases = {
        {"within the grade", {1, 0}, 10, {1, 10}},
        {"exactly at the requirement", {1, 20}, 10, {2, 0}},
        {"the rest carried over", {1, 25}, 10, {2, 5}},
        {"two grades at once", {1, 29}, 100, {3, 39}},
        {"the last grade stops at its requirement", {3, 90}, 50, {3, 100}},
        {"up to the last grade and full", {1, 0}, 1000, {3, 100}},
        {"nothing granted", {2, 59}, 0, {2, 59}},
        {"a grade the table no longer has", {5, 10}, 1000, {5, 100}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const GradeProgress to = ExperienceGrant::advance(grades, row.from, row.amount);
        EXPECT_EQ(to.grade, row.expected.grade);
        EXPECT_EQ(to.experience, row.expected.experience);
    }
}

TEST(ResearchEffects, AddUpLevelsTimesTheirStepAndRoundDown) {
    const GameCatalog catalog = GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE);
    // Pairs of research id and bought level. Id 99 is not in the shipped data, whose ids run from
    // 1 to 6, and has to be ignored without an error.
    const ResearchEffects effects(catalog, {{2, 3}, {4, 2}, {5, 1}, {6, 3}, {99, 5}});
    EXPECT_EQ(effects.total(ResearchEffects::kGrowthTimePercent), 3);
    EXPECT_EQ(effects.total(ResearchEffects::kCraftTimePercent), 10) << "5 % a level";
    EXPECT_EQ(effects.total(ResearchEffects::kExperiencePercent), 10);
    EXPECT_EQ(effects.total(ResearchEffects::kHarvestBonus), 3);
    EXPECT_EQ(effects.total(ResearchEffects::kFactoryQueue), 0) << "no level bought";
    EXPECT_EQ(ResearchEffects(catalog, {{2, 40}}).total(ResearchEffects::kGrowthTimePercent), 10)
        << "a level past the item's last counts as the last";

    // The result is rounded down: 30 seconds less 1 % is 29.7 and becomes 29, and 1 second becomes
    // 0. A percentage above 100 stops at 0 instead of going negative, and a negative one does not
    // lengthen the time.
    const struct {
        std::int64_t seconds;
        int percent;
        std::int64_t shortened;
    } times[] = {{300, 10, 270}, {30, 1, 29}, {1, 1, 0}, {100, 150, 0}, {100, -5, 100}};
    for (const auto& row : times) EXPECT_EQ(ResearchEffects::shortened(row.seconds, row.percent), row.shortened);
    // 5 raised by 50 % is 7.5, rounded down to 7.
    EXPECT_EQ(ResearchEffects::raised(5, 50), 7);
    EXPECT_EQ(ResearchEffects::raised(5, 0), 5);
}

TEST(CoinExchange, ChargesTheDiamondsRoundedUp) {
    // At 16 coins for a diamond, 17 coins cost 2 diamonds and even a single coin costs 1, so no
    // coins come free. The last row is the largest 32-bit integer: it gives 2^27 diamonds, and
    // adding 15 to it before dividing would overflow 32 bits.
    const struct {
        std::int64_t coins;
        std::int64_t diamonds;
    } cases[] = {{320, 20}, {1280, 80}, {800, 50}, {16, 1}, {17, 2}, {1, 1}, {2147483647, 134217728}};
    for (const auto& row : cases) {
        EXPECT_EQ(CoinExchangeOperations::diamondsFor(row.coins, 16), row.diamonds) << row.coins;
    }
}

}  // namespace
}  // namespace farmserver
