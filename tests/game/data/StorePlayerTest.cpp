// The player record in the store: the first filing, refreshes and their seven notifications in order,
// one-field changes, balance totals, and registration telling the start screen.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StoreTestDoubles.h"

namespace {

// Checks how the store holds its single player record: the first filing keeps the caller's object,
// later ones copy fields into it, and each change posts notification names that the posted double
// collects in order. The record built here feeds the refresh, no-player and registration tests.
// Its values differ from those of the held player, in the copied fields and in the others alike,
// so a field copied too many or too few shows up. Tests that loop clear both the store and the
// collected names, since the names outlast the store.
std::shared_ptr<UserData> freshPlayer() {
    auto fresh = std::make_shared<UserData>();
    fresh->id = 99;
    fresh->grade = 5;
    fresh->nickname = "新名字";
    fresh->coin = 4321;
    fresh->avatar = 6;
    fresh->diamond = 17;
    fresh->experience = 250;
    fresh->amePoint = 77;
    fresh->sessKey = "other";
    fresh->consecutiveSignInDay = 4;
    fresh->serverTimeOffset = 30;
    return fresh;
}

// Compared as a whole vector, so a missing, repeated or reordered name fails. There are seven
// names for six copied fields: EssenceChangeNotify is posted although no field checked here
// changes with it.
const std::vector<std::string> kSevenPlayerNotifications = {
    "UserLevelChangeNotify", "UserNameChangeNotify",   "UserAvatarChangeNotify", "CoinChangeNotify",
    "DiamondChangeNotify",   "ExperienceChangeNotify", "EssenceChangeNotify",
};

}  // namespace

TEST_F(StoreTest, TheFirstPlayerIsKeptAsItIsWithoutANotification) {
    auto player = filePlayer(300);
    EXPECT_EQ(store().getUserDynamicData(), player);
    EXPECT_TRUE(posted.names.empty());
}

