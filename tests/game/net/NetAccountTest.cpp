// Account and session operations: the exact requests, the version rules, login and the registrations
// with the credentials they write and empty, the player-record refresh, nickname and avatar changes,
// and account and phone binding.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "fixtures/NetFixture.h"
#include "game/data/LocationGameData.h"
#include "game/data/NotificationNames.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/WaitLayer.h"

using Strings = std::vector<std::string>;

namespace {

const std::string kPlayerRefresh = "User/view_s";
// Compared as a whole list, so the order in which the notifications are posted counts as well as
// their number.
const Strings kPlayerNotifications = {"UserLevelChangeNotify",  "UserNameChangeNotify",   "UserAvatarChangeNotify",
                                      "CoinChangeNotify",       "DiamondChangeNotify",    "ExperienceChangeNotify",
                                      "EssenceChangeNotify"};

// The two flags are pasted in as raw JSON. A caller can thus send the boolean true or, with
// escaped quotes, the string "true", which the client treats differently.
std::string versionData(const std::string& minVersion, const std::string& suspended, const std::string& terminated) {
    return R"({"APIVersion":"3","minGameVersion":")" + minVersion + R"(","suspended":)" + suspended +
           R"(,"terminated":)" + terminated + "}";
}

// A login reply's "user" with these members (JSON members without braces).
std::string loginData(const std::string& userMembers) {
    // This session key stands beside the user object, and loginUser puts another one inside it.
    // With different values a test can tell which of the two was stored.
    return R"({"sess_key":"k-from-data","user":{)" + userMembers + "}}";
}

// The numbers are sent as JSON strings, so the defaults can be replaced by text that is not a
// clean number, such as "12abc".
std::string loginUser(const std::string& gold = "500", const std::string& days = "3") {
    return R"("id":"42","nickname":"小農","avatar":"4","grade":"6","experience":"120","diamond":"15","gold":")" +
           gold + R"(","is_first_sign_in_today":"1","consecutive_sign_in_day":")" + days +
           R"(","ame_point":"30","claimed_sign_in_reward":"1","sess_key":"k-from-user")";
}

// The members both registrations, the refresh and the profile changes have in common, without
// braces so that a test can add its own. The values differ from those of filePlayer, so a copied
// field can be told from an untouched one.
std::string accountMembers(const std::string& nickname = "新名", const std::string& avatar = "5") {
    return R"("u_id":"7","u_nickname":")" + nickname + R"(","u_head_portrait_path":")" + avatar +
           R"(","u_grade":"8","u_experience":"900","u_DiamondsNumber":"33","u_goldNumber":"4400")";
}

// There is one instance for the process, so credentials written here are the ones the link reads,
// and a test that depends on them sets them first.
LocationGameData* local() { return LocationGameData::getInstance(); }

}  // namespace

