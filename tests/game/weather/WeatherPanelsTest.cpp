// The weather panel and its notes over the HUD: they open from the seam above the HUD's layer, keep
// its buttons from being touched, and close silently.
#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "engine/core/Scene.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/weather/Weather.h"
#include "game/ui/weather/WeatherDetailLayer.h"

namespace {

// The HUD's layer, over the farm and under the panels.
constexpr int kHudZOrder = 5;

class WeatherPanelsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        hud = engine::Layer::create();
        scene->addChild(hud, kHudZOrder);
        engine::ui::Button* button = addCountingButton({568, 320}, hudTaps);
        engine::Ptr<engine::Node> kept(button);
        button->removeFromParent();
        hud->addChild(kept);
    }

    template <class Panel>
    std::vector<Panel*> open() const {
        std::vector<Panel*> found;
        for (engine::Node* child : runningScene()->sortedChildren())
            if (auto* panel = dynamic_cast<Panel*>(child)) found.push_back(panel);
        return found;
    }

    engine::Ptr<engine::Layer> hud;
    int hudTaps = 0;
};

}  // namespace

TEST_F(WeatherPanelsTest, TheWeatherPanelAndItsNotesStandOverTheHudAndCloseSilently) {
    auto* weather = dynamic_cast<Weather*>(FeaturePanels::open(MenuWeather));
    ASSERT_NE(weather, nullptr);
    ASSERT_NE(weather->getTree(), nullptr);
    EXPECT_GT(weather->getLocalZOrder(), kHudZOrder);
    tapAt({568, 320});
    EXPECT_EQ(hudTaps, 0) << "the HUD under the panel is not touched";

    tap(*engine::ui::Widget::seekByName(weather->getTree(), "Button_weatherDetail"));
    ASSERT_EQ(open<WeatherDetailLayer>().size(), 1u);
    WeatherDetailLayer* notes = open<WeatherDetailLayer>()[0];
    EXPECT_EQ(notes->getLocalZOrder(), weather->getLocalZOrder());

    int effects = audio().effectsPlayed;
    tap(*engine::ui::Widget::seekByName(notes->getTree(), "Button_close"));
    frames(2);
    EXPECT_TRUE(open<WeatherDetailLayer>().empty());
    EXPECT_EQ(open<Weather>().size(), 1u);
    tap(*engine::ui::Widget::seekByName(weather->getTree(), "Button_close"));
    frames(2);
    EXPECT_TRUE(open<Weather>().empty());
    EXPECT_EQ(audio().effectsPlayed, effects);

    tapAt({568, 320});
    EXPECT_EQ(hudTaps, 1);
}
