// The sign-in calendar over the real layout: who sees it when the game scene opens, each day's reward,
// the stamps of the days signed in a row, the claim with its award and credit for every kind of reward,
// a refused claim, and the dim that covers the whole window although the calendar stands 20 higher.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "fixtures/NetFixture.h"
#include "game/app/GameScene.h"
#include "game/data/Global.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/hud/GameMenuLayer.h"
#include "game/ui/signin/SignLayer.h"

namespace {

using Strings = std::vector<std::string>;

// Day 1 coins, 2 seeds, 3 fertiliser, 4 coins, 5 a harvest product, 6 diamonds, 7 diamonds and coins.
constexpr const char* kRewards = R"([
    [{"item_id":"0","p_type":"8","quantity":"100"}],
    [{"item_id":"1","p_type":"1","quantity":"5"}],
    [{"item_id":"1","p_type":"5","quantity":"3"}],
    [{"item_id":"0","p_type":"8","quantity":"300"}],
    [{"item_id":"2","p_type":"2","quantity":"2"}],
    [{"item_id":"0","p_type":"9","quantity":"3"}],
    [{"item_id":"0","p_type":"9","quantity":"10"},{"item_id":"0","p_type":"8","quantity":"999"}]])";

// Each test starts with 500 coins, 20 diamonds and the seven rewards of kRewards. The user is the
// very object that claims are credited to, so tests read balances from it without asking the
// store.
class SignInTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        user = filePlayer(500);
        user->diamond = 20;
        link().onHttpSigninRewardRequest();
        replyLast(success(kRewards));
    }

    // The day count and the claimed flag are set before the layer is created, so it is built on
    // them. The layer then gets the offset the game scene uses. Each call puts a new layer in
    // calendar, so a test that opens several closes each one first.
    SignLayer& open(int signedDays, int claimed = 0) {
        user->consecutiveSignInDay = signedDays;
        user->claimedSignInReward = claimed;
        calendar = SignLayer::create();
        calendar->setPosition({0, GameScene::kSignInOffsetY});
        runningScene()->addChild(calendar, kPanelZOrder);
        return *calendar;
    }

    engine::Node* find(const std::string& name) const {
        return engine::ui::Widget::seekByName(calendar->getTree(), name);
    }
    // Parts such as "Image_award" have the same name in every day, so the search has to start
    // inside that day's own node.
    engine::Node* inDay(int day, const char* name) const { return engine::ui::Widget::seekByName(find("Image_signin_" + std::to_string(day)), name); }
    // The cast to a reference throws if the node is of another type, which fails the test at once.
    static std::string pictureOf(engine::Node* node) { return dynamic_cast<engine::ui::ImageView&>(*node).getPicture(); }
    static std::string numberOf(engine::Node* node) { return dynamic_cast<engine::ui::TextAtlas&>(*node).getString(); }

    // The reply is an empty object: which reward is shown and credited comes from the reward table
    // loaded earlier, not from the answer to the claim.
    void claim() {
        tap(*find("Button_signin"));
        replyLast(success("{}"));
    }

    std::shared_ptr<UserData> user;
    // Held here so that a test can still ask for its parent after the layer has left the scene.
    engine::Ptr<SignLayer> calendar;
};

}  // namespace

