// The friends panel's tabs: the chosen one is the only one ticked and stays ticked when tapped again.
#include <gtest/gtest.h>

#include "engine/ui/CheckBox.h"
#include "fixtures/PartnerFixture.h"
#include "game/ui/friend/FriendLayer.h"

TEST_F(PartnerTest, AFriendsTabChosenIsTheOnlyOneTickedAndStaysTickedWhenTappedAgain) {
    engine::Ptr<FriendLayer> panel = show(FriendLayer::create());
    // The boxes are looked up anew on each call, so every comparison covers all the tabs. Names
    // count from 1 and the vector from 0: tab 3 is the third value.
    auto ticked = [this] {
        std::vector<bool> boxes;
        for (int tab = 1; tab <= FriendLayer::kTabCount; ++tab)
            boxes.push_back(findAs<engine::ui::CheckBox>("CheckBox_friend_" + std::to_string(tab))->isSelected());
        return boxes;
    };
    EXPECT_EQ(ticked(), (std::vector<bool>{true, false, false, false}));
    // The steps run on one panel, each starting from the tab the last one left. Tab 1 comes twice
    // in a row to tap a box that is already ticked.
    struct Step {
        int tab;
        std::vector<bool> ticked;
    } steps[] = {{3, {false, false, true, false}}, {1, {true, false, false, false}}, {1, {true, false, false, false}},
                 {4, {false, false, false, true}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        tapNamed("CheckBox_friend_" + std::to_string(step.tab));
        EXPECT_EQ(panel->getCurrentTab(), step.tab);
        EXPECT_EQ(ticked(), step.ticked);
    }
    tapNamed("Button_close");
    frames(1);
    // The panel is held by the test, so it can still be asked for its parent after closing.
    EXPECT_EQ(panel->getParent(), nullptr);
}
