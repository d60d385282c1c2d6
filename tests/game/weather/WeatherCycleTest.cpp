// The weather cycle on a farm field and its map: which call of the ten shows or fades which weather,
// the pause between them, armatures made once and faded in again, and clear sky that costs nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "engine/studio/Armature.h"
#include "game/ui/weather/WeatherCycle.h"

namespace {

// The fixture puts a field with a map inside it on the scene and attaches a cycle to both. Tests
// call weatherChange() by hand in place of a timer and run frames to let fades finish. They also
// write weatherStep and weatherPause directly to jump to a chosen point, then find the resulting
// armature by its tag.
class WeatherCycleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        field = engine::Node::create();
        map = engine::Node::create();
        field->addChild(map);
        scene->addChild(field);
        cycle.attach(field.get(), map.get());
    }

    // Tag 104 is looked up on the map, the other tags on the field. The result is null until that
    // weather has been made.
    engine::studio::Armature* armature(int tag) const {
        engine::Node* parent = tag == 104 ? map.get() : field.get();
        return dynamic_cast<engine::studio::Armature*>(parent->getChildByTag(tag));
    }
    // Turns the fade time into frames at 60 a second: five seconds make 300, and two more let the
    // end of the fade take effect.
    void fadeOver() { frames(static_cast<int>(WeatherCycle::kFadeSeconds * 60) + 2); }

    // Holding both nodes here keeps them alive for the cycle, which is given plain pointers.
    // Members are destroyed in reverse order, so the cycle goes before the nodes.
    engine::Ptr<engine::Node> field;
    engine::Ptr<engine::Node> map;
    WeatherCycle cycle;
};

}  // namespace

TEST_F(WeatherCycleTest, TheFirstTenCallsShowLightRainPauseFourCallsThenShowHeavyRain) {
    // Showing and fading each advance the step, while waiting leaves it alone. Call 2 fades the
    // rain and sets the pause to 600, calls 3 to 6 take off 150 each, and call 7 finds 0 and shows
    // the next weather.
    struct Call {
        int step, pause;
        int shownTag;  // the weather playing after the call, 0 for none
    } calls[] = {{1, 0, 102}, {2, 600, 0}, {2, 450, 0}, {2, 300, 0}, {2, 150, 0},
                 {2, 0, 0},   {3, 0, 103}, {4, 600, 0}, {4, 450, 0}, {4, 300, 0}};
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE("call " + std::to_string(i + 1));
        cycle.weatherChange();
        fadeOver();
        EXPECT_EQ(cycle.weatherStep, calls[i].step);
        EXPECT_EQ(cycle.weatherPause, calls[i].pause);
        for (int tag : {102, 103}) {
            engine::studio::Armature* weather = armature(tag);
            // The heavy rain's armature does not exist before call 7, so null counts as not shown.
            bool shown = weather && weather->isVisible() && weather->isPlaying();
            EXPECT_EQ(shown, tag == calls[i].shownTag) << "tag " << tag;
        }
    }
    EXPECT_EQ(armature(102)->getCurrentMovement(), "xiaoyu");
    EXPECT_EQ(armature(103)->getCurrentMovement(), "baoyu");
}

TEST_F(WeatherCycleTest, EachWeatherFadesInOverFiveSecondsAtTheWindowCentreOnItsParent) {
    for (const WeatherCycle::Show& show : WeatherCycle::shows()) {
        SCOPED_TRACE(show.movement);
        // One step before the show and with no pause left, a single call brings up this weather.
        // With a pause remaining, the call would only count it down.
        cycle.weatherStep = show.step - 1;
        cycle.weatherPause = 0;
        cycle.weatherChange();
        engine::studio::Armature* weather = armature(show.tag);
        ASSERT_NE(weather, nullptr);
        EXPECT_EQ(weather->getParent(), show.onMap ? map.get() : field.get());
        EXPECT_EQ(weather->getLocalZOrder(), WeatherCycle::kArmatureZOrder);
        EXPECT_EQ(weather->getPosition(), (engine::Vec2{568, 320}));
        EXPECT_EQ(weather->getCurrentMovement(), show.movement);
        EXPECT_EQ(weather->getOpacity(), 0);
        // 150 frames are half of the five seconds, so the opacity should be near 127. The bounds
        // leave room for a frame or so either way.
        frames(150);
        EXPECT_GT(weather->getOpacity(), 100);
        EXPECT_LT(weather->getOpacity(), 155);
        fadeOver();
        EXPECT_EQ(weather->getOpacity(), 255);
    }
    EXPECT_EQ(armature(107)->getCurrentMovement(), "hanliu") << "the cold wave is tagged 107, not 106";
    EXPECT_EQ(field->getChildByTag(106), nullptr);
}

TEST_F(WeatherCycleTest, AFadedWeatherIsPutAwayAndTheNextCycleFadesTheSameArmatureInAgain) {
    cycle.weatherChange();
    fadeOver();
    // The pointer is kept to compare later: the next cycle must reuse this armature, not make a
    // second one under the same tag.
    engine::studio::Armature* rain = armature(102);
    cycle.weatherChange();
    fadeOver();
    EXPECT_FALSE(rain->isVisible()) << "neither drawn";
    EXPECT_FALSE(rain->isPlaying()) << "nor posed";

    // From step 10 the next call comes round to the light rain again.
    cycle.weatherStep = 10;
    cycle.weatherPause = 0;
    cycle.weatherChange();
    EXPECT_EQ(armature(102), rain);
    EXPECT_TRUE(rain->isVisible());
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_EQ(rain->getOpacity(), 0);
    size_t children = field->getChildren().size();
    fadeOver();
    EXPECT_EQ(field->getChildren().size(), children);
}

TEST_F(WeatherCycleTest, AWeatherLeftOnTheMapByAnEarlierFarmFieldIsPutAway) {
    // The call after step 4 shows tag 104, the one that lives on the map and so can outlast the
    // cycle that made it.
    cycle.weatherStep = 4;
    cycle.weatherChange();
    fadeOver();
    ASSERT_TRUE(armature(104)->isVisible());

    WeatherCycle next;
    // Attaching alone puts the leftover away, before any weatherChange() call, and the new cycle
    // still starts at step 0.
    next.attach(field.get(), map.get());
    EXPECT_FALSE(armature(104)->isVisible());
    EXPECT_FALSE(armature(104)->isPlaying());
    EXPECT_EQ(next.weatherStep, 0);
}

TEST_F(WeatherCycleTest, AMissingAnimationShowsNothingAndTheCycleGoesOn) {
    // Assets are hidden before the first call because an armature is loaded when its weather is
    // first shown. The second call still does its fading step and starts the pause, with nothing
    // there to fade.
    hideAppAssets();
    cycle.weatherChange();
    EXPECT_EQ(armature(102), nullptr);
    cycle.weatherChange();
    EXPECT_EQ(cycle.weatherPause, WeatherCycle::kPauseAfterShow);
}