TEST_F(NetTest, AccountRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    // The verify request takes its code handle from the player record, and the bind request takes
    // the old name and password from the local data. All of them have to be in place before the
    // requests are sent.
    filePlayer()->codeHandle = "h4ndle";
    local()->setUserName("farmer");
    local()->setUserPassword("0cc175b9");
    // Bodies are compared to the letter, including the space at the end of keys such as
    // "newUsername ". Values are form-encoded: "new name" becomes new+name, "new&pw" becomes
    // new%26pw, and the two characters of the nickname become six percent-coded bytes. The two
    // downloads have an empty body.
    expectRequests({
        {"version", [](LinkSever& l) { l.onHttpVersionCheckingRequest(); }, "Status/getServerVersion",
         "pky=QWZKPLVBNXJYTCD"},
        {"login", [](LinkSever& l) { l.onHttpLoginRequest("farmer", "abc"); }, "User/login",
         "username=farmer&password=abc&pky=QWZKPLVBNXJYTCD"},
        {"register", [](LinkSever& l) { l.onHttpRegisterRequest("farmer", "abc"); }, "User/register",
         "userName=farmer&password=abc"},
        {"refresh", [](LinkSever& l) { l.onHttpUserInfoRequest(); }, "User/view_s",
         "user_id=7&pky=QWZKPLVBNXJYTCD&sess_key=s3ss10n"},
        {"nickname", [](LinkSever& l) { l.onHttpModifyUserNameRequest("小明"); }, "User/addUserNickname",
         "uid=7&nickname=%E5%B0%8F%E6%98%8E&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"avatar", [](LinkSever& l) { l.onHttpModifyUserAvatarRequest(3); }, "User/updataHeader",
         "uid=7&Hid=3&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"token", [](LinkSever& l) { l.onHttpRegisterTokenRequest(); }, "user/requestRegisterToken",
         "pky=QWZKPLVBNXJYTCD"},
        {"quick register", [](LinkSever& l) { l.onHttpFlashRegisterRequest("t0k3n"); }, "user/flashregister",
         "pky=QWZKPLVBNXJYTCD&token=t0k3n"},
        {"bind", [](LinkSever& l) { l.onHttpUserBindRequest("new name", "new&pw"); }, "user/allocateUsernamePW_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD&oldUsername =farmer&oldPassword=0cc175b9"
         "&newUsername =new+name&newPassword=new%26pw"},
        {"phone", [](LinkSever& l) { l.onHttpBindPhoneRequest("0912 345"); }, "user/fireSMSVeriCode_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD&countrycode =&phoneno=0912+345"},
        {"verify", [](LinkSever& l) { l.onHttpVerifyPhoneRequest("1234"); }, "user/confirmSMSVeriCode_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD&codeHandle =h4ndle&code=1234"},
        {"resource picture", [](LinkSever& l) { l.onHttpResourceRequest(); },
         "http://res.test:8080/res/001/working.png", ""},
        {"picture archive", [](LinkSever& l) { l.onHttpZipRequest(); }, "http://res.test:8080/exchangeItems.zip", ""},
    });
}

TEST_F(NetTest, TheVersionRulesBeforeLogin) {
    // Terminated is looked at first, then suspended, then the minimum version: with 17 and both
    // flags set the update alert wins, with suspended alone the maintenance alert does. A minimum
    // of 16 is accepted and 17 is not. "15abc" and an empty minimum also pass, and so do flags
    // sent as the string "true", because just a JSON true counts.
    struct Case {
        std::string data;
        std::string alert;  // empty: accepted
        int type;
    } cases[] = {
        {versionData("16", "false", "false"), "", 0},
        {versionData("15abc", "false", "false"), "", 0},
        {versionData("", "false", "false"), "", 0},
        {versionData("16", "\"true\"", "\"true\""), "", 0},
        {versionData("17", "false", "false"), "請更新至最新版本", AlertUpdateRequired},
        {versionData("16", "false", "true"), "請更新至最新版本", AlertUpdateRequired},
        {versionData("16", "true", "false"), "伺服噐維護中", AlertMessage},
        {versionData("17", "true", "false"), "伺服噐維護中", AlertMessage},
        {versionData("17", "true", "true"), "請更新至最新版本", AlertUpdateRequired},
    };
    for (const auto& c : cases) {
        // The alerts and the recorded calls of the previous case go first, since both are compared
        // as complete lists.
        runningScene()->removeAllChildren();
        startScreen.calls.clear();
        size_t index = sentCount();
        link().onHttpVersionCheckingRequest();
        reply(index, success(c.data));

        if (c.alert.empty()) {
            EXPECT_TRUE(alerts().empty()) << c.data;
            EXPECT_EQ(startScreen.calls, Strings{"initAnimation"}) << c.data;
        } else {
            EXPECT_EQ(alertTexts(), Strings{c.alert}) << c.data;
            EXPECT_EQ(alerts()[0]->getAlertType(), c.type) << c.data;
            // The player stays where the alert appeared, unlike after a refused login, whose alert
            // leads back to the start.
            EXPECT_FALSE(alerts()[0]->returnsToStart()) << c.data;
            EXPECT_TRUE(startScreen.calls.empty()) << c.data;
        }
        EXPECT_EQ(sentCount(), index + 1) << "no refresh follows a version reply: " << c.data;
    }
}

