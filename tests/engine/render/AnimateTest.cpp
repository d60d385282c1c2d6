// Frame animations on sprites: the picture changes at each delay, the first frame comes back when
// asked, and the action composes with the core's repeats.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/CompositeActions.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

class AnimateTest : public RenderFixture {
protected:
    // Frames "picture/animation/t/t0001.png" ... of widths 10, 20, 30 ... so the size tells the frame.
    std::vector<std::string> writeFrames(int count) {
        std::filesystem::create_directories(folder / "picture/animation/t");
        std::vector<std::string> paths;
        for (int n = 1; n <= count; ++n)
            paths.push_back(writePicture("picture/animation/t/t000" + std::to_string(n) + ".png", 10 * n, 5,
                                         {255, 255, 255, 255}));
        return paths;
    }
    static int frameOf(const Sprite& sprite) { return static_cast<int>(sprite.getContentSize().width) / 10; }

    // The frame shown after each tick of 1/60 s, for `ticks` ticks.
    std::vector<int> play(Sprite& sprite, int ticks) {
        std::vector<int> shown;
        for (int i = 0; i < ticks; ++i) {
            frames(1);
            shown.push_back(frameOf(sprite));
        }
        return shown;
    }
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastStaysWithoutRestore) {
    std::vector<std::string> paths = writeFrames(3);
    Ptr<Sprite> sprite = Sprite::create(paths[0]);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(paths, 0.1f, false)));
    // The first tick starts the action; 6 ticks of 1/60 s make one 0.1 s frame.
    std::vector<int> expected = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(play(*sprite, 20), expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(sprite->getPicturePath(), paths[2]);
}

TEST_F(AnimateTest, RestoreBringsBackTheFirstPictureAndRepeatsLoop) {
    std::vector<std::string> paths = writeFrames(3);
    Ptr<Sprite> sprite = Sprite::create(paths[0]);
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create(paths, 0.1f, true))));
    std::vector<int> shown = play(*sprite, 37);
    std::vector<int> expected = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
                                 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1};
    EXPECT_EQ(shown, expected);
}

TEST_F(AnimateTest, PlayedOnceWithRestoreEndsOnTheOriginalPicture) {
    std::vector<std::string> paths = writeFrames(2);
    writePicture("picture/still.png", 70, 5, {255, 255, 255, 255});
    Ptr<Sprite> sprite = Sprite::create("picture/still.png");
    scene->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(paths, 0.1f, true)));
    std::vector<int> shown = play(*sprite, 14);
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown[6], 2);
    EXPECT_EQ(shown.back(), 7) << "the picture the sprite had before";
    EXPECT_EQ(sprite->getPicturePath(), "picture/still.png");
}

TEST_F(AnimateTest, AMissingFrameKeepsThePictureBeforeIt) {
    std::vector<std::string> paths = writeFrames(2);
    paths.insert(paths.begin() + 1, "picture/animation/t/missing.png");
    Ptr<Sprite> sprite = Sprite::create(paths[0]);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(paths, 0.1f, false)));
    std::vector<int> shown = play(*sprite, 14);
    EXPECT_EQ(shown[6], 1);
    EXPECT_EQ(shown[12], 2);
}

TEST_F(AnimateTest, ASpriteFreedWhileAnimatingDropsItsAnimation) {
    std::vector<std::string> paths = writeFrames(2);
    Ptr<Animation> animation = Animation::create(paths, 0.1f, true);
    Ptr<Sprite> sprite = Sprite::create(paths[0]);
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    frames(3);
    // Without cleanup the action is still registered when the sprite dies: stopping it then must not
    // touch the sprite (AddressSanitizer watches), and the action lets go of the animation.
    sprite->removeFromParent(false);
    sprite.reset();
    frames(2);
    EXPECT_EQ(animation->referenceCount(), 1);
}

}  // namespace
