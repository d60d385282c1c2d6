// The farm field: what it builds from the map and the store, dragging within the map's edges, which
// taps reach a plot or a building and what each does, the clock check, the pest roll, and a crop list
// that arrives after the field was built.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"
#include "farm/FarmFixture.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/Global.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/farm/Bug.h"
#include "game/ui/farm/Crop.h"
#include "game/ui/farm/CropLayer.h"
#include "game/ui/farm/Land.h"
#include "game/ui/farm/SoilLockLayer.h"
#include "game/ui/partner/Tutorial.h"

namespace {

using Strings = std::vector<std::string>;

// The map points of two buildings (tags 1 and 13) and of the plot in front of the research lab.
constexpr engine::Vec2 kWarehouse{600, 680};
// These are points on the map, so a tap has to go through screenPointOf. With the map at its
// start, (-568, -320), this one shows at (602, 610).
constexpr engine::Vec2 kResearchLab{1170, 930};

}  // namespace

// The store holds one plot more than the map has fields, and one crop on a plot that was never
// filed. Neither may disturb the 15 plots that do have a field.
TEST_F(FarmTest, TheFieldPutsAPlotOnEveryFieldAndTheStoresPlotsAndCropsOnThem) {
    filePlots(16, LandCanPlant);
    plot(16)->state = LandLocked;
    fileCrop(40, 3);
    // There is no plot 99, so fileCrop files the crop without marking a plot as planted.
    fileCrop(41, 99);
    GameLayer& layer = buildField();

    EXPECT_EQ(Global::getInstance()->gameLayer, &layer);
    EXPECT_EQ(layer.getFarmMap()->getPosition(), GameLayer::kMapStart);
    ASSERT_EQ(layer.getLands().size(), 15u);
    for (int tag = 1; tag <= 15; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(land(tag).getLandId(), tag) << "the k-th plot of the store on the k-th field";
        EXPECT_EQ(land(tag).getPosition(), Land::kPositionInField);
    }
    EXPECT_NE(cropOn(3), nullptr);
    EXPECT_EQ(cropOn(3)->getLand(), &land(3));
    EXPECT_EQ(land(3).getCrop(), cropOn(3));
    ASSERT_EQ(layer.getCrops().size(), 2u) << "a crop whose plot is not on the map is made but stands nowhere";
    EXPECT_EQ(layer.getCrops()[1]->getParent(), nullptr);

    engine::Node* sails = engine::ui::Widget::seekByName(layer.getFarmMap(), "Sails_windmill");
    ASSERT_NE(sails, nullptr);
    // One turn in eight seconds is 45 degrees a second, or 0.75 a frame. The tolerance of 1 degree
    // therefore absorbs the one frame above 60.
    frames(61);
    EXPECT_NEAR(sails->getRotation(), 45, 1) << "the windmill turns once in eight seconds";

    // The global pointer has to be cleared when the field leaves the scene, or it would go on
    // pointing at a field that is gone.
    layer.removeFromParent();
    EXPECT_EQ(Global::getInstance()->gameLayer, nullptr);
}