TEST_F(NetTest, AVersionReplyWithoutItsFourKeysDoesNothingAndItsCodeIsNotRead) {
    link().onHttpVersionCheckingRequest();
    // APIVersion is the key left out. The other three would be accepted, so the silence comes from
    // the missing one.
    reply(0, success(R"({"minGameVersion":"16","suspended":false,"terminated":false})"));
    EXPECT_TRUE(startScreen.calls.empty());

    // Neither a number nor a text as the code stops the reply, and its message is not shown
    // either: a version reply is judged by its data alone.
    for (const char* code : {"7", R"("壞")"}) {
        startScreen.calls.clear();
        link().onHttpVersionCheckingRequest();
        replyLast(std::string(R"({"code":)") + code + R"(,"message":"拒絕","data":)" +
                  versionData("16", "false", "false") + "}");
        EXPECT_EQ(startScreen.calls, Strings{"initAnimation"}) << code;
    }
    EXPECT_TRUE(alerts().empty());
    // One request for the incomplete reply and one for each of the two codes; a refresh would have
    // added to them.
    EXPECT_EQ(sentCount(), 3u);
}

TEST_F(NetTest, AnAcceptedVersionWithAPlayerSetsTheClockAndThePromotionFlag) {
    // Only the JSON value true turns the flag on. The string "true", the number 1 and a missing
    // member all turn it off.
    struct Case {
        const char* promo;
        bool enabled;
    } cases[] = {{R"(,"promocodeenable":true)", true},
                 {R"(,"promocodeenable":"true")", false},
                 {R"(,"promocodeenable":1)", false},
                 {"", false}};
    auto user = filePlayer();
    for (const auto& c : cases) {
        // The flag starts as the opposite of what is expected, so a reply that left it alone would
        // fail, including the one without the member.
        user->promoCodeEnabled = !c.enabled;
        size_t index = sentCount();
        link().onHttpVersionCheckingRequest();
        std::string data = versionData("16", "false", "false");
        // Inserted before the closing brace, which is the last character, so the extra member ends
        // up inside the object.
        data.insert(data.size() - 1, c.promo);
        reply(index, success(data, kDeviceNow + 30));

        EXPECT_EQ(user->promoCodeEnabled, c.enabled) << c.promo;
        // The offset is server time minus device time: a reply stamped 30 seconds ahead of the
        // device clock gives 30.
        EXPECT_EQ(user->serverTimeOffset, 30) << c.promo;
    }
    EXPECT_TRUE(startScreen.calls.empty()) << "the title animation runs only before login";
}

TEST_F(NetTest, ALoginStoresThePlayerAndEntersTheLoader) {
    link().onHttpLoginRequest("farmer", "0cc175b9");
    // The server time in the reply is 12 seconds ahead, and a login sets the offset from it just
    // as a version reply does.
    reply(0, success(loginData(loginUser()), kDeviceNow + 12));

    auto user = store().getUserDynamicData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->id, 42);
    EXPECT_EQ(user->nickname, "小農");
    EXPECT_EQ(user->avatar, 4);
    EXPECT_EQ(user->grade, 6);
    EXPECT_EQ(user->experience, 120);
    EXPECT_EQ(user->diamond, 15);
    EXPECT_EQ(user->coin, 500);
    EXPECT_EQ(user->amePoint, 30);
    EXPECT_EQ(user->claimedSignInReward, 1);
    EXPECT_FALSE(user->isNewPlayer);
    // The key beside the user object wins over the one inside it.
    EXPECT_EQ(user->sessKey, "k-from-data");
    EXPECT_EQ(user->serverTimeOffset, 12);
    EXPECT_EQ(startScreen.calls, Strings{"enterLoadLayer"});
    EXPECT_TRUE(alerts().empty());
}

TEST_F(NetTest, LoginNumbersAreReadLikeAtoiAndTheSignInDayIsCappedAtSeven) {
    // Reading stops at the first character that is no digit: "12abc" gives 12, " -4" gives -4 and
    // an empty text gives 0. The cap comes after the reading, so "9" and "8days" both end as day
    // 7, while 3 and 7 stay as they are.
    struct Case {
        std::string gold, days;
        int coin, consecutive;
    } cases[] = {{"500", "3", 500, 3}, {"12abc", "9", 12, 7}, {"", "7", 0, 7}, {" -4", "8days", -4, 7}};
    for (const auto& c : cases) {
        // The stored player is dropped, so each round checks the record built by its own login.
        GameDataManage::clearData();
        size_t index = sentCount();
        link().onHttpLoginRequest("farmer", "0cc175b9");
        reply(index, success(loginData(loginUser(c.gold, c.days))));
        auto user = store().getUserDynamicData();
        ASSERT_NE(user, nullptr) << c.gold;
        EXPECT_EQ(user->coin, c.coin) << c.gold;
        EXPECT_EQ(user->consecutiveSignInDay, c.consecutive) << c.days;
    }
}

