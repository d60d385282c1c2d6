// The alert on the app's own layout: what it shows, how it blocks the panel under it, its two
// buttons, the way back to a fresh start screen, and several alerts up at once.
#include <gtest/gtest.h>

#include "fixtures/PanelTestDoubles.h"
#include "fixtures/ShellFixture.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "game/net/GameConfig.h"
#include "game/app/StartScene.h"
#include "game/data/GameDataManage.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/UIManage.h"

namespace {

// Puts alerts on the running scene, taps their buttons through the real touch dispatch, and reads
// the outcome from the node tree, the last sound, the log and the running scene. Widgets are found
// by name in the alert's tree, and the message label by its type inside the content panel. Each
// test keeps a counted pointer to its alerts, so an alert can still be asked for its parent after
// it has left the scene. Close takes effect at the next frame and Sure at once, which decides
// where the tests run frames.
engine::Node* named(engine::Node* root, const char* name) { return engine::ui::Widget::seekByName(root, name); }

// Looks only at the direct children of Panel_content and takes the first label. Null means that
// the panel or the label is missing.
engine::Label* messageLabelOf(GameAlert& alert) {
    engine::Node* content = named(alert.getTree(), "Panel_content");
    if (!content) return nullptr;
    for (const auto& child : content->getChildren())
        if (auto* label = engine::nodeCast<engine::Label>(child.get())) return label;
    return nullptr;
}

// Points the store page at a scheme the web opener refuses, so a test sees the request in the log and
// no browser starts.
class StorePageOverride {
public:
    StorePageOverride() : saved_(GameConfig::getInstance().storePageUrl) {
        // The scheme has to match the one in kRefusalLogged, or the log checks would look for a
        // line that never comes.
        GameConfig::getInstance().storePageUrl = "market://details?id=example.foothillfarm";
    }
    // Restoring in the destructor also covers a test that a failed ASSERT ends early.
    ~StorePageOverride() { GameConfig::getInstance().storePageUrl = saved_; }
    static constexpr const char* kRefusalLogged = "scheme \"market\"";

private:
    std::string saved_;
};

class GameAlertTest : public ShellTest {
protected:
    // The test holds the alert too, so it can look at it after it left.
    engine::Ptr<GameAlert> show(int type, const std::string& text, int flag = 0) {
        // The alert goes to whichever scene the director is running, which need not be the
        // fixture's `scene` once a test has changed scenes.
        engine::Ptr<GameAlert> alert(GameAlert::showOnRunningScene(type, text, flag));
        frames(30);  // past "open"
        return alert;
    }
    // The button is dereferenced unchecked, so the alert must have a tree that holds it.
    void press(GameAlert* alert, const char* button) { tap(*named(alert->getTree(), button)); }
};

}  // namespace

TEST_F(GameAlertTest, TheMessageSitsInTheContentPanelInBlackWrappedAt220) {
    engine::Ptr<GameAlert> alert = show(AlertMessage, "你的金幣不足，無法購買這個種子，請先賣出倉庫裡的作物");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), scene.get());
    EXPECT_EQ(alert->getLocalZOrder(), kAlertZOrder);
    EXPECT_FALSE(named(alert->getTree(), "Image_alert")->isVisible());

    engine::Label* label = messageLabelOf(*alert);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "你的金幣不足，無法購買這個種子，請先賣出倉庫裡的作物");
    EXPECT_EQ(label->getColor(), engine::colors::kBlack);
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 220);
    // The text has no spaces, so the label must be able to break between any two characters to
    // stay within 220.
    EXPECT_GT(label->getLines().size(), 1u) << "a long text without spaces wraps";
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_FLOAT_EQ(label->getPosition().x, 100);
    EXPECT_FLOAT_EQ(label->getPosition().y, 100);
}

TEST_F(GameAlertTest, EachTypeShowsItsText) {
    struct Case {
        int type;
        const char* given;
        const char* shown;
    };
    // A network error shows its own fixed text whatever it is given, the empty string included;
    // the other two types show the given text.
    const Case cases[] = {
        {AlertMessage, "伺服器維護中", "伺服器維護中"},
        {AlertNetworkError, "伺服器維護中", "網絡錯誤"},
        {AlertNetworkError, "", "網絡錯誤"},
        {AlertUpdateRequired, "請更新遊戲", "請更新遊戲"},
    };
    for (const Case& c : cases) {
        engine::Ptr<GameAlert> alert = show(c.type, c.given);
        engine::Label* label = messageLabelOf(*alert);
        ASSERT_NE(label, nullptr) << "type " << c.type;
        EXPECT_EQ(label->getString(), c.shown) << "type " << c.type << " given \"" << c.given << "\"";
        // Takes the alert away so that the next case starts without one on the scene.
        alert->removeFromParent();
    }
}

