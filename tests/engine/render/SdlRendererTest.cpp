// The offscreen renderer: a whole scene drawn and read back through a PNG screenshot, checked pixel
// by pixel (design y up, PNG y down), and the life of device copies of textures.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

// Builds small scenes from flat-coloured pictures, draws them with an offscreen renderer and
// compares chosen pixels with the colours expected there. Some frames go through a PNG file by way
// of `shoot`, while others are read straight from the renderer. Points are given in design units
// with y up, and `at` flips them into frame rows; that holds only for a 1136 x 640 output, so the
// tests with other output sizes do not use it. Near the end, the number of uploaded textures is
// checked against the lifetime of sprites, cache and renderers.
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kYellow{255, 255, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

class SdlRendererTest : public RenderFixture {
protected:
    // The default anchor is the lower-left corner, so `position` is where the picture starts and
    // its extent follows by adding its size. The returned handle lets a test change the sprite
    // after it has joined the scene.
    Ptr<Sprite> place(Node& parent, const std::string& picture, Vec2 position, Vec2 anchor = {0, 0}) {
        Ptr<Sprite> sprite = Sprite::create(picture);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        parent.addChild(sprite);
        return sprite;
    }

    // Draws the running scene and reads it back through a PNG file.
    Image shoot(SdlRenderer& renderer) {
        Director::getInstance()->drawScene(renderer);
        std::string file = pathOf("shot.png");
        EXPECT_TRUE(renderer.screenshot(file));
        std::optional<Image> png = Image::decode(FileUtils::getInstance()->getDataFromFile(file));
        EXPECT_TRUE(png);
        // A failed decode has already been recorded above; returning an empty image avoids reading
        // an empty optional.
        return png ? *png : Image();
    }

    // A design point (y up) in a 1136 x 640 frame (y down).
    static Color4 at(const Image& frame, int x, int y) { return frame.pixelAt(x, 639 - y); }
};

struct Probe {
    int x, y;  // design units
    Color4 expected;
    const char* what;
};

TEST_F(SdlRendererTest, DrawsLayersSpritesLabelsRotationAndClippingWherePlaced) {
    std::string red = writePicture("picture/red.png", 40, 20, kRed);
    std::string green = writePicture("picture/green.png", 100, 10, kGreen);
    std::string yellow = writePicture("picture/yellow.png", 200, 200, kYellow);
    std::string white = writePicture("picture/white.png", 30, 30, kWhite);

    // Children added later are drawn on top, so the blue layer has to come first to act as the
    // background.
    scene->addChild(LayerColor::create(kBlue));
    place(*scene, red, {0, 0});
    Ptr<Sprite> bar = place(*scene, green, {568, 320}, {0.5f, 0.5f});
    // Turned about its centre, the bar covers x 563 to 573 and y 270 to 370. The probes at y 365
    // and 275 therefore hit it, while (610, 320), which the unturned bar would cover, must be
    // blue.
    bar->setRotation(90);  // clockwise: the 100-long bar stands upright
    Ptr<Node> window = Node::create();
    window->setContentSize({50, 50});
    window->setPosition(800, 100);
    window->setClippingEnabled(true);
    scene->addChild(window);
    // The picture would cover 780 to 980 across and 80 to 280 up, but the window lets through only
    // 800 to 850 and 100 to 150. The probes at (790, 125) and (825, 160) lie on the picture and
    // outside the window, so they must show blue.
    place(*window, yellow, {-20, -20});
    Ptr<Sprite> tinted = place(*scene, white, {200, 400});
    // The tint multiplies the picture's colours, so white turns into exactly the tint.
    tinted->setColor({255, 0, 255});
    // White at alpha 128 over blue raises red and green from 0 to about 128 and leaves blue at
    // 255.
    Ptr<LayerColor> veil = LayerColor::create({255, 255, 255, 128}, 100, 100);
    veil->setPosition(1000, 500);
    scene->addChild(veil);
    // A solid block glyph gives an even colour at the label's centre, which is also its position.
    Ptr<Label> label = Label::createWithSystemFont("■", "Arial", 60);
    label->setColor({255, 128, 0});
    label->setPosition(400, 200);
    scene->addChild(label);

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    ASSERT_TRUE(renderer);
    Image frame = shoot(*renderer);
    ASSERT_EQ(frame.width(), 1136);
    ASSERT_EQ(frame.height(), 640);
    // Reads a raw frame row without `at`, so this check of the vertical direction does not depend
    // on the helper's own flip.
    EXPECT_EQ(frame.pixelAt(5, 635), kRed) << "bottom-left of the design is bottom-left of the PNG";

    const std::vector<Probe> probes = {
        {5, 5, kRed, "sprite at the origin"},
        {35, 15, kRed, "its far corner"},
        {45, 5, kBlue, "right of it"},
        {5, 25, kBlue, "above it"},
        {568, 365, kGreen, "rotated bar, top end"},
        {568, 275, kGreen, "rotated bar, bottom end"},
        {610, 320, kBlue, "where the bar would lie unrotated"},
        {825, 125, kYellow, "inside the clip"},
        {790, 125, kBlue, "child left of the clip"},
        {825, 160, kBlue, "child above the clip"},
        {215, 415, {255, 0, 255, 255}, "white picture tinted magenta"},
        {1050, 550, {128, 128, 255, 255}, "half-transparent white over blue"},
        {400, 200, {255, 128, 0, 255}, "label glyph in its colour"},
        {400, 260, kBlue, "above the label"},
    };
    for (const Probe& p : probes) {
        Color4 got = at(frame, p.x, p.y);
        // Blending and glyph rasterising may round differently, so each channel may be off by 2.
        EXPECT_NEAR(got.r, p.expected.r, 2) << p.what;
        EXPECT_NEAR(got.g, p.expected.g, 2) << p.what;
        EXPECT_NEAR(got.b, p.expected.b, 2) << p.what;
    }
}

struct TurnCase {
    const char* what;
    // The parent's scale acts after the sprite's own turn. {2, 1} on a sprite turned by 45 degrees
    // gives a shear, which the sprite's own scale and rotation could not produce.
    Vec2 parentScale;
    Vec2 scale;
    float rotation;
    bool probeOnAxes;  // else on the diagonals
    // Colours at four probes 8 units from the centre, clockwise from up-left (or from up).
    Color4 seen[4];
};

// Four different quadrants make every mirroring and quarter turn recognisable by the order of
// colours around the centre, so a wrong flip cannot pass as a right one.
TEST_F(SdlRendererTest, MirroredTurnedAndShearedSpritesKeepTheirPictureTheRightWayRound) {
    // Quadrants, picture rows top down: red top-left, green top-right, blue bottom-left, yellow
    // bottom-right.
    Image quadrants(40, 40, kRed);
    quadrants.fillRect(20, 0, 20, 20, kGreen);
    quadrants.fillRect(0, 20, 20, 20, kBlue);
    quadrants.fillRect(20, 20, 20, 20, kYellow);
    ASSERT_TRUE(quadrants.saveToPng(pathOf("picture/quadrants.png")));
    const Color4 r = kRed, g = kGreen, b = kBlue, y = kYellow;
    // A clockwise quarter turn moves each colour one place on in the list: {r, g, y, b} becomes
    // {b, r, g, y}. For "mirrored then turned", the flip comes first and gives {b, y, g, r}, then
    // the turn makes it {r, b, y, g}.
    const std::vector<TurnCase> cases = {
        {"upright", {1, 1}, {1, 1}, 0, false, {r, g, y, b}},
        {"mirrored left to right", {1, 1}, {-1, 1}, 0, false, {g, r, b, y}},
        {"mirrored top to bottom", {1, 1}, {1, -1}, 0, false, {b, y, g, r}},
        {"half turn", {1, 1}, {1, 1}, 180, false, {y, b, r, g}},
        {"quarter turn clockwise", {1, 1}, {1, 1}, 90, false, {b, r, g, y}},
        {"mirrored then turned", {1, 1}, {1, -1}, 90, false, {r, b, y, g}},
        {"turned inside a stretched parent", {2, 1}, {1, 1}, 90, false, {b, r, g, y}},
        {"sheared: an eighth turn in a stretched parent", {2, 1}, {1, 1}, 45, true, {r, g, y, b}},
    };
    const Vec2 diagonals[4] = {{-8, 8}, {8, 8}, {8, -8}, {-8, -8}};
    // An eighth turn brings the quadrants' middles onto the axes, and the sideways stretch keeps
    // them there, so the sheared case is probed straight up, right, down and left.
    const Vec2 axes[4] = {{0, 8}, {8, 0}, {0, -8}, {-8, 0}};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One renderer serves all cases, so the previous case's nodes must go or they would be
        // drawn as well.
        scene->removeAllChildren();
        Ptr<Node> parent = Node::create();
        parent->setPosition(500, 300);
        parent->setScale(c.parentScale.x, c.parentScale.y);
        scene->addChild(parent);
        Ptr<Sprite> sprite = place(*parent, "picture/quadrants.png", {0, 0}, {0.5f, 0.5f});
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setRotation(c.rotation);
        Director::getInstance()->drawScene(*renderer);
        Image frame = renderer->readPixels();
        const Vec2* probes = c.probeOnAxes ? axes : diagonals;
        for (int i = 0; i < 4; ++i) {
            int px = 500 + static_cast<int>(probes[i].x), py = 300 + static_cast<int>(probes[i].y);
            EXPECT_EQ(at(frame, px, py), c.seen[i]) << "probe " << i << " at " << px << "," << py;
        }
    }
}

