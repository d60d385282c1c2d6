// Scene graph, scheduler, actions and touch dispatch through the real director, headless.
#include <gtest/gtest.h>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/Input.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Drives the real director by hand. Each test gets a reset director running an empty scene, builds
// nodes in it, then advances time with frames() or sends touches and keys, and checks what the
// nodes did. The director is one shared instance, so it is reset both before and after a test to
// keep scenes and timers from reaching the next. Time moves only through ticks: a frame is 1/60 s,
// which lets the tests state durations as frame counts.
class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->tick(1.0f / 60);
    }

    // A full-screen node that claims every touch and records what it heard.
    Ptr<Node> touchLayer(std::vector<std::string>& log, const std::string& name, bool swallow = true) {
        Ptr<Node> n = Node::create();
        // Wide enough for every point the tests touch; a node without a size would have no area to
        // hit.
        n->setContentSize({1136, 640});
        auto l = std::make_unique<TouchListener>();
        l->swallowTouches = swallow;
        // Returning true claims the touch, which brings the later ended call. The log is held by
        // reference and must outlive the node; the name is copied.
        l->onBegan = [&log, name](const Touch&) { log.push_back(name + ":began"); return true; };
        l->onEnded = [&log, name](const Touch&) { log.push_back(name + ":ended"); };
        n->setTouchListener(std::move(l));
        return n;
    }

    Ptr<Scene> scene;
};

// The node with z 0 comes first although it was added second; the two with z 5 keep the order in
// which they were added.
TEST_F(SceneGraphTest, DrawOrderSortsByZThenInsertion) {
    Ptr<Node> a = Node::create(), b = Node::create(), c = Node::create();
    scene->addChild(a, 5);
    scene->addChild(b, 0);
    scene->addChild(c, 5);
    std::vector<Node*> order = scene->sortedChildren();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], b.get());
    EXPECT_EQ(order[1], a.get());
    EXPECT_EQ(order[2], c.get());
}

TEST_F(SceneGraphTest, DefaultTagIsNotZeroAndLookupsTakeTheFirstMatch) {
    Ptr<Node> a = Node::create(), b = Node::create();
    EXPECT_EQ(a->getTag(), kNoTag);
    scene->addChild(a, 0, 7);
    scene->addChild(b, 0, 7);
    EXPECT_EQ(scene->getChildByTag(0), nullptr);
    EXPECT_EQ(scene->getChildByTag(7), a.get());
    // Both children carry tag 7, and removal takes just the first match, so the same lookup then
    // finds the second.
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildByTag(7), b.get());
    scene->removeChildByTag(99);  // no-op
    EXPECT_EQ(scene->getChildren().size(), 1u);
}

// Joining a parent that is off stage does not start a child. It runs once the parent enters the
// running scene, and stops when the parent leaves.
TEST_F(SceneGraphTest, EnterAndExitFollowTheStage) {
    Ptr<Node> parent = Node::create(), child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

// For a plain node an anchor in the middle would move the corner left and down by half its size; a
// layer's corner stays at its position.
TEST_F(SceneGraphTest, LayerIgnoresItsAnchorForPlacement) {
    Ptr<Layer> layer = Layer::create();
    layer->setAnchorPoint({0.5f, 0.5f});
    scene->addChild(layer);
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

TEST_F(SceneGraphTest, AnchorAndRotationActAboutTheAnchorPoint) {
    Ptr<Node> n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    scene->addChild(n);
    // The anchor of a 100 by 50 node is its local point (50, 25), so that point must land on the
    // position (200, 100).
    Vec2 centre = n->convertToWorldSpace({50, 25});
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 100, 1e-3);
    n->setRotation(90);  // clockwise: the right edge midpoint goes below the centre
    // This point lies 50 to the right of the anchor. A quarter turn clockwise puts it 50 below, at
    // (200, 50), as y grows upwards.
    Vec2 right = n->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
}

// The child's own opacity stays at 255 throughout; what changes is whether the parent's 128 is
// multiplied into the displayed value.
TEST_F(SceneGraphTest, OpacityCascadesOnlyWhenEnabled) {
    Ptr<Node> parent = Node::create(), child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(SceneGraphTest, RepeatCountRunsExactlyThatManyTimes) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 1.0f, 3, 0, "count");
    // Ten seconds leave room for more calls, so a count taken as "three more after the first"
    // would show up as 4. The finished timer must also give up its key.
    frames(60 * 10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(n->isScheduled("count"));
}

TEST_F(SceneGraphTest, IntervalTimerFiresOncePerInterval) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 1.0f, "tick");
    frames(60 * 5);
    EXPECT_EQ(calls, 5);
    // Re-scheduling the key replaces it rather than doubling it.
    n->schedule([&](float) { ++calls; }, 0.5f, "tick");
    frames(60);
    // Two more calls in one second at the new interval. Had the old timer survived beside it, the
    // total would be 8.
    EXPECT_EQ(calls, 7);
}

