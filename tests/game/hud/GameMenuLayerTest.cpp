// The HUD: the player's values on entry and after each notification, the mail badge, the bottom menu,
// the panel buttons, and the seed pane with its cards, growth times and the alerts of a short seed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/hud/GameMenuLayer.h"
#include "game/ui/manure/ManureLayer.h"
#include "game/ui/shop/ShopLayer.h"
#include "game/ui/task/TaskLayer.h"

namespace {

constexpr const char* kSeedList = "scrollviewPlant";
using Strings = std::vector<std::string>;

class GameMenuLayerTest : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        // The records are filed here but the HUD is not opened, so each test can still change the
        // player before the values are first read. Grade 3 needs 120 experience, against the 50
        // the player has.
        user = filePlayerWith(1200, 35);
        user->nickname = "農夫小明";
        user->grade = 3;
        user->experience = 50;
        user->amePoint = 8;
        fileGrade(3, 120);
    }

    // Once this returns, the scene holds the layer and hud is a plain pointer, valid while the
    // layer stays there.
    GameMenuLayer* open() {
        engine::Ptr<GameMenuLayer> layer = GameMenuLayer::create();
        scene->addChild(layer, 5);
        hud = layer.get();
        return hud;
    }
    void fileGrade(int grade, int requireExp) {
        auto info = std::make_shared<UserGradeInfo>();
        info->grade = grade;
        info->requireExp = requireExp;
        store().setUserGradeInfo(info);
    }
    // The texts of the labels on the seed card of a seed, in the order added.
    std::vector<std::string> cardTexts(int seedId) const {
        // Cards are tagged with their seed id, so a card is found whatever its place in the row. A
        // missing card gives an empty list, which fails a comparison instead of being read through
        // null.
        engine::Node* card = findAs<engine::ui::ScrollView>(kSeedList)->getChildByTag(seedId);
        return card ? labelsOn(*card) : std::vector<std::string>();
    }
    std::shared_ptr<UserData> user;
    GameMenuLayer* hud = nullptr;
};

}  // namespace

TEST_F(GameMenuLayerTest, EntryShowsThePlayersValuesAndHidesTheAddButtons) {
    user->promoCodeEnabled = false;
    open();
    EXPECT_EQ(findAs<engine::ui::Text>("Label_name")->getString(), "農夫小明");
    EXPECT_EQ(textOf("AtlasLabel_level"), "3");
    EXPECT_EQ(textOf("AtlasLabel_experience"), "50 / 120");
    // 50 * 100 / 120 is 41.67, and the fraction is dropped.
    EXPECT_FLOAT_EQ(findAs<engine::ui::LoadingBar>("ProgressBar_experience")->getPercent(), 41.0f)
        << "50 of 120, in whole percent";
    EXPECT_EQ(textOf("AtlasLabel_coinNum"), "1200");
    EXPECT_EQ(textOf("AtlasLabel_diamondNum"), "35");
    EXPECT_EQ(textOf("AtlasLabel_essenceNum"), "8");
    for (const char* hidden : {"Button_coinAdd", "Button_diamondAdd", "Image_alr_4", "emailAlert", "scaleSlider",
                               "Panel_crop"})
        EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(find("Panel_bottomMenu")->isVisible());
}

