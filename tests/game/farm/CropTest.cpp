// A crop's picture against the server clock, its information panel and time left, the harvest from
// the tap to the plot's rest, a refused harvest, and pests shown from the server's pest state.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/ui/Widget.h"
#include "farm/FarmFixture.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/farm/Bug.h"
#include "game/ui/farm/Crop.h"
#include "game/ui/farm/CropLayer.h"
#include "game/ui/farm/DeleteBugLayer.h"
#include "game/ui/farm/Land.h"
#include "game/ui/farm/LandIcon.h"

namespace {

using Strings = std::vector<std::string>;

// The reply for a harvest of crop 40 on plot 1, the ids the harvest test files. Its item id 2
// matches the product picture 2_2.png that the crop changes to.
constexpr const char* kHarvested =
    R"({"w_id":"5","w_itemsID":"2","w_itemsNumber":"6","lid":"1","sid":40,"cellPrice":"12"})";

}  // namespace

// The sapling stage ends at plantEpoch plus two thirds of the growing time in whole seconds. For
// 1000 to 1300 that is 1000 + 300 x 2 / 3 = 1200, so 1199 is still a sapling and 1200 is growing.
// Maturity includes its own second, 1300.
TEST_F(FarmTest, ACropIsASaplingForTwoThirdsOfItsTimeThenGrowingThenMature) {
    struct Case {
        int plantEpoch, matureEpoch, now;
        const char* picture;
    } cases[] = {
        {1000, 1300, 1199, "picture/crop/sapl_2.png"}, {1000, 1300, 1200, "picture/crop/grow_2.png"},
        {1000, 1300, 1299, "picture/crop/grow_2.png"}, {1000, 1300, 1300, "picture/crop/manure_2.png"},
        {1000, 1001, 1000, "picture/crop/grow_2.png"},  // 2 x 1 / 3 is 0: never a sapling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // Each row starts from an empty scene and store, so the player, plot and crop have to be
        // filed again before the field is built.
        scene->removeAllChildren();
        GameDataManage::clearData();
        // The offset cancels the device clock's start: kDeviceNow + (c.now - kDeviceNow) leaves
        // the server clock at c.now.
        filePlayer()->serverTimeOffset = c.now - kDeviceNow;
        filePlots(1, LandPlanted);
        auto crop = fileCrop(40, 1);
        // These replace the times fileCrop gave the record, and must be set before buildField
        // because the picture is checked with no time passing.
        crop->plantEpoch = c.plantEpoch, crop->matureEpoch = c.matureEpoch;
        buildField();
        EXPECT_EQ(cropOn(1)->getPicturePath(), c.picture);
        EXPECT_EQ(cropOn(1)->getPosition(), engine::Vec2(85, 95));
    }
}

// The 300 growing seconds are passed as 200 and then 100, so each picture is checked right at its
// boundary.
TEST_F(FarmTest, TheCropTicksOnTheServerClockAndStopsOnceItIsMature) {
    filePlots(1, LandPlanted);
    fileCrop(40, 1);
    buildField();
    EXPECT_EQ(cropOn(1)->getPicturePath(), "picture/crop/sapl_2.png");
    passSeconds(kGrowSeconds * 2 / 3);
    EXPECT_EQ(cropOn(1)->getPicturePath(), "picture/crop/grow_2.png");
    passSeconds(kGrowSeconds / 3);
    EXPECT_EQ(cropOn(1)->getPicturePath(), "picture/crop/manure_2.png");
    // The tick is given two more seconds to notice maturity and unschedule itself. A crop that
    // kept ticking would still show the right picture, so only the schedule can tell.
    passSeconds(2);
    EXPECT_FALSE(cropOn(1)->isScheduled("grow"));
}

TEST_F(FarmTest, TheInformationPanelShowsTheProductAndTheTimeLeftAndClosesAtMaturity) {
    filePlots(1, LandPlanted);
    fileCrop(40, 1);
    fileCarrotCatalog();
    buildField();
    // 300 - 61 = 239 seconds pass, leaving 61 before the tap. The panel then reads a full minute,
    // which also covers the change from minutes to bare seconds below.
    passSeconds(kGrowSeconds - 61);
    tapAt(plotCentre(1));
    CropLayer* panel = cropOn(1)->getCropLayer();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    EXPECT_EQ(panel->getTitleText(), "番茄");
    EXPECT_EQ(panel->getContentText(), "紅通通的番茄，酸甜多汁。");
    EXPECT_EQ(panel->getTimeText(), "時間尚餘\n1 分 0 秒") << "the tap is judged one second on";
    auto* picture = engine::ui::Widget::seekByName(panel->getTree(), "Image_crop");
    engine::NodeProperties shown;
    picture->describe(shown);
    EXPECT_EQ(shown.picture, "picture/elements/2_2.png");

    passSeconds(2);
    EXPECT_EQ(panel->getTimeText(), "時間尚餘\n59 秒");
    // The panel removes itself from the field during the next seconds. This reference keeps it
    // alive so that its parent can still be read afterwards.
    engine::Ptr<CropLayer> held(panel);
    // 239 + 2 + 60 = 301 seconds have now passed, one more than the crop needs.
    passSeconds(60);
    EXPECT_EQ(held->getParent(), nullptr) << "the panel closed itself when the crop was mature";
    EXPECT_EQ(cropOn(1)->getCropLayer(), nullptr);
}

