// The demo layout drawn by the real renderer offscreen, after its "open" action: it must build with
// no missing file, measure its Chinese texts with the real font, and leave a screenshot to look at
// (Demo.png beside the test program).
#include <filesystem>

#include "UiTest.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIActionManager.h"

using namespace engine;
using namespace engine::ui;

namespace {

void expectTextsMeasured(const Node& node) {
    if (auto* text = dynamic_cast<const Text*>(&node); text && !text->getString().empty()) {
        EXPECT_GT(text->getContentSize().width, 0) << text->getString();
        EXPECT_GT(text->getContentSize().height, 0) << text->getString();
    }
    for (const Ptr<Node>& child : node.getChildren()) expectTextsMeasured(*child);
}

bool sameColour(Color4 a, Color4 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

using DemoLayoutTest = UiTest;

TEST_F(DemoLayoutTest, RendersEveryWidgetWithItsChineseText) {
    Ptr<Widget> demo = LayoutReader::load("studio/UI/Demo/Demo.json");
    ASSERT_TRUE(demo);
    const Color4 field{70, 120, 50, 255};
    scene->addChild(LayerColor::create(field));
    scene->addChild(LayerColor::create({0, 0, 0, 70}));
    scene->addChild(demo);
    ASSERT_TRUE(UIActionManager::getInstance()->playActionByName("Demo.json", "open", demo));
    frames(40);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    expectTextsMeasured(*demo);

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    ASSERT_NE(renderer, nullptr);
    Director::getInstance()->drawScene(*renderer);
    Image frame = renderer->readPixels();
    std::string png = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Demo.png").string();
    ASSERT_TRUE(renderer->screenshot(png));

    // Pixel rows run from the top. The frame covers the middle; the screen's corner shows the field.
    Color4 corner = frame.pixelAt(5, 5);
    EXPECT_FALSE(sameColour(corner, frame.pixelAt(568, 320)));
    // The title ribbon is red.
    Color4 ribbon = frame.pixelAt(480, 55);
    EXPECT_GT(ribbon.r, ribbon.g + 60) << int(ribbon.r) << "," << int(ribbon.g) << "," << int(ribbon.b);
}

}  // namespace
