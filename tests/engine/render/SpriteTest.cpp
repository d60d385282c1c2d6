// Sprites and colour layers: sizes follow their pictures, missing pictures make empty sprites, and a
// colour layer never takes a touch.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Input.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

using SpriteTest = RenderFixture;

// Follows sprites through changes of picture and checks what they report afterwards, then sends a
// touch through a colour layer to a node beneath it. The tests write the pictures they need into
// the fixture's temporary folder, and leave out a file where a missing picture is wanted. Warnings
// are counted through the fixture's log sink.
TEST_F(SpriteTest, TakesTheSizeOfItsPictureAndOfEveryNewPicture) {
    writePicture("picture/soil/lockSoil.png", 126, 76, {90, 60, 30, 255});
    writePicture("picture/soil/cdSoil.png", 40, 30, {90, 60, 30, 255});
    Ptr<Sprite> sprite = Sprite::create("picture/soil/lockSoil.png");
    EXPECT_EQ(sprite->getContentSize(), Size(126, 76));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    sprite->setTexture("picture/soil/cdSoil.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_EQ(sprite->getPicturePath(), "picture/soil/cdSoil.png");

    // Here the sprite gets a texture object instead of a path, yet `describe` must still name the
    // file.
    sprite->setTexture(TextureCache::getInstance()->addImage("picture/soil/lockSoil.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(126, 76));
    NodeProperties shown;
    sprite->describe(shown);
    EXPECT_EQ(shown.picture, "picture/soil/lockSoil.png");
}

TEST_F(SpriteTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine) {
    Ptr<Sprite> sprite = Sprite::create("picture/bugs/none.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // Counted before the second missing picture is tried, since that may log a line of its own.
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLinesMentioning("picture/bugs/none.png"), 1);
    scene->addChild(sprite);  // usable as any node

    writePicture("picture/a.png", 8, 8, {1, 1, 1, 255});
    sprite->setTexture("picture/a.png");
    // Going from a loaded picture to a missing one must clear the old texture and the 8 x 8 size,
    // not keep them.
    sprite->setTexture("picture/also-missing.png");
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0)) << "a later missing picture empties it again";
    EXPECT_EQ(sprite->getTexture(), nullptr);
}

TEST_F(SpriteTest, ColourLayerCoversTheWindowAndLetsTouchesThrough) {
    Ptr<Node> below = Node::create();
    below->setContentSize({1136, 640});
    int began = 0;
    auto listener = std::make_unique<TouchListener>();
    listener->swallowTouches = true;
    listener->onBegan = [&](const Touch&) {
        ++began;
        return true;
    };
    below->setTouchListener(std::move(listener));
    scene->addChild(below);

    // Added after `below`, the layer lies on top and is the first that could take the touch; if it
    // did, `began` would stay 0. Given no size, it takes the design size set by the fixture.
    Ptr<LayerColor> dim = LayerColor::create({0, 0, 0, 70});
    scene->addChild(dim);
    EXPECT_EQ(dim->getContentSize(), Size(1136, 640));
    // The colour is split up: its alpha of 70 becomes the node's opacity, and the rest becomes its
    // colour.
    EXPECT_EQ(dim->getOpacity(), 70);
    EXPECT_EQ(dim->getColor(), colors::kBlack);

    Director::getInstance()->touchBegan({500, 300});
    EXPECT_EQ(began, 1) << "the node under the colour layer gets the touch";
}

}  // namespace