TEST_F(SceneGraphTest, OnceWithDelayAndSafeUnscheduling) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->scheduleOnce([&](float) { ++calls; }, 2.0f, "once");
    // 119 frames are just under two seconds and 121 just over, so the delay is checked from both
    // sides.
    frames(119);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    n->unschedule("never-scheduled");
    // The callback removes the very timer that is running it. Two seconds would hold four
    // intervals, but the total rises only from 1 to 2.
    n->schedule([&](float) { ++calls; n->unschedule("self"); }, 0.5f, "self");
    frames(120);
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneGraphTest, TimersAndActionsStopWhileTheLoopIsStoppedAndDoNotBurstAfter) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 1.0f, "tick");
    n->runAction(MoveBy::create(2.0f, {100, 0}));
    frames(60);
    EXPECT_EQ(calls, 1);
    Director::getInstance()->stopAnimation();
    frames(600);
    EXPECT_EQ(calls, 1);
    // Half of the two-second move. The tolerance of 2 leaves room for the action's first frame,
    // which does not move the node.
    EXPECT_NEAR(n->getPosition().x, 50, 2);
    Director::getInstance()->startAnimation();
    // The long step fires the one-second timer once, not thirty times, and takes the move to
    // exactly 100 without running past it.
    Director::getInstance()->tick(30.0f);  // a long first frame after the restart
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100);
}

TEST_F(SceneGraphTest, TimersPauseOffStageAndResumeOnReentry) {
    Ptr<Node> n = Node::create();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 1.0f, "tick");
    // The timer was set before the node had a stage, and these two seconds must not be saved up
    // for later.
    frames(120);
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    frames(60);
    EXPECT_EQ(calls, 1);
    // Passing false keeps the timer, so it goes on after re-entry; the removal in the next test
    // passes nothing and drops it.
    n->removeFromParent(false);
    frames(120);
    EXPECT_EQ(calls, 1);
    scene->addChild(n);
    frames(60);
    EXPECT_EQ(calls, 2);
}

// The local handle keeps the node alive after its removal, so its timers and actions can still be
// asked about.
TEST_F(SceneGraphTest, CleanupRemovalDropsTimersAndActions) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    n->schedule([](float) {}, 1.0f, "tick");
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 180)));
    n->removeFromParent();
    EXPECT_FALSE(n->isScheduled("tick"));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(SceneGraphTest, ActionStartedNowMovesFromTheNextFrameAndEndsExactly) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    n->runAction(MoveTo::create(1.0f, {60, 0}));
    EXPECT_FLOAT_EQ(n->getPosition().x, 0);
    // The first frame only starts the action at elapsed time 0. The next 30 frames are half a
    // second, which gives 30 of 60.
    frames(1);
    EXPECT_FLOAT_EQ(n->getPosition().x, 0);
    frames(30);
    EXPECT_NEAR(n->getPosition().x, 30, 0.01);
    // 70 counted frames would overshoot a one-second move; the end value must be exact and the
    // action gone.
    frames(40);
    EXPECT_FLOAT_EQ(n->getPosition().x, 60);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(SceneGraphTest, SpinnerKeepsHalfATurnPerSecond) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 180)));
    // One frame to start and four seconds of turning: 4 * 180 = 720. A frame is worth 3 degrees,
    // so the tolerance of 1 would reveal a frame lost where one round passes into the next.
    frames(1 + 60 * 4);
    EXPECT_NEAR(n->getRotation(), 720, 1.0);
}

