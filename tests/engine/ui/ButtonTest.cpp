// Buttons and the touch rules every widget shares: event numbers, release outside, who takes a touch,
// removal from inside a handler, kept trees re-added after a cleanup removal.
#include <memory>

#include "UiTest.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Feeds taps, presses, moves and releases into the scene and records what reaches the widgets. The
// fixture's 100 x 40 button sits at (300, 200) and appends the number of each event to events: 0
// began, 1 moved, 2 ended, 3 cancelled. SetUp leaves it out of the scene, so each test picks its
// parent. Where addCatcher is used, caught counts the touches that no widget took.
class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("b/normal.png", 100, 40);
        writePicture("b/pressed.png", 100, 40);
        writePicture("b/disabled.png", 100, 40);
        button = Button::create("b/normal.png", "b/pressed.png", "b/disabled.png");
        button->setPosition(300, 200);
        button->addTouchEventListener([this](Widget*, TouchEventType e) { events.push_back(static_cast<int>(e)); });
    }

    // A full-screen node under everything that records the touches that reach it.
    void addCatcher() {
        Ptr<Node> catcher = Node::create();
        catcher->setContentSize({1136, 640});
        auto listener = std::make_unique<TouchListener>();
        listener->onBegan = [this](const Touch&) {
            ++caught;
            // Returning true claims the touch, as a game layer under the panels would.
            return true;
        };
        catcher->setTouchListener(std::move(listener));
        scene->addChild(catcher, -1);
    }

    Ptr<Button> button;
    std::vector<int> events;
    int caught = 0;
};

TEST_F(ButtonTest, TapSendsBeganThenEndedWithTheGameNumbers) {
    scene->addChild(button);
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    tapAt({300, 200});
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
}