TEST_F(FarmTest, TheTimeLeftReadsInSecondsMinutesOrHours) {
    filePlots(1, LandPlanted);
    fileCrop(40, 1);
    buildField();
    tapAt(plotCentre(1));
    CropLayer* panel = cropOn(1)->getCropLayer();
    ASSERT_NE(panel, nullptr);
    // Units above the largest one needed are left out, but those below it are written even when
    // zero: 59 has no minutes, while 3600 reads 1 hour, 0 minutes, 0 seconds. 3661 is 3600 + 60 +
    // 1.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{59, "59 秒"}, {61, "1 分 1 秒"}, {3661, "1 時 1 分 1 秒"}, {3600, "1 時 0 分 0 秒"}};
    for (const Case& c : cases) {
        panel->SetTime(c.seconds, 3);
        EXPECT_EQ(panel->getTimeText(), std::string("時間尚餘\n") + c.text);
    }
}

TEST_F(FarmTest, AMatureCropIsHarvestedFadesAndItsPlotRestsThenTakesASeedOrNeedsReclaiming) {
    // The two rows differ only in the plot's plantNumber before the harvest: with 2 the rested
    // plot can be planted again, with 1 it has to be reclaimed.
    struct Case {
        int plantingsLeft;
        int stateAfterRest;
        const char* iconAfter;
    } cases[] = {{2, LandCanPlant, "SawAlert"}, {1, LandNeedReclaim, "Reclaim"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plantingsLeft);
        scene->removeAllChildren();
        GameDataManage::clearData();
        // The server clock starts at the crop's matureEpoch, so the first tap is already a
        // harvest.
        filePlayer()->serverTimeOffset = kGrowSeconds;
        filePlots(1, LandPlanted);
        plot(1)->plantNumber = c.plantingsLeft;
        fileCrop(40, 1);
        buildField();
        // The plot drops the crop when the fade ends; this reference keeps the sprite readable for
        // the checks after that.
        engine::Ptr<Crop> crop(cropOn(1));

        // The count before the tap is also the index of the request the tap sends, which is how
        // reply finds it below.
        const size_t sent = sentCount();
        tapAt(plotCentre(1));
        EXPECT_EQ(pathsSince(sent), Strings{"Plant/harvestCrops"});
        EXPECT_TRUE(waitOverlayShown());
        reply(sent, success(kHarvested));
        EXPECT_EQ(crop->getPicturePath(), "picture/elements/2_2.png");
        // The product picture moves to the middle of the 130 x 100 plot.
        EXPECT_EQ(crop->getPosition(), engine::Vec2(65, 50));
        EXPECT_TRUE(crop->isHarvesting());

        // One second at 60 frames a second falls inside the fade; the 75 frames further down bring
        // it to 135, past its end.
        frames(60);
        const size_t beforeTapInFade = sentCount();
        tapAt(plotCentre(1));
        EXPECT_EQ(sentCount(), beforeTapInFade) << "a tap during the fade does nothing";
        EXPECT_LT(crop->getOpacity(), 255);

        frames(75);
        EXPECT_EQ(crop->getParent(), nullptr);
        EXPECT_EQ(land(1).getCrop(), nullptr);
        // The rest is passed with passSeconds, which moves the device clock along with the frames.
        passSeconds(11);
        EXPECT_EQ(plot(1)->state, c.stateAfterRest);
        // A single child means that the crop has gone and only the icon for the new state stands
        // on the plot. It is asserted because the next line indexes it.
        ASSERT_EQ(land(1).getChildren().size(), 1u);
        EXPECT_STREQ(land(1).getChildren()[0]->className(), c.iconAfter);
    }
}