TEST_F(GameAlertTest, ALongMessageStaysInsideTheContentPanelAndEndsWithAnEllipsis) {
    auto repeat = [](const std::string& s, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string message;
        bool cut;
    };
    // Five lines is the limit. Four repeats with a line break plus one without make exactly five
    // and stay whole, while forty short lines are cut to five. The first case is 350000 characters
    // of three bytes each in UTF-8, a little over a million bytes.
    const Case cases[] = {
        {"a megabyte without a break", repeat("錯", 350000), true},
        {"many short lines", repeat("伺服器忙碌\n", 40), true},
        {"a long English word", repeat("x", 400), true},
        {"five lines", repeat("伺服器忙碌\n", 4) + "伺服器忙碌", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ptr<GameAlert> alert = show(AlertMessage, c.message);
        engine::Label* label = messageLabelOf(*alert);
        ASSERT_NE(label, nullptr);
        const std::vector<std::string>& lines = label->getLines();
        EXPECT_EQ(lines.size(), 5u);
        EXPECT_LE(label->getContentSize().height, named(alert->getTree(), "Panel_content")->getContentSize().height);
        // The ellipsis appears only when text was left out; a message that just fits must not get
        // one.
        EXPECT_EQ(lines.back().ends_with("…"), c.cut);
        alert->removeFromParent();
    }
}

TEST_F(GameAlertTest, AFlagOfZeroLeavesTheReturnToStartAsItWas) {
    engine::Ptr<GameAlert> alert = GameAlert::create();
    EXPECT_FALSE(alert->returnsToStart());
    // Flag 1 asks for the return to the start screen. The second call replaces the text with "b",
    // but its 0 does not withdraw that request.
    alert->setAlertContentType(AlertMessage, "a", 1);
    alert->setAlertContentType(AlertMessage, "b", 0);
    EXPECT_TRUE(alert->returnsToStart());
    EXPECT_EQ(alert->getMessage(), "b");
}

TEST_F(GameAlertTest, AnAlertOverAPanelBlocksThePanelUntilDismissed) {
    // The probe layout must be in place before the panel is created; the test's folder is searched
    // first, so it stands in for the app's own shop layout.
    writeDataFile("studio/UI/GameShop/GameShop.json", probeLayout());
    engine::Ptr<ProbePanel> shop = ProbePanel::create(MenuShop);
    scene->addChild(shop, kPanelZOrder);
    engine::Node* buy = named(shop->getTree(), "Button_buy");

    engine::Ptr<GameAlert> alert = show(AlertMessage, "購買失敗");
    // The tap lands at the centre of the buy button, but the alert lies above the panel and takes
    // it, so no purchase is counted.
    tap(*buy);
    EXPECT_EQ(shop->buys, 0);

    press(alert, "Button_close");
    // Close removes the alert at the next frame; without this frame the second tap would still be
    // blocked.
    frames(1);
    EXPECT_EQ(alert->getParent(), nullptr);
    tap(*buy);
    EXPECT_EQ(shop->buys, 1);
}

TEST_F(GameAlertTest, CloseGoesAtTheNextFrameAndSureAtOnceEachWithItsSound) {
    engine::Ptr<GameAlert> closing = show(AlertMessage, "關閉");
    press(closing, "Button_close");
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    // The sound has already played, but the alert stays on the scene until the frame below.
    EXPECT_EQ(closing->getParent(), scene.get());
    frames(1);
    EXPECT_EQ(closing->getParent(), nullptr);

    engine::Ptr<GameAlert> confirming = show(AlertMessage, "確定");
    press(confirming, "Button_sure");
    EXPECT_EQ(audio().lastEffect, "music/3.wav");
    EXPECT_EQ(confirming->getParent(), nullptr);
    EXPECT_EQ(runningScene(), scene.get()) << "no flag: the game stays where it is";
}

TEST_F(GameAlertTest, EitherButtonOfAFlaggedAlertReturnsToAFreshStartScreenOnce) {
    for (const char* button : {"Button_close", "Button_sure"}) {
        SCOPED_TRACE(button);
        // Each round needs its own game scene, because the round before it ended on the start
        // screen.
        engine::Ptr<engine::Scene> game = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(game);
        GameDataManage::getInstance()->getTempId();  // a store with something in it
        // The stored player is the evidence: it must be gone after the return, which shows that
        // the store was discarded.
        auto player = std::make_shared<UserData>();
        player->id = 7;
        GameDataManage::getInstance()->setUserDynamicData(player);
        // Held here, so a new tree can never take its address.
        engine::Ptr<engine::Node> keptBefore = UIManage::getInstance()->createMenuLayer(MenuAlert);

        engine::Ptr<GameAlert> refused = show(AlertMessage, "帳號或密碼錯誤", 1);
        // A second flagged alert is up as well, to show that it leaves with the old scene and does
        // not cause another return.
        engine::Ptr<GameAlert> second = show(AlertMessage, "網絡錯誤", 1);
        press(refused, button);
        // Close acts only at the next frame and Sure at once; two frames are enough for either
        // button.
        frames(2);

        auto* start = engine::nodeCast<StartScene>(runningScene());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(GameDataManage::getInstance()->getUserDynamicData(), nullptr) << "the store was discarded";
        EXPECT_NE(UIManage::getInstance()->createMenuLayer(MenuAlert), keptBefore) << "the registry was discarded";
        // `game` still holds the old scene, so it can be asked whether it is running after the
        // director has moved on.
        EXPECT_FALSE(game->isRunning());
        EXPECT_FALSE(second->isRunning()) << "the other alert went with the old scene";

        // A second return would put another start scene in place of `start` during these frames.
        frames(10);
        EXPECT_EQ(runningScene(), start) << "the return happens once";
    }
}

TEST_F(GameAlertTest, ConfirmingAnUpdateOpensTheStorePage) {
    StorePageOverride storePage;
    engine::Ptr<GameAlert> message = show(AlertMessage, "提示");
    // The confirm button of a plain message opens nothing, which ties the store page to the update
    // type. The cases that must stay silent come before the one that opens the page, since a
    // refusal once logged would be found by their checks too.
    press(message, "Button_sure");
    EXPECT_FALSE(log.contains(StorePageOverride::kRefusalLogged));

    engine::Ptr<GameAlert> update = show(AlertUpdateRequired, "請更新到最新版本");
    press(update, "Button_close");
    frames(1);
    EXPECT_FALSE(log.contains(StorePageOverride::kRefusalLogged)) << "closing an update alert opens nothing";

    update = show(AlertUpdateRequired, "請更新到最新版本");
    press(update, "Button_sure");
    EXPECT_TRUE(log.contains(StorePageOverride::kRefusalLogged));
    EXPECT_EQ(update->getParent(), nullptr);
}

TEST_F(GameAlertTest, OnceCloseIsTappedTheConfirmButtonDoesNothingMore) {
    StorePageOverride storePage;
    engine::Ptr<GameAlert> alert = show(AlertUpdateRequired, "請更新");
    press(alert, "Button_close");
    // Both taps fall within one frame, while the alert is still on the scene. Sure would play
    // music/3.wav, so the last sound staying music/2.wav shows that the second tap was ignored.
    press(alert, "Button_sure");
    frames(1);
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    EXPECT_FALSE(log.contains(StorePageOverride::kRefusalLogged));
    EXPECT_EQ(alert->getParent(), nullptr);
}

TEST_F(GameAlertTest, AlertsUpTogetherEachShowTheirOwnTreeAndTheKeptOneComesBack) {
    // Every request of a loader step can fail at once: one network-error alert each.
    engine::Ptr<GameAlert> first = show(AlertMessage, "第一");
    engine::Ptr<GameAlert> second = show(AlertMessage, "第二");
    engine::Ptr<GameAlert> third = show(AlertNetworkError, "");
    engine::Node* keptTree = first->getTree();
    // The first alert is still showing the kept tree, so the later ones need trees of their own; a
    // node can have only one parent.
    EXPECT_NE(second->getTree(), keptTree);
    EXPECT_NE(third->getTree(), keptTree);
    EXPECT_EQ(keptTree->getParent(), first.get()) << "the first alert keeps the tree it shows";
    EXPECT_EQ(messageLabelOf(*first)->getString(), "第一");
    EXPECT_EQ(messageLabelOf(*second)->getString(), "第二");
    EXPECT_EQ(messageLabelOf(*third)->getString(), "網絡錯誤");

    // The newest goes first, as it lies on top and would take the taps meant for those below. Sure
    // removes an alert at once, so no frames are needed between the taps.
    for (GameAlert* alert : {third.get(), second.get(), first.get()}) press(alert, "Button_sure");
    EXPECT_EQ(scene->getChildren().size(), 0u);

    engine::Ptr<GameAlert> later = show(AlertMessage, "之後");
    // With the first alert gone the kept tree is free again, and the next alert shows that same
    // tree instead of a new one.
    EXPECT_EQ(later->getTree(), keptTree);
    engine::Node* content = named(keptTree, "Panel_content");
    // The tree is reused, so a label left behind by the first alert would make two here and show
    // the old text with the new.
    ASSERT_EQ(content->getChildren().size(), 1u) << "each alert takes its label away when it goes";
    EXPECT_EQ(messageLabelOf(*later)->getString(), "之後");
}

TEST_F(GameAlertTest, AFlaggedAlertWithoutItsLayoutStillLeadsBackToTheStartScreen) {
    // Must come before the alert is made, so that its layout cannot be found.
    hideAppAssets();
    engine::Ptr<GameAlert> alert = show(AlertMessage, "帳號已被停用", 1);
    // Without a layout there is no button to tap, so the alert leaves by itself and makes the
    // flagged return within the frames that show runs.
    EXPECT_EQ(alert->getParent(), nullptr);
    EXPECT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr);
}