// The rows share one player and one HUD, so their changes add up. The grade row comes last, and
// the experience text must then still read the "90 / 120" of the row before it.
TEST_F(GameMenuLayerTest, EachNotificationRefreshesItsOwnValue) {
    open();
    struct Case {
        const char* notification;
        std::function<void(UserData&)> change;
        const char* widget;
        std::string shown;
    } cases[] = {
        {kCoinChangeNotify, [](UserData& u) { u.coin = 75; }, "AtlasLabel_coinNum", "75"},
        {kDiamondChangeNotify, [](UserData& u) { u.diamond = 2; }, "AtlasLabel_diamondNum", "2"},
        {kEssenceChangeNotify, [](UserData& u) { u.amePoint = 40; }, "AtlasLabel_essenceNum", "40"},
        {kExperienceChangeNotify, [](UserData& u) { u.experience = 90; }, "AtlasLabel_experience", "90 / 120"},
        {kUserLevelChangeNotify, [](UserData& u) { u.grade = 4; }, "AtlasLabel_level", "4"},
    };
    for (const auto& c : cases) {
        // Setting the field tells nobody; the HUD reads the record when the notification arrives,
        // so the change has to come first.
        c.change(*user);
        engine::NotificationCenter::getInstance()->postNotification(c.notification);
        EXPECT_EQ(textOf(c.widget), c.shown) << c.notification;
    }
    EXPECT_EQ(textOf("AtlasLabel_experience"), "90 / 120") << "a new grade leaves the experience text as it was";
    user->nickname = "新名字";
    engine::NotificationCenter::getInstance()->postNotification(kUserNameChangeNotify);
    EXPECT_EQ(findAs<engine::ui::Text>("Label_name")->getString(), "新名字");
}

TEST_F(GameMenuLayerTest, ALongNameShrinksToStayOnItsPlateAndAShortOneShowsAtFullSize) {
    open();
    auto* name = findAs<engine::ui::Text>("Label_name");
    // The short name comes last to show that the scale of the long ones is not kept. Wide Latin
    // letters are tried beside Chinese ones because the width on screen decides, not the number of
    // characters.
    for (const char* nickname : {"快樂小農場的主人阿明哥哥", "WWWWWWWWWWWW", "小明"}) {
        SCOPED_TRACE(nickname);
        user->nickname = nickname;
        engine::NotificationCenter::getInstance()->postNotification(kUserNameChangeNotify);
        EXPECT_EQ(name->getString(), nickname);
        // The bounding box takes the scale into account, so this measures the name as it is drawn.
        EXPECT_LE(name->getBoundingBox().size.width, 210.5f);
    }
    EXPECT_FLOAT_EQ(name->getScale(), 1.0f) << "a short name after a long one is shown at full size again";
}

TEST_F(GameMenuLayerTest, AGradeTheTableDoesNotKnowShowsAFullBar) {
    // No requirement is filed for grade 20, so it counts as 0. The bar must then be full instead
    // of being worked out by a division by zero.
    user->grade = 20;
    user->experience = 5000;
    open();
    EXPECT_EQ(textOf("AtlasLabel_experience"), "5000 / 0");
    EXPECT_FLOAT_EQ(findAs<engine::ui::LoadingBar>("ProgressBar_experience")->getPercent(), 100.0f);
}

TEST_F(GameMenuLayerTest, TheMailBadgeFollowsTheUnreadCountAndBlinks) {
    user->unreadMessageCount = 0;
    open();
    engine::Node* badge = find("emailAlert");
    EXPECT_FALSE(badge->isVisible());
    // The blinking runs from entry on, even while the badge is hidden; a later notification only
    // has to make it visible.
    EXPECT_EQ(badge->getNumberOfRunningActions(), 1);

    user->unreadMessageCount = 2;
    engine::NotificationCenter::getInstance()->postNotification(kReadEmailNotify);
    EXPECT_TRUE(badge->isVisible());
    // Thirty frames are half a second, so a fade takes 60 frames each way: near 128 after 30, near
    // 0 after 60 and near 255 after 120. The margins allow for a few frames either way.
    frames(30);
    EXPECT_NEAR(badge->getOpacity(), 128, 20) << "half faded out after half a second";
    frames(30);
    EXPECT_LT(badge->getOpacity(), 20) << "gone after a second";
    frames(60);
    EXPECT_GT(badge->getOpacity(), 230) << "back after another";
}