// Each move shifts the map by the finger's step since its previous position, and a step that would
// reach or pass a limit is dropped whole instead of being clamped. From x = -10, a step of 9 gives
// -1 and is taken; a step of 10 would give 0 and leaves the map at -10.
TEST_F(FarmTest, ADragMovesTheMapOnlyWhileItsEdgesStayBeyondTheScreensBothLimitsExcluded) {
    struct Case {
        const char* row;
        engine::Vec2 start;
        std::vector<engine::Vec2> moves;  // finger positions after the touch began at (500, 300)
        engine::Vec2 end;
    } cases[] = {
        {"within", GameLayer::kMapStart, {{600, 250}}, {-468, -370}},
        {"up to the left edge", {-10, -320}, {{509, 300}}, {-1, -320}},
        {"onto the left edge", {-10, -320}, {{510, 300}}, {-10, -320}},
        {"past the right edge", {-1130, -320}, {{490, 300}}, {-1130, -320}},
        {"past the top and bottom", {-568, -5}, {{500, 310}, {500, 290}}, {-568, -25}},
        {"the lost move is not made up", {-568, -320}, {{1200, 300}, {1210, 300}}, {-558, -320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        scene->removeAllChildren();
        GameLayer& layer = buildField();
        layer.getFarmMap()->setPosition(c.start);
        engine::Director::getInstance()->touchBegan({500, 300});
        for (engine::Vec2 at : c.moves) engine::Director::getInstance()->touchMoved(at);
        engine::Director::getInstance()->touchCancelled(c.moves.back());
        EXPECT_EQ(layer.getFarmMap()->getPosition(), c.end);
    }
}

TEST_F(FarmTest, ATouchEndingWithinFivePointsIsATapAndOneEndingFarterIsNot) {
    filePlots(15, LandCanPlant);
    buildField();
    const engine::Vec2 centre = plotCentre(8);
    // The recorded panes add up over the test, so the unchanged list after the second touch shows
    // that it opened nothing.
    touch(centre, {centre.x + 4.9f, centre.y});
    EXPECT_EQ(hud.seedPanes, std::vector<int>{8});
    touch(centre, {centre.x, centre.y + 5});
    EXPECT_EQ(hud.seedPanes, std::vector<int>{8}) << "a drag of 5 points";
}

TEST_F(FarmTest, APlotTakesTapsOnTheMiddleTwoThirdsOfItsPictureOnly) {
    filePlots(15, LandCanPlant);
    buildField();
    // The plot is 130 x 100: its middle two thirds reach 43.3 and 33.3 points from its centre.
    struct Case {
        // The offsets lie on either side of the limits, 43 against 44 and 33 against 34. The last
        // one, (60, 45), is still inside the picture, whose half size is 65 x 50, and must miss
        // all the same.
        engine::Vec2 offset;
        bool hits;
    } cases[] = {
        {{0, 0}, true},    {{43, 0}, true},    {{-43, 0}, true},   {{0, 33}, true},    {{0, -33}, true},
        {{44, 0}, false},  {{-44, 0}, false},  {{0, 34}, false},   {{0, -34}, false},  {{60, 45}, false},
    };
    const engine::Vec2 centre = plotCentre(13);
    for (const Case& c : cases) {
        hud.seedPanes.clear();
        tapAt(centre + c.offset);
        // A miss only means that plot 13 was not the one opened; a neighbouring plot answering the
        // tap would also count as a miss here.
        EXPECT_EQ(hud.seedPanes == std::vector<int>{13}, c.hits) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(FarmTest, ATapByThePlotsStateOpensTheSeedPaneTheCropOrTheReclaimConfirmation) {
    // Every plot starts locked with a price of 500, and the lines below change the ones under
    // test. fileCrop turns plot 4 into a planted one, and plot 5 stays locked.
    filePlots(15, LandLocked, 500);
    plot(1)->state = LandCanPlant;
    plot(2)->state = LandCoolDown;
    plot(3)->state = LandNeedReclaim;
    fileCrop(40, 4);
    fileCarrotCatalog();
    buildField();

    for (int tag : {1, 2, 5}) tapAt(plotCentre(tag));
    EXPECT_EQ(hud.seedPanes, std::vector<int>{1}) << "locked and resting plots do nothing";
    EXPECT_TRUE(onScene<GameAlert>().empty());

    tapAt(plotCentre(4));
    ASSERT_NE(cropOn(4)->getCropLayer(), nullptr) << "a growing crop shows its information";
    EXPECT_EQ(cropOn(4)->getCropLayer()->getParent(), field);
    // The information panel hangs on the field, not on the scene, so the cleanup in the loop below
    // would not remove it.
    cropOn(4)->getCropLayer()->removeFromParent();

    // Coins equal to the price are enough: 500 opens the confirmation, and 499 gives the alert
    // instead.
    struct Case {
        int coins;
        bool confirms;
    } cases[] = {{500, true}, {499, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        store().getUserDynamicData()->coin = c.coins;
        tapAt(plotCentre(3));
        EXPECT_EQ(onScene<SoilLockLayer>().size(), c.confirms ? 1u : 0u);
        EXPECT_EQ(alertTexts(), c.confirms ? Strings{} : Strings{"金幣不足"});
        // onScene returns its own list, so removing nodes does not disturb the loop over it.
        for (auto* node : onScene<SoilLockLayer>()) node->removeFromParent();
        for (auto* node : onScene<GameAlert>()) node->removeFromParent();
    }
}

TEST_F(FarmTest, TheReclaimConfirmationShowsThePriceAndOnlyItsConfirmButtonSendsTheReclaim) {
    filePlots(15, LandNeedReclaim, 1200);
    store().getUserDynamicData()->coin = 1200;
    buildField();
    tapAt(plotCentre(6));
    SoilLockLayer* confirm = onScene<SoilLockLayer>().at(0);
    EXPECT_EQ(confirm->getLandId(), 6);
    auto* price = engine::ui::Widget::seekByName(confirm->getTree(), "AtlasLabel_price");
    engine::NodeProperties shown;
    price->describe(shown);
    EXPECT_EQ(shown.text, "1200");

    // The count is taken once and used across both confirmations, so the later list of paths also
    // proves that closing the first one sent nothing.
    const size_t sent = sentCount();
    tap(*engine::ui::Widget::seekByName(confirm->getTree(), "Button_close"));
    EXPECT_TRUE(onScene<SoilLockLayer>().empty());
    EXPECT_EQ(sentCount(), sent) << "closing changes nothing";
    EXPECT_EQ(plot(6)->state, LandNeedReclaim);

    tapAt(plotCentre(6));
    tap(*engine::ui::Widget::seekByName(onScene<SoilLockLayer>().at(0)->getTree(), "Button_sure"));
    EXPECT_TRUE(onScene<SoilLockLayer>().empty());
    EXPECT_EQ(pathsSince(sent), Strings{"Seed/ReclaimedLand"});
    EXPECT_TRUE(waitOverlayShown());
    replyLast(success(R"({"l_id":"6","l_plantNumber":3,"l_State":4})"));
    // The whole balance is spent, 1200 - 1200 = 0. The record in the reply gives no coin figure,
    // so the price comes from the plot's own data.
    EXPECT_EQ(store().getUserDynamicData()->coin, 0);
    EXPECT_EQ(land(6).getPicturePath(), "picture/soil/canPlantSoil.png");
}

TEST_F(FarmTest, TheWorkingBuildingsClickAndOpenThroughTheFeatureTableAndTheOthersDoNothing) {
    buildField();
    const int effectsBefore = audio().effectsPlayed;
    struct Case {
        engine::Vec2 at;
        MenuTypeEnum opens;
    } cases[] = {{kWarehouse, MenuWarehouse}, {kResearchLab, MenuResearch}};
    for (const Case& c : cases) {
        tapAt(screenPointOf(c.at));
        // expectOpened also takes the panel or alert away again, which leaves the field uncovered
        // for the next tap.
        expectOpened(c.opens, true);
    }
    EXPECT_EQ(audio().effectsPlayed, effectsBefore + 2);
    // clickBuild is called directly here with a building's tag. Neither tag may play the click
    // sound or add to the scene, whose single child is the field.
    field->clickBuild({}, 2);   // the windmill
    field->clickBuild({}, 18);  // no such building
    EXPECT_EQ(audio().effectsPlayed, effectsBefore + 2);
    EXPECT_EQ(runningScene()->getChildren().size(), 1u);
}

TEST_F(FarmTest, APartnerShopOpensOnlyWhenItsCompanyIsOpen) {
    // Companies 1 and 3 get a record and only 1 is marked open. Company 4 has none, so a missing
    // record must count as closed too.
    for (int company : {1, 3}) store().setPartnerItemStaticData(std::make_shared<CouponPartnerItemStaticData>(), company);
    store().getPartnerItemStaticData(1)->opened = true;
    buildField();
    struct Case {
        int building;
        bool open;
    } cases[] = {{BuildPartner1, true}, {BuildPartner3, false}, {BuildPartner4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        field->clickBuild({}, c.building);
        expectOpened(MenuAme, c.open);
    }
}

// The limit includes 300 itself, in both directions. Each jump is judged against the last reading,
// not the start: measured from the start, the rows would add up to 299, 599, 299 and 300, and the
// fourth would ask while the third would not.
TEST_F(FarmTest, AClockThatJumpsThreeHundredSecondsEitherWayAsksForTheServerTime) {
    buildField();
    struct Case {
        int jump;
        size_t checks;
    } cases[] = {{299, 0}, {300, 1}, {-300, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        const size_t sent = sentCount();
        engine::DeviceClock::advance(c.jump);
        frames(60);
        size_t checks = 0;
        // Only this path is counted, so other requests sent in the same second do not matter.
        for (const std::string& path : pathsSince(sent)) checks += path == "Status/getServerVersion";
        EXPECT_EQ(checks, c.checks);
    }
}

TEST_F(FarmTest, ThePestRollShowsThePestTheServerReportsOnTheRolledCrop) {
    filePlots(15, LandPlanted);
    for (int id = 1; id <= 15; ++id) fileCrop(100 + id, id);
    buildField();
    // The pests are set after the field is built, so no crop starts with one on show. Every crop
    // gets one because the roll may pick any of them.
    for (int id = 1; id <= 15; ++id) store().getCropDynamicData(100 + id)->pestState = 1;

    // 3600 frames are one minute of game time at 60 a second. One roll falls in it, so exactly one
    // crop shows its pest, and the crops are counted because which one is not fixed.
    frames(60 * 60);
    int pests = 0;
    for (int tag = 1; tag <= 15; ++tag) pests += cropOn(tag)->getBug() != nullptr;
    EXPECT_EQ(pests, 1);
}

TEST_F(FarmTest, ACropListArrivingAfterTheFieldWasBuiltStillPutsItsCropsOnThePlots) {
    filePlots(15, LandPlanted);
    // The request goes out before the field exists and is answered after, so the field has to be
    // told of the new crops instead of reading them while it is built.
    link().onHttpCropDynamicRequest();
    buildField();
    EXPECT_EQ(cropOn(5), nullptr);

    replyLast(success(R"([{"p_id":"50","l_id":"5","s_id":"4","stage":2,"surplusTime":"10",
                           "plantEpoch":"1699998000","matureEpoch":"1700001000"}])"));
    ASSERT_NE(cropOn(5), nullptr);
    EXPECT_EQ(cropOn(5)->getCropId(), 50);
    // The crop needs 3000 seconds, so its sapling stage ends at 1699998000 + 2000 = 1700000000.
    // The growing picture holds from then until 1700001000.
    EXPECT_EQ(cropOn(5)->getPicturePath(), "picture/crop/grow_4.png");
}

TEST_F(FarmTest, ANewPlayersFieldOpensTheGameTutorialOverIt) {
    for (bool newPlayer : {false, true}) {
        SCOPED_TRACE(newPlayer);
        runningScene()->removeAllChildren();
        // The flag is set before buildField because the tutorial is opened as the field is built.
        store().getUserDynamicData()->isNewPlayer = newPlayer;
        buildField();
        std::vector<Tutorial*> tutorials = onScene<Tutorial>();
        ASSERT_EQ(tutorials.size(), newPlayer ? 1u : 0u);
        if (newPlayer) {
            EXPECT_EQ(tutorials[0]->getCompanyId(), Tutorial::kGameTutorial);
        }
    }
}