// Both entry points must act alike once a player is held: setUserDynamicData then refreshes the
// held object instead of replacing it.
TEST_F(StoreTest, ARefreshCopiesSixFieldsAndPostsTheSevenNamesInOrder) {
    struct Case {
        const char* entry;
        std::function<void(GameDataManage&, std::shared_ptr<UserData>)> refresh;
    } cases[] = {
        {"modifyUserInfo", [](GameDataManage& s, std::shared_ptr<UserData> f) { s.modifyUserInfo(f); }},
        {"setUserDynamicData", [](GameDataManage& s, std::shared_ptr<UserData> f) { s.setUserDynamicData(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        GameDataManage::clearData();
        // The first row leaves seven names behind, which would otherwise be counted in the second.
        posted.names.clear();
        auto held = filePlayer(1000);
        // Gives the uncopied fields values that differ from freshPlayer's, so that an unwanted
        // copy would be seen.
        held->sessKey = "session";
        held->amePoint = 3;
        held->consecutiveSignInDay = 2;

        c.refresh(store(), freshPlayer());

        ASSERT_EQ(store().getUserDynamicData(), held);
        EXPECT_EQ(held->grade, 5);
        EXPECT_EQ(held->nickname, "新名字");
        EXPECT_EQ(held->coin, 4321);
        EXPECT_EQ(held->avatar, 6);
        EXPECT_EQ(held->diamond, 17);
        EXPECT_EQ(held->experience, 250);
        EXPECT_EQ(held->id, 7) << "only six fields are copied";
        EXPECT_EQ(held->sessKey, "session");
        EXPECT_EQ(held->amePoint, 3);
        EXPECT_EQ(held->consecutiveSignInDay, 2);
        EXPECT_EQ(held->serverTimeOffset, 0);
        EXPECT_EQ(posted.names, kSevenPlayerNotifications);
    }
}

TEST_F(StoreTest, EachKindOfOneFieldChangeTouchesOneFieldAndPostsItsName) {
    struct Snapshot {
        int grade, avatar, coin, diamond, experience;
        // The defaulted comparison covers all five numbers, so a change that spills over into a
        // second field fails the row too.
        bool operator==(const Snapshot&) const = default;
    };
    struct Case {
        // Grade, coin, diamond and experience add delta, as in grade 1 + 2 = 3, while the avatar
        // ignores delta 5 and takes value 8. Coins may go below zero, 1000 - 1500 = -500, but stop
        // at the top: 1000 + INT_MAX gives INT_MAX instead of overflowing.
        int kind, delta, value;
        Snapshot after;
        // Empty for the nickname and for kinds 0 and 7, which must change none of the five numbers
        // and post nothing.
        std::vector<std::string> posts;
    } cases[] = {
        {UserInfoGrade, 2, 0, {3, 1, 1000, 10, 50}, {"UserLevelChangeNotify"}},
        {UserInfoNickname, 10, 0, {1, 1, 1000, 10, 50}, {}},
        {UserInfoAvatar, 5, 8, {1, 8, 1000, 10, 50}, {"UserAvatarChangeNotify"}},
        {UserInfoCoin, -300, 0, {1, 1, 700, 10, 50}, {"CoinChangeNotify"}},
        {UserInfoCoin, -1500, 0, {1, 1, -500, 10, 50}, {"CoinChangeNotify"}},
        {UserInfoCoin, INT_MAX, 0, {1, 1, INT_MAX, 10, 50}, {"CoinChangeNotify"}},
        {UserInfoDiamond, 5, 0, {1, 1, 1000, 15, 50}, {"DiamondChangeNotify"}},
        {UserInfoExperience, 40, 0, {1, 1, 1000, 10, 90}, {"ExperienceChangeNotify"}},
        {0, 40, 3, {1, 1, 1000, 10, 50}, {}},
        {7, 40, 3, {1, 1, 1000, 10, 50}, {}},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        auto player = filePlayer(1000);
        player->grade = 1, player->avatar = 1, player->diamond = 10, player->experience = 50;
        posted.names.clear();

        store().modifyUserInfo(static_cast<UserInfoTypeEnum>(c.kind), c.delta, c.value);

        Snapshot now{player->grade, player->avatar, player->coin, player->diamond, player->experience};
        EXPECT_EQ(now, c.after) << "kind " << c.kind << " delta " << c.delta;
        EXPECT_EQ(posted.names, c.posts) << "kind " << c.kind;
    }
}

// These calls take the new balance, not a difference: modifyCoin(50) turns 1000 into 50, not 1050.
TEST_F(StoreTest, TotalsReplaceTheBalancesAndOnlyPartnerPointsPostNothing) {
    auto player = filePlayer(1000);
    store().modifyCoin(50);
    store().modifyDiamond(4);
    store().modifyAmePoint(120);
    EXPECT_EQ(player->coin, 50);
    EXPECT_EQ(player->diamond, 4);
    EXPECT_EQ(player->amePoint, 120);
    EXPECT_EQ(posted.names, (std::vector<std::string>{"CoinChangeNotify", "DiamondChangeNotify"}));
}

// Neither form of modifyUserInfo may create a player; the full record passed first is dropped, not
// filed.
TEST_F(StoreTest, PlayerOperationsDoNothingBeforeThereIsAPlayer) {
    store().modifyUserInfo(freshPlayer());
    store().modifyUserInfo(UserInfoCoin, 100, 0);
    store().modifyCoin(10);
    store().modifyDiamond(10);
    store().modifyAmePoint(10);
    EXPECT_EQ(store().getUserDynamicData(), nullptr);
    EXPECT_TRUE(posted.names.empty());
}

TEST_F(StoreTest, RegistrationStoresThePlayerBeforeTheStartScreenHearsOfIt) {
    auto player = std::make_shared<UserData>();
    player->id = 41;
    store().registerData(player);
    EXPECT_EQ(store().getUserDynamicData(), player);
    EXPECT_EQ(startScreen.playerIdsHeard, std::vector<int>{41});

    // With no start screen, registration must skip the telling but still store the data, as the
    // coin check shows.
    Global::getInstance()->startLayer = nullptr;
    store().registerData(freshPlayer());
    EXPECT_EQ(startScreen.playerIdsHeard.size(), 1u) << "nobody to tell once the start screen has gone";
    EXPECT_EQ(store().getUserDynamicData()->coin, 4321) << "a second registration refreshes the held player";
}