// A refusal must release the crop from its pending harvest without restarting its growth;
// otherwise the second tap would send nothing.
TEST_F(FarmTest, ARefusedHarvestLeavesTheCropMatureAndALaterTapAsksAgain) {
    store().getUserDynamicData()->serverTimeOffset = kGrowSeconds;
    filePlots(1, LandPlanted);
    fileCrop(40, 1);
    buildField();
    tapAt(plotCentre(1));
    replyLast(refusal(1, "作物還沒成熟"));
    EXPECT_EQ(alertTexts(), Strings{"作物還沒成熟"});
    // The alert is taken away so that the second tap meets the field alone.
    for (auto* alert : onScene<GameAlert>()) alert->removeFromParent();
    EXPECT_EQ(cropOn(1)->getPicturePath(), "picture/crop/manure_2.png");
    EXPECT_FALSE(cropOn(1)->isScheduled("grow"));

    const size_t sent = sentCount();
    tapAt(plotCentre(1));
    EXPECT_EQ(pathsSince(sent), Strings{"Plant/harvestCrops"});
}

// The pest state 2 filed with the crop decides both the sprite on the crop and the worm picture in
// the panel. The button decides the tid in the request: 5 for high, 4 for low.
TEST_F(FarmTest, APestTheServerReportsSitsOnTheCropAndItsPanelSendsTheSprayChosen) {
    struct Case {
        const char* button;
        int tool;
    } cases[] = {{"Button_use_high", 5}, {"Button_use_low", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        scene->removeAllChildren();
        GameDataManage::clearData();
        filePlayer();
        filePlots(1, LandPlanted);
        fileCrop(40, 1, 2);
        buildField();
        Bug* bug = cropOn(1)->getBug();
        ASSERT_NE(bug, nullptr);
        EXPECT_EQ(bug->getPicturePath(), "picture/bugs/middleBug.png");

        tapAt(plotCentre(1));
        ASSERT_EQ(onScene<DeleteBugLayer>().size(), 1u) << "a crop with a pest opens the pest panel";
        EXPECT_EQ(cropOn(1)->getCropLayer(), nullptr);
        DeleteBugLayer* panel = onScene<DeleteBugLayer>()[0];
        engine::NodeProperties shown;
        engine::ui::Widget::seekByName(panel->getTree(), "Image_nowState")->describe(shown);
        EXPECT_EQ(shown.picture, "picture/bugs/middleWorm.png");

        const size_t sent = sentCount();
        tap(*engine::ui::Widget::seekByName(panel->getTree(), c.button));
        // The panel closes on the choice itself, before any reply has come.
        EXPECT_TRUE(onScene<DeleteBugLayer>().empty());
        ASSERT_EQ(sentCount(), sent + 1);
        EXPECT_EQ(bodyOf(sent), "pid=40&tid=" + std::to_string(c.tool) + "&user_id=7&sess_key=s3ss10n");
        // The reply's pest state 0 takes the pest off the crop.
        replyLast(success(R"({"p_id":"40","stage":2,"surplusTime":"200","isPest_state":"0"})"));
        EXPECT_EQ(cropOn(1)->getBug(), nullptr);
    }
}

// After 20 seconds level 1 has become 2, while level 3 stays at 3. Two cuts then bring the high
// one from 3 to 1, and a third removes it.
TEST_F(FarmTest, APestGrowsALevelEveryTwentySecondsUpToTheHighestAndIsCutDownALevelAtATime) {
    filePlots(2, LandPlanted);
    fileCrop(40, 1, 1);
    fileCrop(41, 2, 3);
    buildField();
    Bug* low = cropOn(1)->getBug();
    Bug* high = cropOn(2)->getBug();
    passSeconds(20);
    EXPECT_EQ(low->getPicturePath(), "picture/bugs/middleBug.png");
    EXPECT_EQ(high->getPicturePath(), "picture/bugs/highBug.png");

    high->cutBugState();
    high->cutBugState();
    EXPECT_EQ(high->getPicturePath(), "picture/bugs/lowBug.png");
    high->cutBugState();
    // The crop is asked instead of `high`, a plain pointer that does not keep the removed pest
    // alive.
    EXPECT_EQ(cropOn(2)->getBug(), nullptr);
}

TEST_F(FarmTest, TheBackButtonOfThePestPanelSendsNothing) {
    filePlots(1, LandPlanted);
    fileCrop(40, 1, 1);
    buildField();
    tapAt(plotCentre(1));
    // Counted after the panel has opened, so only what the back button sends could change it.
    const size_t sent = sentCount();
    tap(*engine::ui::Widget::seekByName(onScene<DeleteBugLayer>().at(0)->getTree(), "Button_back"));
    EXPECT_TRUE(onScene<DeleteBugLayer>().empty());
    EXPECT_EQ(sentCount(), sent);
    EXPECT_NE(cropOn(1)->getBug(), nullptr);
}
