// Sliders follow the finger and report changes; loading bars clamp their percent.
#include <cmath>

#include "UiTest.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Presses and drags on a slider 200 wide whose left end is at x 100, so the percent under the
// finger is (x - 100) / 2. Changes made by touch go to the event listener, while changes from code
// do not. The loading bar's test needs no scene or pictures and stands outside the fixture.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("s/bar.png", 200, 20);
        writePicture("s/ball.png", 40, 40);
        slider = Slider::create({"s/bar.png", "s/bar.png", "s/ball.png", "", ""}, 50);
        slider->setAnchorPoint({0, 0.5f});
        slider->setPosition(100, 300);
        slider->addEventListener([this](Slider* s, SliderEventType) { reported.push_back(s->getPercent()); });
        slider->addTouchEventListener([this](Widget*, TouchEventType e) { touches.push_back(static_cast<int>(e)); });
        scene->addChild(slider);
    }

    Ptr<Slider> slider;
    std::vector<int> reported;
    std::vector<int> touches;
};

TEST_F(SliderTest, PressingAndDraggingSetThePercentUnderTheFinger) {
    press({150, 300});
    moveTo({250, 300});
    moveTo({900, 300});
    release({900, 300});
    // x 150 gives 25 and 250 gives 75; 900 lies far past the track and is clamped to 100. The
    // release adds no report.
    EXPECT_EQ(reported, (std::vector<int>{25, 75, 100}));
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_EQ(touches.front(), 0);
}

TEST_F(SliderTest, TheBallOverhangingTheTrackStillTakesTheTouch) {
    // 16 above the middle is outside the bar, which reaches 10, but within the ball's 20.
    press({100, 316});
    release({100, 316});
    EXPECT_EQ(reported, (std::vector<int>{0}));
}

TEST_F(SliderTest, PercentFromCodeIsClampedAndSilent) {
    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST(LoadingBarTest, PercentIsClampedToTheBar) {
    // NaN compares false with everything, so a clamp has to handle it explicitly; here it becomes
    // 0.
    const std::pair<float, float> cases[] = {{-5, 0}, {41, 41}, {100, 100}, {150, 100}, {std::nanf(""), 0}};
    Ptr<LoadingBar> bar = LoadingBar::create();
    for (auto [given, kept] : cases) {
        bar->setPercent(given);
        EXPECT_EQ(bar->getPercent(), kept) << "given " << given;
    }
}

}  // namespace