TEST_F(SceneGraphTest, EaseSineOutEndsAtTheTarget) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    n->runAction(EaseSineOut::create(RotateBy::create(3.0f, 756)));
    frames(91);
    // 90 counted frames are the middle of three seconds. Sine-out has then covered sin(45°), about
    // 0.707, or some 535 degrees, against 378 for a linear turn.
    EXPECT_GT(n->getRotation(), 756 * 0.5f + 100);  // ahead of linear at the midpoint
    frames(100);
    EXPECT_FLOAT_EQ(n->getRotation(), 756);
}

TEST_F(SceneGraphTest, SequenceCallRemovingItsOwnNodeIsSafe) {
    bool called = false;
    {
        Ptr<Node> n = Node::create();
        scene->addChild(n);
        // The callback holds a raw pointer because an owning handle inside the node's own action
        // would make the node keep itself alive. The enclosing block drops the test's handle, so
        // the removal happens without the test owning the node.
        Node* raw = n.get();
        n->runAction(Sequence::create({FadeOut::create(0.5f), CallFunc::create([raw, &called] {
                                           called = true;
                                           raw->removeFromParent();
                                       })}));
    }
    frames(60);
    EXPECT_TRUE(called);
    EXPECT_TRUE(scene->getChildren().empty());
}

// Three rounds of a quarter second end after 0.75 s; the two seconds run here would hold eight, so
// the limit is really tested.
TEST_F(SceneGraphTest, RepeatRunsItsInnerActionTheGivenTimes) {
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })}), 3));
    frames(120);
    EXPECT_EQ(calls, 3);
}

// The layer with z 30 is asked before the one with z 10. It claims and swallows the touch, so the
// lower one hears neither the start nor the end.
TEST_F(SceneGraphTest, TopmostSwallowingLayerTakesTheTouch) {
    std::vector<std::string> log;
    scene->addChild(touchLayer(log, "below"), 10);
    scene->addChild(touchLayer(log, "above"), 30);
    Director::getInstance()->touchBegan({100, 100});
    Director::getInstance()->touchEnded({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
}

// Both layers claim the touch here, and the end reaches them in the same order as the start,
// topmost first.
TEST_F(SceneGraphTest, NonSwallowingClaimerLetsTheTouchThrough) {
    std::vector<std::string> log;
    scene->addChild(touchLayer(log, "below"), 10);
    scene->addChild(touchLayer(log, "above", false), 30);
    Director::getInstance()->touchBegan({100, 100});
    Director::getInstance()->touchEnded({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began", "above:ended", "below:ended"}));
}

TEST_F(SceneGraphTest, HiddenNodesAreNotAsked) {
    std::vector<std::string> log;
    scene->addChild(touchLayer(log, "below"), 10);
    Ptr<Node> hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    // The layer itself is visible and lies highest; it is the hidden parent that takes it out of
    // the dispatch.
    hiddenParent->addChild(touchLayer(log, "hidden"));
    scene->addChild(hiddenParent, 30);
    Director::getInstance()->touchBegan({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"below:began"}));
}

TEST_F(SceneGraphTest, NodeRemovingItselfAndItsParentInsideItsTouchHandler) {
    bool ended = false;
    {
        Ptr<Node> panel = Node::create();
        Ptr<Node> button = Node::create();
        button->setContentSize({1136, 640});
        auto l = std::make_unique<TouchListener>();
        Node* rawPanel = panel.get();
        Node* rawButton = button.get();
        l->onBegan = [](const Touch&) { return true; };
        l->onEnded = [rawPanel, rawButton, &ended](const Touch&) {
            // The button goes first, while the scene still owns the panel; the other order could
            // leave the second pointer without an object. The captures live in the button's
            // listener, so the dispatch has to keep that alive until the handler returns.
            rawButton->removeFromParent();
            rawPanel->removeFromParent();
            ended = true;
        };
        button->setTouchListener(std::move(l));
        panel->addChild(button);
        scene->addChild(panel);
    }
    Director::getInstance()->touchBegan({5, 5});
    Director::getInstance()->touchEnded({5, 5});
    EXPECT_TRUE(ended);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SceneGraphTest, ClaimerRemovedDuringBeganHearsNothingMore) {
    std::vector<std::string> log;
    Ptr<Node> n = touchLayer(log, "gone");
    Node* raw = n.get();
    // Set after the node exists, so that the handler can capture its pointer. It still returns
    // true after removing the node, and that claim must not bring an ended call.
    n->getTouchListener()->onBegan = [raw, &log](const Touch&) {
        log.push_back("gone:began");
        raw->removeFromParent();
        return true;
    };
    scene->addChild(n);
    // Gives up the test's own handle, so that it does not keep the removed node alive and hide a
    // lifetime error.
    n.reset();
    Director::getInstance()->touchBegan({5, 5});
    Director::getInstance()->touchEnded({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"gone:began"}));
}

// Removal cleans up the timer whose callback is still running. Two seconds would allow four calls,
// and just one may happen.
TEST_F(SceneGraphTest, TimerRemovingItsOwnNodeIsSafe) {
    int calls = 0;
    {
        Ptr<Node> n = Node::create();
        Node* raw = n.get();
        n->schedule([raw, &calls](float) { ++calls; raw->removeFromParent(); }, 0.5f, "bye");
        scene->addChild(n);
    }
    frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneGraphTest, ReplacedSceneIsRunningBeforeItsEnterAndSwapsAfterTheCallback) {
    struct Probe : Scene {
        bool wasRunningAtEnter = false;
        void onEnter() override {
            // Asked before the base class does its work: code that runs on entering a scene must
            // already find that scene through the director.
            wasRunningAtEnter = Director::getInstance()->getRunningScene() == this;
            Scene::onEnter();
        }
    };
    Ptr<Probe> next(new Probe());
    Ptr<Node> n = Node::create();
    scene->addChild(n);
    // The replacement is only requested here. The old scene stays current until the callback,
    // which belongs to one of its nodes, has returned.
    n->scheduleOnce([&](float) {
        Director::getInstance()->replaceScene(next);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), scene.get());
    }, 0.1f, "swap");
    frames(10);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next.get());
    EXPECT_TRUE(next->wasRunningAtEnter);
    EXPECT_FALSE(scene->isRunning());
}

