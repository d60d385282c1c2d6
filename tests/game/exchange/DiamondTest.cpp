// The diamond offers: the pages the arrows turn within their ends, and the close after the closing
// animation.
#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/ui/PageView.h"
#include "game/ui/exchange/Diamond.h"

using DiamondTest = TradeTest;

// The first tap, left on page 0, and the second of the two right taps, on page 1, must leave the
// page as it is.
TEST_F(DiamondTest, TheArrowsTurnTheDiamondOffersWithinTheirPages) {
    filePlayer();
    openPanel<Diamond>();
    auto* offers = findAs<engine::ui::PageView>("PageView_content");
    ASSERT_EQ(offers->getPageCount(), 2u);
    struct Step {
        const char* button;
        int page;
    } steps[] = {{"Button_Left", 0}, {"Button_Right", 1}, {"Button_Right", 1}, {"Button_Left", 0}};
    for (const auto& step : steps) {
        tapNamed(step.button);
        // Half a second lets the page finish turning before its index is read.
        frames(30);
        EXPECT_EQ(offers->getCurrentPageIndex(), step.page) << step.button;
    }
}

TEST_F(DiamondTest, TheDiamondOffersCloseAfterTheirClosingAnimation) {
    filePlayer();
    openPanel<Diamond>();
    tapNamed("Button_close");
    // Two frames are too few for the animation, and the 30 that follow are enough to see the panel
    // gone.
    frames(2);
    EXPECT_EQ(onScene<Diamond>().size(), 1u) << "still closing";
    frames(30);
    EXPECT_TRUE(onScene<Diamond>().empty());
}