TEST_F(SdlRendererTest, OpacityCascadesOnlyWhenAskedAndFadesTheDraw) {
    std::string white = writePicture("picture/white.png", 20, 20, kWhite);
    // On black, the red channel of a white picture equals its effective opacity: 51 gives about
    // 51, and 0 stays black.
    scene->addChild(LayerColor::create({0, 0, 0, 255}));
    Ptr<Node> parent = Node::create();
    parent->setOpacity(0);
    scene->addChild(parent);
    place(*parent, white, {10, 10});
    Ptr<Node> cascading = Node::create();
    cascading->setOpacity(0);
    // Without this switch the opacity of 0 would concern only the node itself, as with `parent`
    // above.
    cascading->setCascadeOpacityEnabled(true);
    scene->addChild(cascading);
    place(*cascading, white, {50, 10});
    Ptr<Sprite> faded = place(*scene, white, {90, 10});
    faded->setOpacity(51);

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    Image frame = shoot(*renderer);
    EXPECT_EQ(at(frame, 20, 20).r, 255) << "a parent's opacity does not reach children by default";
    EXPECT_EQ(at(frame, 60, 20).r, 0) << "a cascading parent hides its children";
    EXPECT_NEAR(at(frame, 100, 20).r, 51, 2);
}

TEST_F(SdlRendererTest, NestedClipsIntersect) {
    std::string yellow = writePicture("picture/yellow.png", 300, 300, kYellow);
    Ptr<Node> outer = Node::create();
    outer->setContentSize({100, 100});
    outer->setClippingEnabled(true);
    scene->addChild(outer);
    Ptr<Node> inner = Node::create();
    inner->setContentSize({100, 100});
    inner->setPosition(50, 50);
    inner->setClippingEnabled(true);
    outer->addChild(inner);
    // The picture spans -50 to 250 on both axes and so covers both windows. Outer shows 0 to 100
    // and inner 50 to 150, which leaves only 50 to 100 visible: (75, 75) is yellow, while (25, 25)
    // and (125, 125) are each inside just one of them.
    place(*inner, yellow, {-100, -100});
    Ptr<Sprite> after = place(*scene, yellow, {500, 0});  // drawn after both clips are popped

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    Image frame = shoot(*renderer);
    EXPECT_EQ(at(frame, 75, 75), kYellow);
    EXPECT_NE(at(frame, 125, 125), kYellow) << "inside the inner clip only";
    EXPECT_NE(at(frame, 25, 25), kYellow) << "inside the outer clip only";
    EXPECT_EQ(at(frame, 700, 250), kYellow) << "clipping ends with the clipping node";

    // Clips that do not overlap at all draw nothing.
    inner->setPosition(200, 200);
    // The inner window now starts at 200, beyond the outer one's end at 100. An empty intersection
    // has to remain a clip that hides everything and must not turn into no clip at all; (250, 250)
    // lies on the picture and inside the inner window, so it would give that away.
    frame = shoot(*renderer);
    for (Vec2 p : {Vec2(25, 25), Vec2(75, 75), Vec2(250, 250)})
        EXPECT_NE(at(frame, static_cast<int>(p.x), static_cast<int>(p.y)), kYellow) << p.x << "," << p.y;
}