// A key release has no claimer to stop it, unlike a touch. The nodes outlive the loop's handles
// because the scene owns them.
TEST_F(SceneGraphTest, KeyReleasedReachesEveryListener) {
    int heard = 0;
    for (int i = 0; i < 2; ++i) {
        Ptr<Node> n = Node::create();
        auto l = std::make_unique<KeyListener>();
        l->onReleased = [&heard](KeyCode k) { if (k == KeyCode::Back) ++heard; };
        n->setKeyListener(std::move(l));
        scene->addChild(n);
    }
    Director::getInstance()->keyReleased(KeyCode::Back);
    EXPECT_EQ(heard, 2);
}

}  // namespace

namespace {

// Handlers may keep state of their own between calls (a mutable lambda's captures).
TEST_F(SceneGraphTest, HandlersKeepTheirOwnStateBetweenCalls) {
    int seen = -1;
    Ptr<Node> n = Node::create();
    n->setContentSize({1136, 640});
    auto l = std::make_unique<TouchListener>();
    l->onBegan = [](const Touch&) { return true; };
    // The counter lives inside the handler. If each call ran on a fresh copy, it would start from
    // 0 every time and the test would see 1 instead of 3.
    l->onEnded = [&seen, taps = 0](const Touch&) mutable { seen = ++taps; };
    n->setTouchListener(std::move(l));
    scene->addChild(n);
    int ticks = -1;
    n->schedule([&ticks, count = 0](float) mutable { ticks = ++count; }, 0.5f, "count");
    for (int i = 0; i < 3; ++i) {
        Director::getInstance()->touchBegan({1, 1});
        Director::getInstance()->touchEnded({1, 1});
    }
    // The third call is due at 1.5 s, which is 90 frames; one more allows for rounding and is
    // still far from the fourth at 2 s.
    frames(91);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