TEST_F(NetTest, ALoginWhosePlayerLacksARequiredKeyChangesNothing) {
    std::string user = loginUser();
    // The comma in front is removed together with the member, so the JSON stays valid and the
    // missing key is the one thing wrong with it.
    user.erase(user.find(R"(,"consecutive_sign_in_day":"3")"), std::string(R"(,"consecutive_sign_in_day":"3")").size());
    link().onHttpLoginRequest("farmer", "0cc175b9");
    reply(0, success(loginData(user)));

    // All the other fields were present, yet there is no half-filled record: the required keys are
    // checked before anything is stored.
    EXPECT_EQ(store().getUserDynamicData(), nullptr);
    EXPECT_TRUE(startScreen.calls.empty());
}

TEST_F(NetTest, ARefusedLoginOrRegistrationForgetsTheCredentialsAndReturnsToTheStart) {
    // The three ways in share one treatment of a refusal. They differ in what the start screen
    // hears: just the quick registration reports registerFailed.
    struct Case {
        const char* what;
        std::function<void(LinkSever&)> send;
        Strings startScreenHears;
    } cases[] = {
        {"login", [](LinkSever& l) { l.onHttpLoginRequest("farmer", "0cc175b9"); }, {}},
        {"register", [](LinkSever& l) { l.onHttpRegisterRequest("farmer", "pw"); }, {}},
        // The start panel comes back under the alert.
        {"quick register", [](LinkSever& l) { l.onHttpFlashRegisterRequest("t0k3n"); }, {"registerFailed"}},
    };
    for (const auto& c : cases) {
        runningScene()->removeAllChildren();
        startScreen.calls.clear();
        // Set again in every round, because the refusal before has emptied them and the check for
        // empty would otherwise prove nothing.
        local()->setUserName("farmer");
        local()->setUserPassword("0cc175b9");
        size_t index = sentCount();
        c.send(link());
        reply(index, refusal(2, "帳號或密碼錯誤"));

        EXPECT_EQ(local()->getUserName(), "") << c.what;
        EXPECT_EQ(local()->getUserPassword(), "") << c.what;
        ASSERT_EQ(alertTexts(), Strings{"帳號或密碼錯誤"}) << c.what;
        EXPECT_TRUE(alerts()[0]->returnsToStart()) << c.what;
        // The refresh goes out after a refusal even though no player is stored, which the next
        // check confirms.
        EXPECT_EQ(pathsSince(index + 1), Strings{kPlayerRefresh}) << c.what;
        EXPECT_EQ(store().getUserDynamicData(), nullptr) << c.what;
        EXPECT_EQ(startScreen.calls, c.startScreenHears) << c.what;
    }
}

TEST_F(NetTest, ARegistrationStoresANewPlayerAndStartsTheLoader) {
    link().onHttpRegisterRequest("farmer", "pw");
    reply(0, success("{" + accountMembers() +
                         R"(,"u_isSign_today":"0","sess_key":"new-key","consecutive_sign_in_day":"9"})",
                     kDeviceNow - 3));

    // The record is created by this reply, as no player was filed before it.
    auto user = store().getUserDynamicData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->id, 7);
    EXPECT_EQ(user->nickname, "新名");
    EXPECT_EQ(user->avatar, 5);
    EXPECT_EQ(user->coin, 4400);
    EXPECT_EQ(user->diamond, 33);
    EXPECT_EQ(user->sessKey, "new-key");
    // The day is stored as sent: a registration does not apply the cap of 7 that a login does.
    EXPECT_EQ(user->consecutiveSignInDay, 9);
    EXPECT_TRUE(user->isNewPlayer);
    // A server clock behind the device gives a negative offset.
    EXPECT_EQ(user->serverTimeOffset, -3);
    EXPECT_EQ(startScreen.calls, Strings{"registerSucess"});
}