TEST_F(SdlRendererTest, DesignUnitsStretchToTheOutputOnBothAxes) {
    std::string red = writePicture("picture/red.png", 40, 20, kRed);
    place(*scene, red, {100, 100});
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(568, 480);
    Director::getInstance()->drawScene(*renderer);
    Image frame = renderer->readPixels();
    ASSERT_EQ(frame.width(), 568);
    // x halves, y scales by 0.75 and flips: design (100..140, 100..120) -> pixels (50..70, 390..405).
    EXPECT_EQ(frame.pixelAt(60, 397), kRed);
    // These three probes lie 5 pixels beyond the right, upper and lower edges, so a wrong scale or
    // a missing flip would show.
    EXPECT_NE(frame.pixelAt(75, 397), kRed);
    EXPECT_NE(frame.pixelAt(60, 385), kRed);
    EXPECT_NE(frame.pixelAt(60, 410), kRed);
}

TEST_F(SdlRendererTest, DeviceCopiesAreMadeOnceAndFreedWithTheTextureOrTheRenderer) {
    std::string red = writePicture("picture/red.png", 4, 4, kRed);
    Ptr<Sprite> a = place(*scene, red, {0, 0});
    Ptr<Sprite> b = place(*scene, red, {10, 0});
    std::unique_ptr<SdlRenderer> first = SdlRenderer::createOffscreen(64, 64);
    std::unique_ptr<SdlRenderer> second = SdlRenderer::createOffscreen(64, 64);
    Director::getInstance()->drawScene(*first);
    Director::getInstance()->drawScene(*first);
    // Device copies belong to one renderer, so the second one needs its own upload of the same
    // texture.
    Director::getInstance()->drawScene(*second);
    EXPECT_EQ(first->uploadedTextureCount(), 1u) << "one texture, two sprites, two frames";
    EXPECT_EQ(second->uploadedTextureCount(), 1u);

    // Destroying this renderer first means that the texture, when it is freed later, must no
    // longer try to release a copy there.
    second.reset();  // the texture outlives a renderer
    a->removeFromParent();
    b->removeFromParent();
    // Leaving the scene is not enough: these handles still keep the sprites, and with them the
    // texture, alive. Once they and the cache let go, the last reference is gone and the copy must
    // be freed.
    a.reset();
    b.reset();
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(first->uploadedTextureCount(), 0u) << "the copy goes with the texture";
}

TEST_F(SdlRendererTest, NothingIsDrawnForEmptyNodesAndTheClearColourShows) {
    scene->addChild(Sprite::create());
    // A sprite without a picture, one whose file is missing and a label without text have no
    // texture between them, so drawing them must neither fail nor upload anything.
    scene->addChild(Sprite::create("picture/none.png"));
    scene->addChild(Label::createWithSystemFont("", "Arial", 20));
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(32, 32);
    renderer->setClearColor({10, 20, 30, 255});
    Director::getInstance()->drawScene(*renderer);
    Image frame = renderer->readPixels();
    EXPECT_EQ(frame.pixelAt(16, 16), (Color4{10, 20, 30, 255}));
    EXPECT_EQ(renderer->uploadedTextureCount(), 0u);
}

}  // namespace