TEST_F(GameMenuLayerTest, TheMenuToggleHidesAndShowsTheBottomMenuOnce) {
    open();
    // The same event is sent twice, and the second must leave the menu hidden; code that merely
    // toggled would show it again.
    hud->bottomMenuSelect(nullptr, engine::ui::CheckBoxEventType::Unselected);
    hud->bottomMenuSelect(nullptr, engine::ui::CheckBoxEventType::Unselected);
    EXPECT_FALSE(hud->isBottomMenuShown());
    EXPECT_FALSE(find("Panel_bottomMenu")->isVisible());

    // The direct calls above did not touch the box itself. This tap therefore only brings it in
    // line with the hidden menu, and the next one shows the menu.
    tapNamed("CheckBox_buttonMenu");
    EXPECT_FALSE(hud->isBottomMenuShown()) << "the box was still selected: the tap unselects it";
    tapNamed("CheckBox_buttonMenu");
    EXPECT_TRUE(hud->isBottomMenuShown());
    EXPECT_TRUE(find("Panel_bottomMenu")->isVisible());
}

TEST_F(GameMenuLayerTest, PanelButtonsOpenWhenATouchBeginsAndTheOthersSayComingSoon) {
    open();
    const int effects = audio().effectsPlayed;
    // Only the start of the touch is sent, so a shop found now cannot have come from the release.
    // The release below must not open a second one.
    engine::Director::getInstance()->touchBegan(centreOf(*find("Button_shangdian")));
    EXPECT_EQ(onScene<ShopLayer>().size(), 1u) << "opened as the touch began";
    EXPECT_EQ(audio().effectsPlayed, effects + 1);
    engine::Director::getInstance()->touchEnded(centreOf(*find("Button_shangdian")));
    EXPECT_EQ(onScene<ShopLayer>().size(), 1u);
    // The shop is taken away so that it does not cover the buttons pressed next.
    onScene<ShopLayer>().front()->removeFromParent();

    pressNamed("Button_pengyou");
    EXPECT_EQ(alertTexts(), Strings{FeaturePanels::kComingSoon});
    // The alert is dismissed before the next button is pressed.
    tapNamed("Button_sure");

    // The count is taken afresh, so sounds from the alert and its button do not enter the
    // comparison.
    const int beforeTask = audio().effectsPlayed;
    pressNamed("Button_renwu");
    EXPECT_EQ(onScene<TaskLayer>().size(), 1u);
    EXPECT_EQ(audio().effectsPlayed, beforeTask + 1);
}

TEST_F(GameMenuLayerTest, TheSeedPaneOpensForAPlotAndClosesOnTheNextTap) {
    open();
    hud->showCropPage(6);
    EXPECT_TRUE(find("Panel_crop")->isVisible());
    EXPECT_EQ(hud->getSelectedLandId(), 6);
    // Asking again for the same plot closes the pane and sets the selected plot back to 0.
    hud->showCropPage(6);
    EXPECT_FALSE(find("Panel_crop")->isVisible());
    EXPECT_EQ(hud->getSelectedLandId(), 0);
}

TEST_F(GameMenuLayerTest, WithoutSeedsThePaneOffersTheShop) {
    open();
    hud->showCropPage(2);
    std::vector<engine::Node*> content = contentOf(kSeedList);
    // With no stock filed the pane holds two nodes, the text first and the shop button second. The
    // order matters, as both are reached by index.
    ASSERT_EQ(content.size(), 2u);
    auto* text = dynamic_cast<engine::Label*>(content[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), GameMenuLayer::kEmptyPane);
    // The shop opens as the touch begins here too, so no release is sent.
    engine::Director::getInstance()->touchBegan(centreOf(*content[1]));
    EXPECT_EQ(onScene<ShopLayer>().size(), 1u);
}

