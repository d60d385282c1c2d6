// The panel pattern shared by every panel: what an opening shows, how a panel blocks what lies below,
// the close path, and a kept tree that works the same at every opening.
#include <gtest/gtest.h>

#include "fixtures/PanelTestDoubles.h"
#include "fixtures/ShellFixture.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/TextField.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/common/WaitLayer.h"

namespace {

// The registry reads the MenuShop kind from this path, so writing a probe layout here stands in
// for the shop's own file.
constexpr const char* kShopLayout = "studio/UI/GameShop/GameShop.json";
constexpr const char* kWarehouseLayout = "studio/UI/GameWareHouse/GameWareHouse.json";

// Searches the panel's current tree. Callers dereference the result unchecked, so the name must be
// one that probeLayout() declares.
engine::ui::Widget* widgetOf(const PanelLayer& panel, const char* name) {
    return engine::ui::Widget::seek<engine::ui::Widget>(panel.getTree(), name);
}

// Each test starts with a probe layout on disk for MenuShop. open() puts a panel over the scene
// without running a frame, so a test sees the opening at its first frame and decides with frames()
// how far it goes. closeByButton() takes the same panel off again through the real touch path.
class PanelLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        writeDataFile(kShopLayout, probeLayout());
    }

    // The test holds the panel too, so it can look at it after it left.
    engine::Ptr<ProbePanel> open(PanelOptions options = {}, MenuTypeEnum kind = MenuShop) {
        engine::Ptr<ProbePanel> panel = ProbePanel::create(kind, options);
        // The scene becomes the panel's parent. That is why the tests read getParent() to tell
        // whether it is still on stage.
        scene->addChild(panel, kPanelZOrder);
        return panel;
    }

    // A second panel, of another kind, over the first.
    engine::Ptr<ProbePanel> openAnother(PanelOptions options = {}) {
        // Written only when needed: the second panel has its own kind, and so its own layout file
        // and its own kept tree.
        writeDataFile(kWarehouseLayout, probeLayout());
        return open(options, MenuWarehouse);
    }

    // Taps the close button and lets the close sequence run.
    void closeByButton(ProbePanel* panel) {
        tap(*widgetOf(*panel, "Button_close"));
        // One frame is enough, because the tap only starts the close and the panel leaves at the
        // next frame.
        frames(1);
    }
};

}  // namespace

TEST_F(PanelLayerTest, OpeningDimsTheWindowUnderTheKindsTreeAndPlaysOpen) {
    engine::Ptr<ProbePanel> panel = open();
    ASSERT_NE(panel->getTree(), nullptr);
    ASSERT_EQ(panel->getChildren().size(), 2u);
    auto* dim = engine::nodeCast<engine::LayerColor>(panel->getChildren()[0].get());
    ASSERT_NE(dim, nullptr) << "the black layer lies behind the tree";
    // 70 of 255 is about 27 percent black, so the game stays visible behind the panel.
    EXPECT_EQ(dim->getOpacity(), 70);
    EXPECT_EQ(dim->getColor(), engine::colors::kBlack);
    EXPECT_FLOAT_EQ(dim->getContentSize().width, 1136);
    EXPECT_FLOAT_EQ(dim->getContentSize().height, 640);
    EXPECT_EQ(panel->getChildren()[1].get(), panel->getTree());

    engine::Node* frame = widgetOf(*panel, "Panel_frame");
    EXPECT_EQ(frame->getOpacity(), 0) << "\"open\" starts at its first frame";
    // At 60 frames a second this is two thirds of a second, long enough for "open" to end.
    frames(40);
    EXPECT_EQ(frame->getOpacity(), 255);
}

TEST_F(PanelLayerTest, OptionsLeaveOutTheDimmingAndTheOpenAction) {
    engine::Ptr<ProbePanel> panel = open({.dimmed = false, .playsOpen = false});
    ASSERT_EQ(panel->getChildren().size(), 1u);
    EXPECT_EQ(panel->getChildren()[0].get(), panel->getTree());
    // No frame has run yet, so full opacity here means that "open" never started.
    EXPECT_EQ(widgetOf(*panel, "Panel_frame")->getOpacity(), 255);
}

