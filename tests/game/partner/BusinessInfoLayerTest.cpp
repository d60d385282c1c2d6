// The business information panel pages forward through its buttons and back one page at a time.
#include <gtest/gtest.h>

#include "fixtures/PartnerFixture.h"
#include "game/ui/partner/BusinessInfoLayer.h"

// The level and the visible page move together between 1 and 3. The button on the last page leaves
// the level at 3, and going back on the first page leaves it at 1 without closing the panel.
TEST_F(PartnerTest, BusinessInformationPagesForwardThroughItsButtonsAndBackOnePageAtATime) {
    engine::Ptr<BusinessInfoLayer> panel = show(BusinessInfoLayer::create(), BusinessInfoLayer::kZOrder);
    auto pages = [this] {
        return std::vector<bool>{find("Panel_one")->isVisible(), find("Panel_Two")->isVisible(),
                                 find("Panel_There")->isVisible()};
    };
    struct Step {
        const char* tap;
        int level;
        std::vector<bool> pages;
    } steps[] = {
        {"Panel_one/Button_info_4", 2, {false, true, false}},
        {"Panel_Two/Button_info_2", 3, {false, false, true}},
        {"Panel_There/Button_info_1", 3, {false, false, true}},
        {"Button_go_back", 2, {false, true, false}},
        {"Button_go_back", 1, {true, false, false}},
        {"Button_go_back", 1, {true, false, false}},
    };
    EXPECT_EQ(pages(), (std::vector<bool>{true, false, false}));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        tapNamed(step.tap);
        EXPECT_EQ(panel->getInfoLevel(), step.level);
        EXPECT_EQ(pages(), step.pages);
    }
    // This button closes the panel, unlike Button_go_back, and the parent is checked after one
    // frame.
    tapNamed("Button_back");
    frames(1);
    EXPECT_EQ(panel->getParent(), nullptr);
}
