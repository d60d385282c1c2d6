// The wait overlay: found and removed by its tag, eats every touch while up, turns its spinner half a
// turn a second, and leaves nothing running once removed.
#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "engine/render/Sprite.h"
#include "game/ui/common/WaitLayer.h"

namespace {

// Returns the first direct child that is a sprite, or null if there is none, so tests check it
// before use.
engine::Sprite* spinnerOf(engine::Node* overlay) {
    for (const auto& child : overlay->getChildren())
        if (auto* sprite = engine::nodeCast<engine::Sprite>(child.get())) return sprite;
    return nullptr;
}

class WaitLayerTest : public ShellTest {};

}  // namespace

TEST_F(WaitLayerTest, WaitOverlaySpinsHalfATurnASecondAtTheWindowCentre) {
    scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
    // The test sets no tag itself. The overlay brings its own, and removal relies on it.
    engine::Node* overlay = scene->getChildByTag(kWaitOverlayTag);
    ASSERT_NE(overlay, nullptr);
    engine::Sprite* spinner = spinnerOf(overlay);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPicturePath(), "picture/wait.png");
    // A sprite without its picture would have no size and would turn unseen.
    EXPECT_GT(spinner->getContentSize().width, 0) << "the app's spinner picture is missing";
    // The centre of a 1136 by 640 window: 1136 / 2 = 568 and 640 / 2 = 320.
    EXPECT_FLOAT_EQ(spinner->getPosition().x, 568);
    EXPECT_FLOAT_EQ(spinner->getPosition().y, 320);

    frames(30);
    // Half a turn a second is 3 degrees a frame at 60 frames a second, so 30 frames give 90. The
    // tolerance is just over one frame.
    EXPECT_NEAR(spinner->getRotation(), 90, 3.1);
    frames(30);
    EXPECT_NEAR(spinner->getRotation(), 180, 3.1);
    frames(60);
    // The angle keeps growing past a turn and is not wrapped back to 0.
    EXPECT_NEAR(spinner->getRotation(), 360, 3.1);
}

TEST_F(WaitLayerTest, WaitOverlayEatsEveryTouchUntilItIsRemoved) {
    int taps = 0;
    engine::ui::Button* below = addCountingButton({300, 200}, taps);
    scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);

    tap(*below);
    tapAt({5, 5});
    // Near the opposite corner from the tap before, so the overlay is shown to span the window.
    tapAt({1130, 635});
    EXPECT_EQ(taps, 0);

    // Works on the running scene, so the caller needs no pointer to the overlay.
    WaitLayer::removeFromRunningScene();
    EXPECT_EQ(scene->getChildByTag(kWaitOverlayTag), nullptr);
    // The button reacts again, so the zero above was the overlay's doing.
    tap(*below);
    EXPECT_EQ(taps, 1);
}

TEST_F(WaitLayerTest, RemovingTheOverlayStopsItsSpinnerAndIsHarmlessWhenNoneIsUp) {
    // Held by the test, so the overlay and its spinner can still be looked at after the removal.
    engine::Ptr<WaitLayer> overlay = WaitLayer::create();
    scene->addChild(overlay, kWaitOverlayZOrder);
    frames(2);
    engine::Sprite* spinner = spinnerOf(overlay);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);

    WaitLayer::removeFromRunningScene();
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 0);
    EXPECT_EQ(overlay->getParent(), nullptr);
    // Nothing is up any more, and the call must simply do nothing. Callers need not know whether
    // an overlay is there.
    WaitLayer::removeFromRunningScene();

    // Shown again, the same overlay turns one spinner at the same speed.
    scene->addChild(overlay, kWaitOverlayZOrder);
    // The spinner keeps its angle from the first showing, so only the difference counts.
    float before = spinner->getRotation();
    frames(60);
    EXPECT_EQ(overlay->getChildren().size(), 1u);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);
    // 60 frames give 180 degrees. A second action left from the first showing would give 360.
    EXPECT_NEAR(spinner->getRotation() - before, 180, 3.1);
}

TEST_F(WaitLayerTest, OnlyTheFirstOverlayGoesWhenTwoAreUp) {
    scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
    // Both carry the same tag, and each removal takes one. Two overlapping requests therefore need
    // two removals before the screen is free.
    scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
    WaitLayer::removeFromRunningScene();
    EXPECT_NE(scene->getChildByTag(kWaitOverlayTag), nullptr);
    WaitLayer::removeFromRunningScene();
    EXPECT_EQ(scene->getChildByTag(kWaitOverlayTag), nullptr);
}