TEST_F(PanelLayerTest, APanelBlocksEveryTouchBelowItWhileItsOwnWidgetsStillGetTheirs) {
    int tapsBelow = 0;
    engine::ui::Button* below = addCountingButton({150, 100}, tapsBelow);
    engine::Ptr<ProbePanel> panel = open();
    frames(40);

    tap(*below);
    // The far top left corner lies away from the button, on a part of the window where the panel
    // only dims.
    tapAt({5, 635});
    EXPECT_EQ(tapsBelow, 0);
    tap(*widgetOf(*panel, "Button_buy"));
    EXPECT_EQ(panel->buys, 1);

    closeByButton(panel);
    // The same button counts once the panel is gone, which proves that the zero above came from
    // the panel and not from a dead button.
    tap(*below);
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(PanelLayerTest, CloseSoundsAtOnceAndRemovesThePanelAtTheNextFrame) {
    engine::Ptr<ProbePanel> panel = open();
    // Counted from here, so an effect played earlier cannot disturb the result.
    int effectsBefore = audio().effectsPlayed;

    tap(*widgetOf(*panel, "Button_close"));
    EXPECT_EQ(audio().effectsPlayed, effectsBefore + 1);
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    EXPECT_EQ(panel->getParent(), scene.get()) << "the panel goes at the next frame, not during the touch";

    // The panel is still on stage and can still be tapped, so it has to ignore a close that is
    // already under way.
    tap(*widgetOf(*panel, "Button_close"));
    frames(1);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(audio().effectsPlayed, effectsBefore + 1) << "a second tap before the panel went closes nothing more";
}

TEST_F(PanelLayerTest, OnlyATouchReleasedOnTheCloseButtonCloses) {
    engine::Ptr<ProbePanel> panel = open();
    engine::Node* close = widgetOf(*panel, "Button_close");
    engine::Director::getInstance()->touchBegan(centreOf(*close));
    // The finger went down on the button but leaves it before the release, which must cancel the
    // tap.
    engine::Director::getInstance()->touchMoved({100, 100});
    engine::Director::getInstance()->touchEnded({100, 100});
    // One frame more than a close needs, so a close wrongly started would show by now.
    frames(2);
    EXPECT_EQ(panel->getParent(), scene.get());
}

TEST_F(PanelLayerTest, AKeptTreeComesBackWithTheStateTheLastOpeningLeft) {
    engine::Ptr<ProbePanel> first = open();
    // A raw pointer is enough, because the registry keeps the tree alive after the panel has left.
    engine::Node* tree = first->getTree();
    engine::ui::Widget::seek<engine::ui::TextField>(tree, "TextField_name")->setString("小明");
    closeByButton(first);

    // A new panel object of the same kind. The kept tree is off stage by now, so the registry
    // hands it out again, typed text included.
    engine::Ptr<ProbePanel> second = open();
    EXPECT_EQ(second->getTree(), tree);
    EXPECT_EQ(engine::ui::Widget::seek<engine::ui::TextField>(tree, "TextField_name")->getString(), "小明");
}

TEST_F(PanelLayerTest, AKeptTreeStopsItsForeverActionsWhenItsPanelLeavesAndWorksAgainWhenReopened) {
    // Does what a panel does at each opening: it starts an endless turn on a widget of the kept
    // tree. If the old action survived the close, every opening would add another.
    auto spinShine = [](const engine::Ptr<ProbePanel>& panel) {
        widgetOf(*panel, "Image_shine")->runAction(engine::RepeatForever::create(engine::RotateBy::create(3, 360)));
    };
    engine::Ptr<ProbePanel> first = open();
    spinShine(first);
    engine::Node* shine = widgetOf(*first, "Image_shine");
    closeByButton(first);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 0);

    engine::Ptr<ProbePanel> second = open();
    spinShine(second);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 1);
    float before = shine->getRotation();
    frames(90);
    // 360 degrees in 3 seconds is 120 a second, so 90 frames (1.5 seconds) give 180. A leftover
    // action from the first opening would make it 360. The tolerance is about two frames of 2
    // degrees each.
    EXPECT_NEAR(shine->getRotation() - before, 180, 4.1) << "one rotation, not one per opening";

    tap(*widgetOf(*second, "Button_buy"));
    EXPECT_EQ(second->buys, 1);
    // The first panel is still alive through the test's own pointer, so a handler it had left on
    // the shared tree would count here.
    EXPECT_EQ(first->buys, 0) << "the first panel's handlers left with it";
    closeByButton(second);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(PanelLayerTest, NotificationRegistrationsLastExactlyWhileThePanelIsOnStage) {
    engine::Ptr<ProbePanel> panel = open();
    int heard = 0;
    // Registered through the panel and not with the centre directly, which ties the registration
    // to the panel's time on stage.
    panel->observeNotification("CoinChangeNotify", [&heard] { ++heard; });
    panel->observeNotification("DiamondChangeNotify", [&heard] { ++heard; });
    auto* centre = engine::NotificationCenter::getInstance();
    centre->postNotification("CoinChangeNotify");
    EXPECT_EQ(heard, 1);

    closeByButton(panel);
    centre->postNotification("CoinChangeNotify");
    centre->postNotification("DiamondChangeNotify");
    EXPECT_EQ(heard, 1);
    // The counts show that the registrations are really gone, not just silent. Both names are
    // checked, since a panel may observe several.
    EXPECT_EQ(centre->observerCount("CoinChangeNotify"), 0);
    EXPECT_EQ(centre->observerCount("DiamondChangeNotify"), 0);
}