// Types 8 and 9 have fixed pictures for coins and diamonds; the others are named by type and item
// id, so day 5 with type 2 and item 2 gives 2_2. Day 7 holds two items and shows the 10 diamonds,
// not the 999 coins.
TEST_F(SignInTest, EachDayShowsThePictureAndQuantityOfItsFirstItem) {
    open(1);
    struct Case {
        int day;
        const char* picture;
        const char* quantity;
    } cases[] = {
        {1, "picture/award/money.png", "100"}, {2, "picture/elements/1_1.png", "5"},
        {3, "picture/elements/5_1.png", "3"},  {4, "picture/award/money.png", "300"},
        {5, "picture/elements/2_2.png", "2"},  {6, "picture/award/jewel.png", "3"},
        {7, "picture/award/jewel.png", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(pictureOf(inDay(c.day, "Image_award")), c.picture);
        EXPECT_EQ(numberOf(inDay(c.day, "AtlasLabel_num")), c.quantity);
        EXPECT_TRUE(inDay(c.day, "Image_award")->isVisible());
    }
    EXPECT_TRUE(find("Image_shine")->isVisible());
    EXPECT_EQ(find("Image_shine")->getNumberOfRunningActions(), 1) << "the glow turns";
}

// Today is the last day of the run. Three days unclaimed give two stamps and the mark on day 3;
// once claimed, day 3 is stamped too and the button goes. A run of 9 is treated as 7, and a run of
// 0 marks no day but still offers the button.
TEST_F(SignInTest, TheDaysSignedInARowAreStampedAndTodayIsMarkedUntilItsRewardIsClaimed) {
    struct Case {
        int signedDays, claimed;
        std::string stamps;  // per day: '+' signed, 'o' today, '.' ahead
        bool button;
    } cases[] = {
        {3, 0, "++o....", true},  {3, 1, "+++....", false}, {1, 0, "o......", true},
        {7, 0, "++++++o", true},  {7, 1, "+++++++", false},
        {9, 0, "++++++o", true},  // a count beyond the calendar is its last day
        {0, 0, ".......", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signedDays) + (c.claimed ? " claimed" : " unclaimed"));
        open(c.signedDays, c.claimed);  // the same kept tree every time: each opening sets every stamp
        std::string stamps;
        for (int day = 1; day <= SignLayer::kDayCount; ++day) {
            const bool signedDay = inDay(day, "Image_get")->isVisible();
            const bool today = inDay(day, "Image_unget")->isVisible();
            // Checked before the character is chosen, because the line below would show a day with
            // both marks as a plain '+'.
            EXPECT_FALSE(signedDay && today) << day;
            stamps += signedDay ? '+' : today ? 'o' : '.';
        }
        EXPECT_EQ(stamps, c.stamps);
        EXPECT_EQ(find("Button_signin")->isVisible(), c.button);
        EXPECT_FALSE(find("Panel_getAward")->isVisible());
        // Frees the kept tree for the next opening.
        calendar->closePanel();
    }
}

// Coins and diamonds are added on the client and need no request: 500 + 100 = 600 on day 1, 20 +
// 10 = 30 on day 7. Items are not added here; the warehouse list and the user are fetched again
// instead. A harvest product also has another picture in the award pane than in the calendar.
TEST_F(SignInTest, TheClaimShowsTheAwardOfTodayAndCreditsIt) {
    struct Case {
        int signedDays;
        const char *picture, *quantity;
        int coins, diamonds;
        Strings requests;  // after the claim's reply
    } cases[] = {
        {1, "picture/award/money.png", "100", 600, 20, {}},
        {2, "picture/elements/1_1.png", "5", 500, 20, {"Crops/getwarehouseList_s", "User/view_s"}},
        {3, "picture/elements/5_1.png", "3", 500, 20, {"Crops/getwarehouseList_s", "User/view_s"}},
        {5, "picture/shopSeed/Small-2.png", "2", 500, 20, {"Crops/getwarehouseList_s", "User/view_s"}},
        {6, "picture/award/jewel.png", "3", 500, 23, {}},
        {7, "picture/award/jewel.png", "10", 500, 30, {}},  // only the day's first item
        {8, "picture/award/jewel.png", "10", 500, 30, {}},  // past the seventh day, the seventh's reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedDays);
        // All cases credit the same user, so the balances are put back before each one.
        user->coin = 500, user->diamond = 20;
        open(c.signedDays);
        tap(*find("Button_signin"));
        // The button goes at the tap, before the reply, so the claim cannot be sent twice while it
        // waits.
        EXPECT_FALSE(find("Button_signin")->isVisible());
        EXPECT_TRUE(waitOverlayShown());
        // Counted after the claim was sent, so that pathsSince() below lists only what its reply
        // brings about.
        const size_t sent = sentCount();
        EXPECT_EQ(pathOf(sent - 1), "user/claimsigninreward_s");
        EXPECT_EQ(bodyOf(sent - 1), "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");

        replyLast(success("{}"));
        EXPECT_FALSE(waitOverlayShown());
        EXPECT_TRUE(find("Panel_getAward")->isVisible());
        EXPECT_EQ(pictureOf(find("Image_award_2")), c.picture);
        EXPECT_EQ(numberOf(find("AtlasLabel_num_2")), c.quantity);
        EXPECT_EQ(user->coin, c.coins);
        EXPECT_EQ(user->diamond, c.diamonds);
        EXPECT_EQ(pathsSince(sent), c.requests);
        EXPECT_EQ(user->claimedSignInReward, 0) << "the next login tells";
        calendar->closePanel();
    }
}

TEST_F(SignInTest, AFreshCoinAwardIsAnnouncedAndTheAwardButtonClosesTheCalendarForTheGameNotice) {
    open(1);
    // Drops the notices posted by opening, so that only those of the claim are compared.
    posted.names.clear();
    claim();
    EXPECT_EQ(posted.names, Strings{"CoinChangeNotify"});
    const size_t sent = sentCount();
    // The award's button only starts the closing. One frame later the layer is out of the scene,
    // the pointer in Global is cleared and the game notice has been requested.
    tap(*find("Button_get"));
    EXPECT_EQ(calendar->getParent(), runningScene()) << "it goes at the next frame";
    frames(1);
    EXPECT_EQ(calendar->getParent(), nullptr);
    EXPECT_EQ(Global::getInstance()->signLayer, nullptr);
    EXPECT_EQ(pathsSince(sent), Strings{"https://api.test/webadmin/announce/current.php"});
}