TEST_F(NetTest, TheQuickRegistrationSendsTheTokenThenStoresTheAccountItWasGiven) {
    link().onHttpRegisterTokenRequest();
    // The reply to the token request sends the second request by itself; the test makes no further
    // call for it.
    reply(0, success(R"({"token":"a1b2c3"})"));
    ASSERT_EQ(sentCount(), 2u);
    EXPECT_EQ(pathOf(1), "user/flashregister");
    EXPECT_EQ(bodyOf(1), "pky=QWZKPLVBNXJYTCD&token=a1b2c3");

    reply(1, success("{" + accountMembers("農場主") +
                     R"(,"sess_key":"fresh","consecutive_sign_in_day":"1","username_binded":"0","sms_verified":"1",)"
                     R"("u_username":"guest_9f3a","pre_password":"p4ss","claimed_sign_in_reward":"0"})"));

    // The server picks the name and password of a quick registration. They have to be saved from
    // this reply, or the player could not log in to the same account again.
    EXPECT_EQ(local()->getUserName(), "guest_9f3a");
    EXPECT_EQ(local()->getUserPassword(), "p4ss");
    EXPECT_FALSE(local()->getIsFristLogin()) << "the quick registration marks the first-run flag";
    auto user = store().getUserDynamicData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->nickname, "農場主");
    EXPECT_EQ(user->sessKey, "fresh");
    EXPECT_EQ(user->smsVerified, 1);
    EXPECT_EQ(user->usernameBound, 0);
    EXPECT_TRUE(user->isNewPlayer);
    EXPECT_EQ(startScreen.calls, Strings{"registerSucess"});
}

TEST_F(NetTest, ARefreshCopiesTheSixPlayerFieldsAndPostsTheSevenNotifications) {
    // The record holds 10 coins and the reply brings 4400, so the copy shows.
    auto user = filePlayer(10);
    user->amePoint = 77;
    link().onHttpUserInfoRequest();
    reply(0, success(R"({"userInfo":{)" + accountMembers() +
                     R"(,"claimed_sign_in_reward":"1","consecutive_sign_in_day":"2"}})"));

    EXPECT_EQ(user->coin, 4400);
    EXPECT_EQ(user->diamond, 33);
    EXPECT_EQ(user->grade, 8);
    EXPECT_EQ(user->experience, 900);
    EXPECT_EQ(user->nickname, "新名");
    EXPECT_EQ(user->avatar, 5);
    // This reply has no partner points, and a missing member leaves the stored 77 alone instead of
    // setting it to 0.
    EXPECT_EQ(user->amePoint, 77);
    // The refresh brings no session key, so the one in use must not be emptied.
    EXPECT_EQ(user->sessKey, kSessKey);
    EXPECT_EQ(posted.names, kPlayerNotifications);
}

// A production's plant essence reaches the client only this way.
TEST_F(NetTest, ARefreshThatCarriesThePartnerPointsSetsThemBeforeItsNotifications) {
    auto user = filePlayer(10);
    user->amePoint = 77;
    // Starts at -1, a value the reply does not carry, so an observer that was never called would
    // fail the test too.
    int pointsWhenAnnounced = -1;
    // The observer reads the record at the moment of the notification. A listener that redraws the
    // points then would show an old number if they were stored afterwards.
    engine::NotificationCenter::getInstance()->addObserver(
        this, kEssenceChangeNotify, [&pointsWhenAnnounced, user] { pointsWhenAnnounced = user->amePoint; });
    link().onHttpUserInfoRequest();
    reply(0, success(R"({"userInfo":{)" + accountMembers() +
                     R"(,"claimed_sign_in_reward":"1","consecutive_sign_in_day":"2","ame_point":"78"}})"));
    // The observer holds a reference to a local variable, so it has to be taken out before the
    // test returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);

    EXPECT_EQ(user->amePoint, 78);
    EXPECT_EQ(pointsWhenAnnounced, 78);
    EXPECT_EQ(posted.names, kPlayerNotifications);
}