TEST_F(PanelLayerTest, APanelHearsKeysAndFramesOnlyWhileOnStage) {
    engine::Ptr<ProbePanel> panel = open();
    frames(3);
    engine::Director::getInstance()->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(panel->keys, std::vector<engine::KeyCode>{engine::KeyCode::Back});
    // At least one update for each of the three frames.
    EXPECT_GE(panel->updates, 3);

    closeByButton(panel);
    // Read after the close, because the frame that removes the panel may still update it.
    int updates = panel->updates;
    frames(3);
    engine::Director::getInstance()->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(panel->updates, updates);
    EXPECT_EQ(panel->keys.size(), 1u);
}

TEST_F(PanelLayerTest, TheBackKeyTapsTheBackButtonOfTheFrontmostPanelOnly) {
    engine::Ptr<ProbePanel> below = open();
    // Both panels have the same z-order, so the one added later is in front.
    engine::Ptr<ProbePanel> above = openAnother();
    auto* director = engine::Director::getInstance();
    int effects = audio().effectsPlayed;

    director->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(audio().effectsPlayed, effects + 1) << "the close button's sound";
    // No frame has run since the first press, so the upper panel is still on stage, already
    // closing. It must swallow this press and not let it through to the panel below.
    director->keyReleased(engine::KeyCode::Back);
    frames(1);
    EXPECT_EQ(above->getParent(), nullptr);
    EXPECT_EQ(below->getParent(), scene.get()) << "a second press before the top panel went closes nothing more";

    // Only now that the upper panel has left does the key reach the lower one.
    director->keyReleased(engine::KeyCode::Back);
    frames(1);
    EXPECT_EQ(below->getParent(), nullptr);
}