TEST_F(GameMenuLayerTest, StockedSeedsGetACardEach200ApartWithTheirGrowingTime) {
    // The times lie on both sides of each change of format: 59 and 60 seconds, 3599 and 3600. From
    // a minute up the seconds are written even when 0, and from an hour up the minutes as well.
    struct Case {
        int seedId;
        int ripeTime;
        std::string growing;
    } cases[] = {{1, 59, "59 秒"},
                 {2, 60, "1 分 0 秒"},
                 {3, 3599, "59 分 59 秒"},
                 {4, 3600, "1 時 0 分 0 秒"},
                 {5, 28800, "8 時 0 分 0 秒"}};
    for (const auto& c : cases) {
        fileSeed(c.seedId, "種子" + std::to_string(c.seedId), 5)->ripeTime = c.ripeTime;
        // Each seed gets a different stock, its id plus one, so seed 2 must show 3 and a count
        // from another card would be noticed.
        fileStock(kItemSeed, c.seedId, c.seedId + 1);
    }
    store().getSeedStaticData(2)->exp = 7;
    open();
    hud->showCropPage(3);

    std::vector<engine::Node*> cards = contentOf(kSeedList);
    ASSERT_EQ(cards.size(), 5u);
    // The centres lie at 100, 300, 500, 700 and 900. Five cards of 200 make the inner width 1000,
    // which leaves half a card beyond the last centre.
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->getPosition(), (engine::Vec2{100 + 200.0f * i, 138})) << i;
    EXPECT_FLOAT_EQ(findAs<engine::ui::ScrollView>(kSeedList)->getInnerContainerSize().width, 1000)
        << "200 a card";
    // The growing time is the last label added to a card, so back() picks it.
    for (const auto& c : cases) EXPECT_EQ(cardTexts(c.seedId).back(), "所需時間\n" + c.growing) << c.ripeTime;
    EXPECT_EQ(cardTexts(2), (Strings{"種子2", "剩餘數量: 3", "可得經驗: 7", "所需時間\n1 分 0 秒"}));
}

TEST_F(GameMenuLayerTest, GrowthResearchShortensTheGrowingTime) {
    fileSeed(5, "草莓", 40)->ripeTime = 100;
    fileStock(kItemSeed, 5, 1);
    auto research = std::make_shared<ResearchDynamicData>();
    research->id = 2;
    // Level 20 takes 20 of the 100 seconds away, and the remaining 80 are shown as 1 minute 20
    // seconds.
    research->level = 20;
    store().setResearchData(research);
    open();
    hud->showCropPage(3);
    EXPECT_EQ(cardTexts(5).back(), "所需時間\n1 分 20 秒") << "80 seconds of 100";
}

TEST_F(GameMenuLayerTest, AShortSeedSaysSoAndAHeldOneOpensTheFertiliserChoice) {
    fileSeed(1, "紅蘿蔔", 5);
    fileSeed(2, "番茄", 8);
    fileSeed(3, "玉米", 15);
    // A stock record of 0 still gets a card, which is what makes it possible to tap a used-up
    // seed. The other two seeds serve the cases of stock that vanishes and stock that is held.
    fileStock(kItemSeed, 1, 0);
    fileStock(kItemSeed, 2, 4);
    fileStock(kItemSeed, 3, 1);
    open();
    hud->showCropPage(7);

    tapCard(kSeedList, 1);
    EXPECT_EQ(alertTexts(), Strings{GameMenuLayer::kNoSeeds});
    EXPECT_FALSE(find("Panel_crop")->isVisible()) << "a used-up seed closes the pane";
    tapNamed("Button_sure");

    hud->showCropPage(7);
    store().updateWareHouseDynamicData(kItemSeed);  // the stock goes while the pane shows it
    // No notification was posted, so the card of seed 3 is still there to tap although the store
    // no longer holds it.
    tapCard(kSeedList, 3);
    EXPECT_EQ(alertTexts(), Strings{GameMenuLayer::kNoSeeds});
    EXPECT_TRUE(find("Panel_crop")->isVisible()) << "a seed no longer held leaves the pane open";
    tapNamed("Button_sure");

    // Seed 2 is filed again, also without a notification; the tap finds the old card but the stock
    // is looked up at that moment.
    fileStock(kItemSeed, 2, 4);
    tapCard(kSeedList, 2);
    EXPECT_FALSE(find("Panel_crop")->isVisible());
    std::vector<ManureLayer*> manure;
    // The fertiliser choice is a child of the HUD, not of the scene, so it is looked for here.
    for (const auto& child : hud->getChildren())
        if (auto* layer = dynamic_cast<ManureLayer*>(child.get())) manure.push_back(layer);
    ASSERT_EQ(manure.size(), 1u);
    // The seed comes from the tapped card and the plot from the earlier showCropPage(7); both must
    // reach the new layer.
    EXPECT_EQ(manure[0]->getSeedId(), 2);
    EXPECT_EQ(manure[0]->getLandId(), 7);
}