TEST_F(SignInTest, ARefusedClaimShowsNoAwardAndTheCalendarStillClosesQuietly) {
    open(2);
    tap(*find("Button_signin"));
    reply(sentCount() - 1, refusal(5, "今天已經簽到過了"));
    EXPECT_EQ(alertTexts(), Strings{"今天已經簽到過了"});
    EXPECT_FALSE(find("Panel_getAward")->isVisible());
    // The button stays away after a refusal as well, so this calendar offers no second try.
    EXPECT_FALSE(find("Button_signin")->isVisible());
    EXPECT_EQ(user->coin, 500);

    alerts().front()->removeFromParent();
    // Both counts are taken after the refusal and its alert, so they measure the closing alone.
    const int effects = audio().effectsPlayed;
    const size_t sent = sentCount();
    tap(*find("Button_close"));
    frames(1);
    EXPECT_EQ(calendar->getParent(), nullptr);
    EXPECT_EQ(audio().effectsPlayed, effects) << "the calendar closes without a sound";
    EXPECT_EQ(sentCount(), sent) << "and without the game notice";
}

// Two ways for a day to have no reward: day 2 is in the table with an empty list, and days 3 and 7
// lie past its end. Day 1 is checked first to show that the short table did arrive.
TEST_F(SignInTest, ADayTheTableLacksShowsNoRewardAndItsClaimGrantsNothing) {
    // Clears the old table and the player along with it, so user must be pointed at the newly
    // filed one.
    GameDataManage::clearData();
    user = filePlayer(500);
    link().onHttpSigninRewardRequest();
    replyLast(success(R"([[{"item_id":"0","p_type":"8","quantity":"100"}], []])"));
    open(2);
    EXPECT_TRUE(inDay(1, "Image_award")->isVisible());
    for (int day : {2, 3, 7}) {
        EXPECT_FALSE(inDay(day, "Image_award")->isVisible()) << day;
        EXPECT_FALSE(inDay(day, "AtlasLabel_num")->isVisible()) << day;
    }
    posted.names.clear();
    claim();
    // The award pane opens even without a reward, but its picture stays hidden, no balance moves
    // and no notice is posted.
    EXPECT_TRUE(find("Panel_getAward")->isVisible());
    EXPECT_FALSE(find("Image_award_2")->isVisible());
    EXPECT_EQ(user->coin, 500);
    EXPECT_TRUE(posted.names.empty());
}

// The layer stands at y 20, so for its lower edge to fall on the window's origin the dim must lie
// at y -20 inside the layer. Its negative order draws it behind the calendar.
TEST_F(SignInTest, TheDimCoversTheWholeWindowUnderACalendarStanding20Higher) {
    SignLayer& panel = open(1);
    engine::LayerColor* dim = nullptr;
    for (const auto& child : panel.getChildren())
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child.get())) dim = layer;
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->convertToWorldSpace({0, 0}), engine::Vec2(0, 0));
    EXPECT_EQ(dim->getContentSize(), engine::Size(1136, 640));
    EXPECT_LT(dim->getLocalZOrder(), 0);
}

TEST_F(SignInTest, TheGameSceneOpensTheCalendarOverTheHudOnlyWhileTodaysRewardIsUnclaimed) {
    for (int claimed : {0, 1}) {
        SCOPED_TRACE(claimed);
        user->claimedSignInReward = claimed;
        engine::Director::getInstance()->replaceScene(GameScene::create());
        // A replaced scene takes over only at the next frame, so running one makes runningScene()
        // the new scene.
        frames(1);
        SignLayer* shown = nullptr;
        GameMenuLayer* hud = nullptr;
        for (const auto& child : runningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<SignLayer*>(child.get())) shown = layer;
            if (auto* layer = dynamic_cast<GameMenuLayer*>(child.get())) hud = layer;
        }
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(shown != nullptr, claimed == 0);
        // With the reward already claimed there is no calendar, and the checks on its place and
        // order do not apply.
        if (!shown) continue;
        EXPECT_EQ(shown->getPosition(), engine::Vec2(0, 20));
        // Both are direct children of the scene, so their orders can be compared and the higher
        // one is drawn on top.
        EXPECT_GT(shown->getLocalZOrder(), hud->getLocalZOrder());
        EXPECT_EQ(Global::getInstance()->signLayer, shown);
    }
}