TEST_F(PanelLayerTest, TheBackKeyClosesNothingWhileARequestBlocksTheScreenOrTheBackButtonIsHidden) {
    engine::Ptr<ProbePanel> panel = open();
    auto* director = engine::Director::getInstance();
    // The overlay stands for a request in progress. A back key that closed the panel now would
    // pull it away while the answer is awaited.
    scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
    director->keyReleased(engine::KeyCode::Back);
    frames(1);
    EXPECT_EQ(panel->getParent(), scene.get());

    // The overlay goes first, so that the hidden button alone is what stops the key in the next
    // step.
    scene->removeChildByTag(kWaitOverlayTag, true);
    widgetOf(*panel, "Button_close")->setVisible(false);
    director->keyReleased(engine::KeyCode::Back);
    frames(1);
    EXPECT_EQ(panel->getParent(), scene.get());

    // Opened over the first panel, whose button is still hidden. The key taps "Button_buy" because
    // the options name it in place of the close button.
    engine::Ptr<ProbePanel> other = openAnother({.backButton = "Button_buy"});
    director->keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(other->buys, 1) << "the button the panel names stands for the back key";
}

TEST_F(PanelLayerTest, CloseAniPlaysTheLayoutsCloseActionWithoutClosing) {
    engine::Ptr<ProbePanel> panel = open();
    // Lets "open" end first, so the close action starts from a fully shown frame.
    frames(40);
    panel->closeAni();
    frames(40);
    EXPECT_EQ(widgetOf(*panel, "Panel_frame")->getOpacity(), 0);
    // The action only fades the frame. Leaving the stage is the job of the close path.
    EXPECT_EQ(panel->getParent(), scene.get());
}

TEST_F(PanelLayerTest, AKeptTreeCallsNoHandlerOfAPanelThatIsGone) {
    {
        // Held in an inner scope so that the last reference ends there. A handler left on the tree
        // would then point at a destroyed panel.
        engine::Ptr<ProbePanel> panel = open();
        closeByButton(panel);
    }  // the panel is destroyed; its tree stays in the registry
    // The tree is off stage, so the registry returns the very one the panel used.
    engine::Ptr<engine::Node> tree = UIManage::getInstance()->createMenuLayer(MenuShop);
    scene->addChild(tree);
    int effects = audio().effectsPlayed;
    tap(*engine::ui::Widget::seekByName(tree, "Button_buy"));
    tap(*engine::ui::Widget::seekByName(tree, "Button_close"));
    frames(1);
    EXPECT_EQ(audio().effectsPlayed, effects);
    // With no panel behind it, the close button removes nothing.
    EXPECT_EQ(tree->getParent(), scene.get());
}

TEST_F(PanelLayerTest, APanelShownAgainKeepsItsOneTreeAndClosesAgain) {
    engine::Ptr<ProbePanel> panel = open();
    engine::Node* tree = panel->getTree();
    closeByButton(panel);
    // The same panel object enters the scene a second time. It must not add another black layer or
    // tree to those it already has.
    scene->addChild(panel, kPanelZOrder);
    EXPECT_EQ(panel->getTree(), tree);
    EXPECT_EQ(panel->getChildren().size(), 2u) << "one black layer and one tree";
    closeByButton(panel);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(PanelLayerTest, APanelWhoseLayoutIsMissingGoesAwayInsteadOfBlockingTheGame) {
    int tapsBelow = 0;
    engine::ui::Button* below = addCountingButton({150, 100}, tapsBelow);
    // The fixture wrote only the shop's layout, so with the app's assets hidden the warehouse kind
    // has no file to load.
    hideAppAssets();
    engine::Ptr<ProbePanel> panel = ProbePanel::create(MenuWarehouse);
    scene->addChild(panel, kPanelZOrder);
    EXPECT_EQ(panel->getTree(), nullptr);
    EXPECT_TRUE(log.contains("GameWareHouse.json"));
    // The panel removes itself at the next frame, as in a normal close. If it stayed, it would go
    // on eating touches with no button to close it.
    frames(1);
    EXPECT_EQ(panel->getParent(), nullptr);
    tap(*below);
    EXPECT_EQ(tapsBelow, 1);
}