TEST_F(ButtonTest, MovesAreDeliveredAndReleaseOutsideCancels) {
    scene->addChild(button);
    press({300, 200});
    EXPECT_TRUE(button->isHighlighted());
    moveTo({310, 205});
    EXPECT_TRUE(button->isHighlighted());
    // Leaving the button ends the highlight but not the touch: this move is still delivered, hence
    // the second 1. The release out here then sends 3 and not 2.
    moveTo({600, 500});
    EXPECT_FALSE(button->isHighlighted());
    release({600, 500});
    EXPECT_EQ(events, (std::vector<int>{0, 1, 1, 3}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, OnlyVisibleTouchEnabledWidgetsUnderTheFingerTakeTheTouch) {
    struct Case {
        const char* what;
        std::function<void(Button&, Panel&)> arrange;
        bool buttonTakesIt;
    };
    const Case cases[] = {
        {"plain button", [](Button&, Panel&) {}, true},
        {"dimmed but touch enabled", [](Button& b, Panel&) { b.setBright(false); }, true},
        {"not touch enabled", [](Button& b, Panel&) { b.setTouchEnabled(false); }, false},
        {"hidden", [](Button& b, Panel&) { b.setVisible(false); }, false},
        {"hidden parent", [](Button&, Panel& p) { p.setVisible(false); }, false},
        {"outside a clipping parent", [](Button& b, Panel& p) {
             // The tap at x 300 falls beyond the panel's new width of 250, so the button is
             // clipped away under the finger though it still sits there.
             p.setClippingEnabled(true);
             p.setContentSize({250, 640});
         }, false},
        {"inside a clipping parent", [](Button&, Panel& p) { p.setClippingEnabled(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the last round's holder and catcher. The fixture's own Ptr keeps the button
        // alive until it joins the new holder.
        scene->removeAllChildren();
        events.clear();
        caught = 0;
        addCatcher();
        Ptr<Panel> holder = Panel::create();
        holder->setContentSize({1136, 640});
        // The cases share one button, so what an earlier case switched off is switched on again
        // here.
        button->setBright(true);
        button->setTouchEnabled(true);
        button->setVisible(true);
        holder->addChild(button);
        scene->addChild(holder);
        // Comes after the defaults and the tree are set up, so that the case's change is the last
        // word.
        c.arrange(*button, *holder);
        tapAt({300, 200});
        EXPECT_EQ(!events.empty(), c.buttonTakesIt);
        // Checked together with the events: the tap must reach exactly one of the two, so a touch
        // that both get or that nobody gets fails.
        EXPECT_EQ(caught, c.buttonTakesIt ? 0 : 1);
    }
}

TEST_F(ButtonTest, ContainersTakeNoTouchesUntilTouchEnabledThenSwallowInsideTheirRectangle) {
    addCatcher();
    Ptr<Panel> panel = Panel::create();
    panel->setContentSize({200, 200});
    scene->addChild(panel);
    tapAt({100, 100});
    EXPECT_EQ(caught, 1);
    panel->setTouchEnabled(true);
    tapAt({100, 100});
    // Still 1: the panel now swallows the tap inside its 200 x 200 area. The tap at (500, 500) is
    // outside and goes through to the catcher.
    EXPECT_EQ(caught, 1);
    tapAt({500, 500});
    EXPECT_EQ(caught, 2);
}

TEST_F(ButtonTest, RemovingItsPanelFromItsOwnHandlerIsSafe) {
    for (TouchEventType removeOn : {TouchEventType::Began, TouchEventType::Ended}) {
        SCOPED_TRACE(static_cast<int>(removeOn));
        Ptr<Panel> panel = Panel::create();
        Ptr<Button> self = Button::create("b/normal.png");
        self->setPosition(300, 200);
        panel->addChild(self);
        scene->addChild(panel);
        std::vector<int> heard;
        // A plain pointer, because a Ptr held by the button's own handler would keep the panel
        // alive through a cycle, and the removal would then destroy nothing.
        Panel* raw = panel.get();
        self->addTouchEventListener([&heard, raw, removeOn](Widget* sender, TouchEventType e) {
            heard.push_back(static_cast<int>(e));
            if (e == removeOn) raw->removeFromParent();
            // Touches the sender after its panel has left the scene, so the widget must stay alive
            // until its handler returns.
            sender->setName("still alive");
        });
        // From here the scene's child list is what keeps the panel and button alive, so the
        // handler removes the last lasting owner.
        panel.reset();
        self.reset();
        tapAt({300, 200});
        // After a removal on Began the last event stays 0: the release of the same tap must not
        // reach the removed button.
        EXPECT_EQ(heard.back(), static_cast<int>(removeOn));
        EXPECT_TRUE(scene->getChildren().empty());
        frames(2);
    }
}

TEST_F(ButtonTest, AKeptTreeRemovedWithCleanupAndAddedAgainStillTakesTouchesAndKeepsItsState) {
    Ptr<Panel> kept = Panel::create();
    kept->addChild(button);
    button->setTitleText("確定");
    button->setBright(false);
    scene->addChild(kept);
    // Removal with cleanup must not strip the listener, title or dimming. The kept Ptr holds the
    // tree while it has no parent.
    kept->removeFromParent(true);
    scene->addChild(kept);
    tapAt({300, 200});
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
    EXPECT_EQ(button->getTitleText(), "確定");
    EXPECT_FALSE(button->isBright());
}

TEST_F(ButtonTest, DescribesTitlePictureBrightnessAndTouchability) {
    button->setTitleText("購買");
    button->setBright(false);
    button->setTouchEnabled(false);
    NodeProperties p;
    button->describe(p);
    EXPECT_EQ(p.text, "購買");
    // The normal picture is reported even though the button is dimmed and has a disabled one.
    EXPECT_EQ(p.picture, "b/normal.png");
    EXPECT_EQ(p.bright, false);
    EXPECT_EQ(p.enabled, false);
    EXPECT_STREQ(button->className(), "Button");
}

TEST_F(ButtonTest, LoadingNewPicturesResizesTheButtonUnlessNineSliced) {
    writePicture("b/big.png", 160, 60);
    button->loadTextures("b/big.png", "", "");
    EXPECT_EQ(button->getContentSize(), Size(160, 60));
    // Cap insets make the button nine-sliced, and its size is then the one set by hand: 300 x 80
    // stays although the next picture is 100 x 40.
    button->setCapInsets(CapInsets{10, 10, 10, 10});
    button->setContentSize({300, 80});
    button->loadTextures("b/normal.png", "", "");
    EXPECT_EQ(button->getContentSize(), Size(300, 80));
}

}  // namespace
