// A plot's soil and icon for each state it is loaded in and each state it later takes, the resting
// countdown of ten one-second ticks, and a plot whose record has not arrived.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "farm/FarmFixture.h"
#include "game/ui/farm/Land.h"
#include "game/ui/farm/LandIcon.h"

namespace {

// The icons on a plot, by class, each with its number when it has one ("Reclaim 300").
std::vector<std::string> iconsOf(const Land& plot) {
    // Children that are not a LandIcon are passed over, so an exact comparison with this list also
    // catches a stale or doubled icon. An icon without a number gives its class name alone, as
    // "Lock".
    std::vector<std::string> icons;
    for (const auto& child : plot.getChildren()) {
        auto* icon = engine::nodeCast<LandIcon>(child.get());
        if (!icon) continue;
        std::string number = icon->getNumberText();
        icons.push_back(std::string(icon->className()) + (number.empty() ? "" : " " + number));
    }
    return icons;
}

using Icons = std::vector<std::string>;

}  // namespace

// State 9 gets the same soil as a locked plot but no Lock icon, so the soil alone does not tell
// the two apart.
TEST_F(FarmTest, APlotShowsTheSoilAndIconOfTheStateItIsLoadedIn) {
    struct Case {
        int state;
        const char* soil;
        Icons icons;
    } cases[] = {
        {LandLocked, "picture/soil/lockSoil.png", {"Lock"}},
        {LandCoolDown, "picture/soil/cdSoil.png", {"Clock 10"}},
        {LandNeedReclaim, "picture/soil/lockSoil.png", {"Reclaim 1200"}},
        {LandCanPlant, "picture/soil/canPlantSoil.png", {"SawAlert"}},
        {LandPlanted, "picture/soil/plantSoil.png", {}},
        {9, "picture/soil/lockSoil.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Each row starts from nothing: the old field leaves the scene before its data is cleared,
        // and the new records are filed before the field is built on them.
        scene->removeAllChildren();
        GameDataManage::clearData();
        filePlayer();
        // The 1200 is filed for every row but shows only where a price belongs: the reclaim row
        // reads "Reclaim 1200" while the resting one still reads "Clock 10".
        filePlots(1, c.state, 1200);
        buildField();
        EXPECT_EQ(land(1).getPicturePath(), c.soil);
        EXPECT_EQ(iconsOf(land(1)), c.icons);
        // This covers all children of the plot, not only those iconsOf keeps.
        for (const auto& child : land(1).getChildren()) EXPECT_EQ(child->getPosition(), engine::Vec2(65, 50));
    }
}

// The last row asks for state 0 and expects the soil and icon of the loaded state, so an unknown
// state must change nothing. The sown row differs: its soil stays, yet its SawAlert goes.
TEST_F(FarmTest, APlotShowsEachLaterStateWithoutTheIconsThatNoLongerApply) {
    struct Case {
        const char* row;
        int loaded;
        int next;
        const char* soil;
        Icons icons;
    } cases[] = {
        {"planted after a harvest rests", LandPlanted, LandCoolDown, "picture/soil/cdSoil.png", {"Clock 10"}},
        {"rested", LandCoolDown, LandCanPlant, "picture/soil/canPlantSoil.png", {"SawAlert"}},
        {"reclaimed", LandNeedReclaim, LandCanPlant, "picture/soil/canPlantSoil.png", {"SawAlert"}},
        {"sown: the soil stays", LandCanPlant, LandPlanted, "picture/soil/canPlantSoil.png", {}},
        {"used up while resting: no stopped clock", LandCoolDown, LandNeedReclaim, "picture/soil/lockSoil.png",
         {"Reclaim 300"}},
        {"a refused reclaim: one price", LandNeedReclaim, LandNeedReclaim, "picture/soil/lockSoil.png", {"Reclaim 300"}},
        {"locked again", LandCoolDown, LandLocked, "picture/soil/lockSoil.png", {}},
        {"no such state", LandCanPlant, 0, "picture/soil/canPlantSoil.png", {"SawAlert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        scene->removeAllChildren();
        GameDataManage::clearData();
        filePlayer();
        // No price is given here, and the reclaim rows then expect "Reclaim 300".
        filePlots(1, c.loaded);
        buildField();
        // The record takes the new state before the field is told of it, so both agree while the
        // plot redraws.
        plot(1)->state = c.next;
        field->changeLandState(1, c.next);
        EXPECT_EQ(land(1).getPicturePath(), c.soil);
        EXPECT_EQ(iconsOf(land(1)), c.icons);
    }
}

TEST_F(FarmTest, ARestingPlotCountsTenSecondsDownThenTakesASeedAgain) {
    filePlots(1, LandCoolDown);
    buildField();
    std::vector<std::string> shown;
    for (int second = 0; second < 10; ++second) {
        // The icon is read before the second passes, so the first reading is "Clock 10" and the
        // last "Clock 1"; the tenth pass then ends the rest. at(0) throws if the plot has lost its
        // icon too early.
        shown.push_back(iconsOf(land(1)).at(0));
        passSeconds(1);
    }
    EXPECT_EQ(shown, (Icons{"Clock 10", "Clock 9", "Clock 8", "Clock 7", "Clock 6", "Clock 5", "Clock 4", "Clock 3",
                            "Clock 2", "Clock 1"}));
    EXPECT_EQ(plot(1)->state, LandCanPlant);
    // The count is back at its full length rather than at zero, ready for the next rest.
    EXPECT_EQ(plot(1)->coolDown, LandDynamicData::kRestSeconds);
    EXPECT_EQ(iconsOf(land(1)), Icons{"SawAlert"});
    EXPECT_EQ(land(1).getPicturePath(), "picture/soil/canPlantSoil.png");
}

TEST_F(FarmTest, APlotWhoseRecordHasNotArrivedShowsTheLockedSoilAndDoesNothing) {
    // No plot is filed before the field is built, so plot 2 exists on screen without a record and
    // its getters give -1 and 0.
    buildField();
    EXPECT_EQ(land(2).getLandId(), -1);
    EXPECT_EQ(land(2).getLandState(), 0);
    EXPECT_EQ(land(2).reclaimLandCoin(), 0);
    EXPECT_EQ(land(2).getPicturePath(), "picture/soil/lockSoil.png");
    // Both ways a plot can act are tried, passing time and a tap, before the checks that no icon,
    // seed pane or alert came of them.
    passSeconds(2);
    tapAt(plotCentre(2));
    EXPECT_TRUE(iconsOf(land(2)).empty());
    EXPECT_TRUE(hud.seedPanes.empty());
    EXPECT_TRUE(alertTexts().empty());
}
