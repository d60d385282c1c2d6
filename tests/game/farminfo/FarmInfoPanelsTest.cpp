// The map, plant and greenhouse panels: each closes on its own touch event with its own sound, and
// the plant panel leads to the greenhouse.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "engine/core/Director.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/farminfo/GreenHouseLayer.h"
#include "game/ui/farminfo/MapLayer.h"
#include "game/ui/farminfo/PlantLayer.h"

namespace {

using FarmInfoPanelsTest = ShellTest;

// Only addresses are compared and the panel is never dereferenced, so the question can also be
// asked about a panel that has left the scene.
bool onScene(const engine::Scene& scene, const engine::Node* panel) {
    for (const auto& child : scene.getChildren())
        if (child.get() == panel) return true;
    return false;
}

}  // namespace

TEST_F(FarmInfoPanelsTest, EachPanelClosesOnItsOwnTouchWithItsOwnSound) {
    struct Case {
        std::string what;
        std::function<engine::Ptr<PanelLayer>()> make;
        // True means the panel is gone once the touch begins; false means it must survive the
        // press and go on the release.
        bool closesOnPress;
        int effects;
        std::string effect;
    } cases[] = {
        {"map", [] { return engine::Ptr<PanelLayer>(MapLayer::create()); }, true, 0, ""},
        {"plant", [] { return engine::Ptr<PanelLayer>(PlantLayer::create()); }, false, 1, "music/1.wav"},
        {"greenhouse", [] { return engine::Ptr<PanelLayer>(GreenHouseLayer::create()); }, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This reference keeps the panel alive after it leaves the scene, so its address cannot
        // pass to another node while onScene looks for it.
        engine::Ptr<PanelLayer> panel = c.make();
        scene->addChild(panel, kPanelZOrder);
        ASSERT_NE(panel->getTree(), nullptr);
        int effects = audio().effectsPlayed;
        // The centre is taken before the press, while the panel is still on the scene, and serves
        // for the release too.
        engine::Vec2 button = centreOf(*engine::ui::Widget::seekByName(panel->getTree(), "Button_close"));
        engine::Director::getInstance()->touchBegan(button);
        frames(2);
        EXPECT_EQ(onScene(*scene, panel.get()), !c.closesOnPress) << "after the press";
        engine::Director::getInstance()->touchEnded(button);
        frames(2);
        EXPECT_FALSE(onScene(*scene, panel.get())) << "after the release";
        EXPECT_EQ(audio().effectsPlayed, effects + c.effects);
        // A silent row has no name to compare, since lastEffect may still hold a sound from
        // earlier.
        if (c.effects) {
            EXPECT_EQ(audio().lastEffect, c.effect);
        }
    }
}

TEST_F(FarmInfoPanelsTest, TheSeamOpensTheMapAndThePlantPanelLeadsToTheGreenhouse) {
    // A dynamic_cast of null is null, so this fails both when nothing opens and when another kind
    // of panel does.
    EXPECT_NE(dynamic_cast<MapLayer*>(FeaturePanels::open(MenuMap)), nullptr);
    auto* plant = dynamic_cast<PlantLayer*>(FeaturePanels::open(MenuPlant));
    ASSERT_NE(plant, nullptr);
    tap(*engine::ui::Widget::seekByName(plant->getTree(), "Button_greenHouse"));
    GreenHouseLayer* greenHouse = nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* found = dynamic_cast<GreenHouseLayer*>(child.get())) greenHouse = found;
    ASSERT_NE(greenHouse, nullptr);
    // An equal order is accepted; only a greenhouse placed below the plant panel fails.
    EXPECT_GE(greenHouse->getLocalZOrder(), plant->getLocalZOrder());
    EXPECT_NE(greenHouse->getTree(), nullptr);
}
