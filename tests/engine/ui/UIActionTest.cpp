// Named UI actions: stored under the layout's file name, played on the tree given, moving widgets
// over their duration to the layout's own values; missing actions do nothing.
#include "UiTest.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UIActionManager.h"

using namespace engine;
using namespace engine::ui;

namespace {

// "open": the panel slides up 100 and fades in over 1 s, eased out for its second half; "close"
// shrinks it to nothing over 0.5 s.
const char* const kLayout = R"({
  "format": "farm-layout", "version": 1,
  "root": {"kind": "Panel", "name": "root", "size": [1136, 640], "children": [
    {"kind": "Panel", "name": "Panel_content", "position": [300, 200], "size": [200, 100], "opacity": 200}]},
  "actions": {
    "open": {"timelines": [{"target": "Panel_content", "frames": [
      {"time": 0, "offset": [0, -100], "opacity": 0},
      {"time": 0.5, "offset": [0, -50], "ease": "out"},
      {"time": 1, "offset": [0, 0], "opacity": 255}]}]},
    "close": {"timelines": [{"target": "Panel_content", "frames": [{"time": 0}, {"time": 0.5, "scale": 0}]}]}}
})";

// Each test loads a layout whose JSON holds both the widget tree and its actions, plays an action
// by name, then steps frames of 1/60 s and compares the widget with its layout values. Loading is
// what makes the actions known, under the bare file name without its folders, so it must come
// before play. `content` is a plain pointer into `tree`, which keeps it alive.
class UIActionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writeFile("studio/UI/GameShop/GameShop.json", kLayout);
        tree = LayoutReader::load("studio/UI/GameShop/GameShop.json");
        ASSERT_TRUE(tree);
        scene->addChild(tree);
        content = Widget::seekByName(tree, "Panel_content");
    }

    bool play(const std::string& name, Node* root, std::function<void()> done = {}) {
        return UIActionManager::getInstance()->playActionByName("GameShop.json", name, root, std::move(done));
    }

    Ptr<Widget> tree;
    Node* content = nullptr;
};

TEST_F(UIActionTest, OpenMovesTheWidgetOverItsDurationToItsLayoutValues) {
    ASSERT_TRUE(play("open", tree));
    // The first key applies at once, before any frame: y is 200 - 100 and opacity is 0.
    EXPECT_EQ(content->getPosition(), Vec2(300, 100));
    EXPECT_EQ(content->getOpacity(), 0);
    frames(1);  // the clock starts
    frames(15);
    // At 0.25 s the offset is half way from -100 to -50, so y is 200 - 75 = 125.
    EXPECT_NEAR(content->getPosition().y, 125, 0.5);
    // The middle key has no opacity, so it runs from 0 to 255 over the whole second: about 64 by
    // now, scaled by the layout's 200/255 to 50.
    EXPECT_NEAR(content->getOpacity(), 50, 1);
    frames(15);
    EXPECT_NEAR(content->getPosition().y, 150, 0.5);
    frames(15);  // half way through the eased-out second half: three quarters of its way
    // That gives 187.5, where an even pace would give 175.
    EXPECT_NEAR(content->getPosition().y, 150 + 50 * 0.75, 0.5);
    frames(25);
    EXPECT_EQ(content->getPosition(), Vec2(300, 200));
    EXPECT_EQ(content->getOpacity(), 200);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0);
}

TEST_F(UIActionTest, TheActionAnimatesOnlyTheTreeItIsPlayedOn) {
    Ptr<Widget> other = LayoutReader::load("studio/UI/GameShop/GameShop.json");
    scene->addChild(other);
    Node* otherContent = Widget::seekByName(other, "Panel_content");
    // Both trees come from the same file and share one stored action, so the root passed in
    // decides which one moves.
    ASSERT_TRUE(play("close", other));
    frames(40);
    EXPECT_FLOAT_EQ(otherContent->getScale(), 0);
    EXPECT_FLOAT_EQ(content->getScale(), 1);
}

TEST_F(UIActionTest, AMissingActionOrFileDoesNothing) {
    bool done = false;
    EXPECT_FALSE(play("shake", tree, [&done] { done = true; }));
    // "close" exists only under the other file's name, so this shows that actions are looked up
    // per file.
    EXPECT_FALSE(UIActionManager::getInstance()->playActionByName("PartnerShop.json", "close", tree));
    frames(120);
    EXPECT_FALSE(done);
    EXPECT_EQ(content->getPosition(), Vec2(300, 200));
}

TEST_F(UIActionTest, TheEndNoticeComesWhenTheLastTimelineEnds) {
    int done = 0;
    ASSERT_TRUE(play("close", tree, [&done] { ++done; }));
    // The first frame only starts the clock, so 30 frames make 29/60 s, just short of 0.5 s. Two
    // more make 31/60 s and pass the end.
    frames(30);
    EXPECT_EQ(done, 0);
    frames(2);
    EXPECT_EQ(done, 1);
    frames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(UIActionTest, RemovingTheTreeWithCleanupDropsTheAnimationAndItsNotice) {
    bool done = false;
    ASSERT_TRUE(play("close", tree, [&done] { done = true; }));
    frames(10);
    tree->removeFromParent(true);
    // The tree goes back on stage so that an animation merely paused by the removal would run on
    // and be noticed.
    scene->addChild(tree);
    frames(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0);
}

TEST_F(UIActionTest, AKeptTreePlaysOpenAgainFromItsFirstKey) {
    ASSERT_TRUE(play("open", tree));
    frames(70);
    // The first play has ended at y 200 and opacity 200, so the values checked next can come only
    // from the replay.
    ASSERT_TRUE(play("open", tree));
    EXPECT_EQ(content->getPosition(), Vec2(300, 100));
    EXPECT_EQ(content->getOpacity(), 0);
}

}  // namespace
