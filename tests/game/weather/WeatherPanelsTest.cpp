// The weather panel and its notes over the HUD: the HUD's 天氣 button opens them above itself, they keep
// the HUD's buttons from being touched, close silently, and hand the HUD back.
#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "game/ui/farminfo/PlantLayer.h"
#include "game/ui/hud/GameMenuLayer.h"
#include "game/ui/shop/ShopLayer.h"
#include "game/ui/weather/Weather.h"
#include "game/ui/weather/WeatherDetailLayer.h"

namespace {

// The fixture files a player and puts the HUD on the scene, and the tests open panels through the
// HUD's own buttons. They then count the panels of each type on the scene to see what opened, what
// was blocked and what closed. Sound is checked by comparing the number of effects played before
// and after.
class WeatherPanelsTest : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        filePlayerWith(100, 10);
        engine::Ptr<GameMenuLayer> layer = GameMenuLayer::create();
        scene->addChild(layer, kHudZOrder);
        // The scene keeps the layer alive once it is added, so a plain pointer is enough after the
        // local one goes.
        hud = layer.get();
    }

    static constexpr int kHudZOrder = 5;
    GameMenuLayer* hud = nullptr;
};

}  // namespace

TEST_F(WeatherPanelsTest, TheWeatherPanelAndItsNotesStandOverTheHudAndCloseSilently) {
    pressNamed("Button_tianqi");
    frames(30);
    ASSERT_EQ(onScene<Weather>().size(), 1u);
    Weather* weather = onScene<Weather>()[0];
    EXPECT_GT(weather->getLocalZOrder(), hud->getLocalZOrder());
    pressNamed("Button_shangdian");
    EXPECT_TRUE(onScene<ShopLayer>().empty()) << "the HUD under the panel is not touched";

    tapNamed("Button_weatherDetail");
    frames(30);
    ASSERT_EQ(onScene<WeatherDetailLayer>().size(), 1u);
    WeatherDetailLayer* notes = onScene<WeatherDetailLayer>()[0];
    EXPECT_EQ(notes->getLocalZOrder(), weather->getLocalZOrder());

    // Counted once both panels are open, so any sound of opening is left out and only the two
    // closings are measured.
    int effects = audio().effectsPlayed;
    // Both panels have a button of this name, so each is sought in its own panel's tree.
    tap(*engine::ui::Widget::seekByName(notes->getTree(), "Button_close"));
    frames(2);
    EXPECT_TRUE(onScene<WeatherDetailLayer>().empty());
    EXPECT_EQ(onScene<Weather>().size(), 1u);
    tap(*engine::ui::Widget::seekByName(weather->getTree(), "Button_close"));
    frames(2);
    EXPECT_TRUE(onScene<Weather>().empty());
    EXPECT_EQ(audio().effectsPlayed, effects);

    // The same press that did nothing under the panel now opens the shop, which shows that the
    // panel was what blocked it.
    pressNamed("Button_shangdian");
    EXPECT_EQ(onScene<ShopLayer>().size(), 1u) << "the HUD answers again";
}

TEST_F(WeatherPanelsTest, ThePlantButtonOpensThePlantPanelWithTheOpeningClick) {
    int effects = audio().effectsPlayed;
    pressNamed("Button_zhiwu");
    EXPECT_EQ(onScene<PlantLayer>().size(), 1u);
    // Exactly one more effect: a second click sound from the panel itself would fail here.
    EXPECT_EQ(audio().effectsPlayed, effects + 1);
    EXPECT_EQ(audio().lastEffect, "music/1.wav");
}
