// The farm field runs the weather: a step every thirty seconds while it is on stage, none once it left.
#include <gtest/gtest.h>

#include "farm/FarmFixture.h"
#include "engine/studio/Armature.h"
#include "game/ui/weather/WeatherCycle.h"

TEST_F(FarmTest, TheFieldStepsItsWeatherEveryThirtySecondsWhileItIsOnStage) {
    GameLayer& farm = buildField();
    engine::Ptr<GameLayer> kept(&farm);
    passSeconds(static_cast<int>(WeatherCycle::kStepSeconds) - 1);
    EXPECT_EQ(farm.getWeather().weatherStep, 0);
    EXPECT_EQ(farm.getChildByTag(102), nullptr);

    passSeconds(2);
    EXPECT_EQ(farm.getWeather().weatherStep, 1);
    auto* rain = dynamic_cast<engine::studio::Armature*>(farm.getChildByTag(102));
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(rain->isPlaying());

    passSeconds(static_cast<int>(WeatherCycle::kStepSeconds));
    EXPECT_EQ(farm.getWeather().weatherPause, WeatherCycle::kPauseAfterShow);

    farm.removeFromParent();
    passSeconds(3 * static_cast<int>(WeatherCycle::kStepSeconds));
    EXPECT_EQ(farm.getWeather().weatherPause, WeatherCycle::kPauseAfterShow) << "no step once the field left";
}