TEST_F(NetTest, ARefreshMissingARequiredKeyChangesNothing) {
    auto user = filePlayer(10);
    link().onHttpUserInfoRequest();
    // consecutive_sign_in_day is missing. The reply still carries 4400 coins, so the unchanged 10
    // shows that nothing is copied before the keys are checked.
    reply(0, success(R"({"userInfo":{)" + accountMembers() + R"(,"claimed_sign_in_reward":"1"}})"));
    EXPECT_EQ(user->coin, 10);
    EXPECT_TRUE(posted.names.empty());
}

TEST_F(NetTest, ANicknameChangeStoresOnlyTheNickname) {
    auto user = filePlayer(10);
    link().onHttpModifyUserNameRequest("新名");
    // The overlay is up from the sending of the request until its reply has been handled.
    EXPECT_TRUE(waitOverlayShown());
    // The reply carries the whole account, coins included. Only the nickname is taken from it, so
    // the coins stay at 10 and one notification is enough.
    reply(0, success("{" + accountMembers() + "}"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(user->nickname, "新名");
    EXPECT_EQ(user->coin, 10);
    EXPECT_EQ(posted.names, Strings{"UserNameChangeNotify"});
}

TEST_F(NetTest, AnAvatarChangeCopiesThePlayerFieldsAndPostsTheSevenNotifications) {
    auto user = filePlayer(10);
    link().onHttpModifyUserAvatarRequest(5);
    EXPECT_TRUE(waitOverlayShown());
    // The members are the same as in the reply to a nickname change, but here they are all copied,
    // so the 4400 coins arrive too and all seven notifications are posted.
    reply(0, success("{" + accountMembers("小農", "5") + "}"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(user->avatar, 5);
    EXPECT_EQ(user->coin, 4400);
    EXPECT_EQ(posted.names, kPlayerNotifications);
}

TEST_F(NetTest, ABindStoresTheNewCredentialsAndConfirmsThroughTheAlertWithARefresh) {
    filePlayer();
    // The request sends the stored pair as the old credentials, so it has to be there before the
    // call and may be replaced only by the reply.
    local()->setUserName("guest_9f3a");
    local()->setUserPassword("p4ss");
    link().onHttpUserBindRequest("farmer", "0cc175b9");
    reply(0, success("{}"));

    // The new pair is the one given to the request, as the reply is empty and cannot supply it.
    EXPECT_EQ(local()->getUserName(), "farmer");
    EXPECT_EQ(local()->getUserPassword(), "0cc175b9");
    EXPECT_EQ(alertTexts(), Strings{"帳戶綁定成功！"});
    EXPECT_EQ(pathsSince(1), Strings{kPlayerRefresh});
}

TEST_F(NetTest, ARefusedBindKeepsTheOldCredentials) {
    filePlayer();
    local()->setUserName("guest_9f3a");
    local()->setUserPassword("p4ss");
    link().onHttpUserBindRequest("farmer", "0cc175b9");
    // The account on the server still has its old name and password, so overwriting the stored
    // pair here would lock the player out at the next login.
    reply(0, refusal(6, "帳號已被使用"));

    EXPECT_EQ(local()->getUserName(), "guest_9f3a");
    EXPECT_EQ(local()->getUserPassword(), "p4ss");
    EXPECT_EQ(alertTexts(), Strings{"帳號已被使用"});
    EXPECT_EQ(pathsSince(1), Strings{kPlayerRefresh});
}

TEST_F(NetTest, ThePhoneCodeHandleIsKeptAndSentBackWithTheCode) {
    filePlayer();
    link().onHttpBindPhoneRequest("0912345678");
    reply(0, success(R"({"codeHandle":"c0de"})"));
    // The handle is kept in the player record between the two steps, since the verify call is
    // given nothing but the code.
    EXPECT_EQ(store().getUserDynamicData()->codeHandle, "c0de");
    // The first step ends without an alert; the binding is confirmed only once the code has been
    // accepted.
    EXPECT_TRUE(alerts().empty());

    link().onHttpVerifyPhoneRequest("9876");
    EXPECT_EQ(bodyOf(1), "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD&codeHandle =c0de&code=9876");
    reply(1, success("{}"));
    EXPECT_EQ(alertTexts(), Strings{"電話綁定成功！"});
    // The refresh belongs to the finished binding: counted from request 2 on, it comes after both
    // the phone and the verify request.
    EXPECT_EQ(pathsSince(2), Strings{kPlayerRefresh});
}