TEST_F(GameMenuLayerTest, AStockChangeRebuildsThePaneEvenWhileItIsHidden) {
    fileSeed(1, "紅蘿蔔", 5);
    open();
    EXPECT_EQ(contentOf(kSeedList).size(), 0u);
    // The stock is filed before the notification because the rebuild reads the store as it then
    // is.
    fileStock(kItemSeed, 1, 6);
    engine::NotificationCenter::getInstance()->postNotification(kBuyItemSucessNotify);
    EXPECT_FALSE(find("Panel_crop")->isVisible());
    // Nothing set this seed's time or experience after filing, so the card shows the fixture's 60
    // seconds and 0.
    EXPECT_EQ(cardTexts(1), (Strings{"紅蘿蔔", "剩餘數量: 6", "可得經驗: 0", "所需時間\n1 分 0 秒"}));
}

TEST_F(GameMenuLayerTest, AHudThatLeftHearsNothing) {
    // The count is taken before the HUD opens, so equality at the end means its observer is gone
    // while those of others remain.
    const int observersBefore = engine::NotificationCenter::getInstance()->observerCount(kCoinChangeNotify);
    open();
    // The pointer is not used after this line, as the scene's hold on the layer ends here.
    hud->removeFromParent();
    user->coin = 1;
    engine::NotificationCenter::getInstance()->postNotification(kCoinChangeNotify);
    engine::NotificationCenter::getInstance()->postNotification(kBuyItemSucessNotify);
    EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount(kCoinChangeNotify), observersBefore);
}

TEST_F(GameMenuLayerTest, TheExperienceBarFillsAtTheGradesLimitAndAGradeUpMeasuresAgainstTheNextGrade) {
    fileGrade(1, 30);
    fileGrade(2, 60);
    user->grade = 1;
    user->experience = 0;
    open();
    struct Case {
        int experience;
        const char* text;
        float percent;
    } cases[] = {{0, "0 / 30", 0}, {29, "29 / 30", 96}, {30, "30 / 30", 100}};
    for (const Case& c : cases) {
        user->experience = c.experience;
        engine::NotificationCenter::getInstance()->postNotification(kExperienceChangeNotify);
        EXPECT_EQ(textOf("AtlasLabel_experience"), c.text);
        EXPECT_FLOAT_EQ(findAs<engine::ui::LoadingBar>("ProgressBar_experience")->getPercent(), c.percent) << c.text;
    }

    // The player record the server sends after the grade-up: grade 2, measured against its 60.
    auto fresh = std::make_shared<UserData>(*user);
    fresh->grade = 2;
    fresh->experience = 30;
    // No notification is posted by the test: handing over the record must itself refresh level,
    // text and bar. The same 30 experience that filled grade 1 is now half of the 60 for grade 2.
    store().modifyUserInfo(fresh);
    EXPECT_EQ(textOf("AtlasLabel_level"), "2");
    EXPECT_EQ(textOf("AtlasLabel_experience"), "30 / 60");
    EXPECT_FLOAT_EQ(findAs<engine::ui::LoadingBar>("ProgressBar_experience")->getPercent(), 50.0f);
}
