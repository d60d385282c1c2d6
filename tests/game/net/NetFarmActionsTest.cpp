// The farm's actions: planting, pest treatment and harvest, with the session fields after the fields
// they name, what each reply changes in the store and on the farm field, and what a refusal leaves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "game/data/CropDynamicData.h"
#include "game/data/Global.h"
#include "game/data/LandDynamicData.h"

namespace {

using Strings = std::vector<std::string>;

// Each test gets a fresh fake field that records its calls as text, such as "harvestCrop(21)", so
// what a reply does to the farm can be compared beside what it does to the store.
class NetFarmActionsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Global::getInstance()->gameLayer = &field;
        filePlayer();
    }
    // The global pointer is dropped while the field is still alive: the fixture's members are
    // destroyed only after TearDown, and the singleton outlives them.
    void TearDown() override {
        Global::getInstance()->gameLayer = nullptr;
        NetTest::TearDown();
    }

    std::shared_ptr<LandDynamicData> filePlot(int id, int state) {
        auto plot = std::make_shared<LandDynamicData>();
        plot->id = id, plot->state = state;
        store().setLandDynamicData(plot);
        return plot;
    }
    // Files a crop that the reply under test can find by its id. The plot it names is not filed
    // along with it.
    std::shared_ptr<CropDynamicData> fileCrop(int id, int landId, int seedId) {
        auto crop = std::make_shared<CropDynamicData>();
        crop->id = id, crop->landId = landId, crop->seedId = seedId;
        store().setCropDynamicData(crop);
        // Calls recorded up to here, those of the filing included, are dropped, so a test sees
        // only what its reply causes.
        field.calls.clear();
        return crop;
    }
    // The seed id goes into itemId, the static id by which the planting tests look the stock up
    // again.
    void holdSeeds(int seedId, int quantity) {
        auto seeds = std::make_shared<WareHouseSeedDynamicData>();
        seeds->itemId = seedId, seeds->quantity = quantity;
        store().setWareHouseSeedDynamicData(seeds);
    }

    // Ids and times come as text while "stage" and "fid" are plain numbers, and a planting must
    // accept both. The crop ripens at 1700000030, 30 after "plantEpoch", which agrees with a
    // "surplusTime" of 30.
    static constexpr const char* kPlanted =
        R"({"p_id":"21","stage":1,"surplusTime":"30","s_id":"2","l_id":"3","fid":1,"plantEpoch":"1700000000",)"
        R"("matureEpoch":"1700000030"})";
    // A complete harvest reply. The one without "cellPrice" further down counts as incomplete, so
    // that field is required.
    static constexpr const char* kHarvested =
        R"({"w_id":"5","w_itemsID":"2","w_itemsNumber":"6","lid":"3","sid":21,"cellPrice":"12"})";

    FakeFarmField field;
};

}  // namespace

// Bodies are compared as text, so the order of the fields counts. The arguments 3, 2, 1 become
// landID, seedID and fid in that order, and the pest treatment is the one request of the three
// that carries no "pky".
TEST_F(NetFarmActionsTest, EachActionNamesItsPlotOrCropThenTheSessionFields) {
    // The lambdas hold this crop by reference, so it has to live until expectRequests has run
    // them. Only its id is set, because only the id goes into the bodies.
    CropDynamicData crop;
    crop.id = 21;
    expectRequests({
        {"plant", [](LinkSever& l) { l.onHttpAddCropRequest(3, 2, 1); }, "Plant/plants",
         "landID=3&seedID=2&fid=1&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"pest", [&](LinkSever& l) { l.onHttpModifyCropBugRequest(crop, 5); }, "Plant/Pyrethrum",
         "pid=21&tid=5&user_id=7&sess_key=s3ss10n"},
        {"harvest", [&](LinkSever& l) { l.onHttpHarvestCropRequest(crop); }, "Plant/harvestCrops",
         "pid=21&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
    });
}

TEST_F(NetFarmActionsTest, PlantingAndHarvestCoverTheScreenUntilTheirReplyAndPestTreatmentDoesNot) {
    CropDynamicData crop;
    crop.id = 21;
    link().onHttpAddCropRequest(3, 2, 1);
    EXPECT_TRUE(waitOverlayShown());
    replyLast(refusal(1, "種子不足"));
    EXPECT_FALSE(waitOverlayShown());

    link().onHttpHarvestCropRequest(crop);
    EXPECT_TRUE(waitOverlayShown());
    // Counted back from the newest request, because the refusal above may have sent a refresh of
    // the player in between.
    failTransfer(sentCount() - 1);
    EXPECT_FALSE(waitOverlayShown());

    link().onHttpModifyCropBugRequest(crop, 4);
    EXPECT_FALSE(waitOverlayShown());
}

// The seed count is worked out from the stock held: 3 becomes 2, while 1 removes the whole record
// instead of leaving it at zero. A stock already at 0 is removed too and never goes negative.
TEST_F(NetFarmActionsTest, APlantingFilesTheCropPlantsThePlotAndTakesOneSeed) {
    struct Case {
        int seedsHeld;
        int seedsLeft;  // -1: the stock is gone from the warehouse
    } cases[] = {{3, 2}, {1, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seedsHeld);
        // Clearing the store takes the player with it, so the player is filed again before
        // anything is sent.
        GameDataManage::clearData();
        filePlayer();
        field.calls.clear();
        filePlot(3, LandCanPlant);
        holdSeeds(2, c.seedsHeld);
        const size_t before = sentCount();

        link().onHttpAddCropRequest(3, 2, 1);
        replyLast(success(kPlanted, 1700000005));

        auto crop = store().getCropDynamicData(21);
        ASSERT_NE(crop, nullptr);
        EXPECT_EQ(crop->fertiliserId, 1);
        EXPECT_EQ(crop->matureEpoch, 1700000030);
        // This time comes from the reply's envelope, the second argument of success(), and not
        // from the crop's own data.
        EXPECT_EQ(crop->serverTime, 1700000005);
        EXPECT_EQ(store().getLandDynamicData(3)->state, LandPlanted);
        // The comparison is ordered: plot 3 changes its state before crop 21 is sown on it.
        EXPECT_EQ(field.calls, (Strings{"changeLandState(3,5)", "saw(3,21)"}));
        auto seeds = store().getWareHouseSeedDynamicDataByStaticId(2);
        EXPECT_EQ(seeds ? seeds->quantity : -1, c.seedsLeft);
        // Index `before` is the planting itself, so counting from one past it leaves just the
        // requests that the reply set off.
        EXPECT_EQ(pathsSince(before + 1), (Strings{"Crops/getwarehouseList_s", "User/view_s"}))
            << "the fertiliser used and the player are reloaded";
    }
}

// The second answer has code 0 but lacks the plot, the seed and the times. It must be turned down
// as a whole, before the seed is taken or the plot changed.
TEST_F(NetFarmActionsTest, ARefusedOrIncompletePlantingLeavesThePlotPlantableAndTheSeedHeld) {
    for (const std::string& answer : {refusal(1, "種子不足"), success(R"({"p_id":"21","stage":1})")}) {
        SCOPED_TRACE(answer);
        filePlot(3, LandCanPlant);
        holdSeeds(2, 1);
        link().onHttpAddCropRequest(3, 2, 1);
        replyLast(answer);
        EXPECT_EQ(store().getLandDynamicData(3)->state, LandCanPlant);
        EXPECT_EQ(store().getWareHouseSeedDynamicDataByStaticId(2)->quantity, 1);
        EXPECT_EQ(store().getCropDynamicData(21), nullptr);
    }
    // Alerts of both rounds add up here, so a single text shows that the incomplete success stays
    // silent.
    EXPECT_EQ(alertTexts(), Strings{"種子不足"});
}

TEST_F(NetFarmActionsTest, APestReplyGivesTheHeldCropItsStageAndPestState) {
    struct Case {
        const char* data;
        int stage, stageCounter, pestState;
    } cases[] = {
        {R"({"p_id":"21","stage":4,"surplusTime":"0","isPest_state":"0"})", 4, 0, 0},
        {R"({"p_id":"21","stage":2,"surplusTime":"40","isPest_state":"1"})", 2, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        GameDataManage::clearData();
        filePlayer();
        // The checks read this same pointer, so the reply has to update the held crop in place. A
        // new object filed under the same id would leave this one unchanged and fail the test.
        auto crop = fileCrop(21, 3, 2);
        // Neither reply carries a 3, so the old value cannot pass for the new one, not even where
        // the reply says 0.
        crop->pestState = 3;
        link().onHttpModifyCropBugRequest(*crop, 5);
        replyLast(success(c.data));
        EXPECT_EQ(crop->stage, c.stage);
        EXPECT_EQ(crop->stageCounter, c.stageCounter);
        EXPECT_EQ(crop->pestState, c.pestState);
        EXPECT_EQ(field.calls, Strings{"changeCropState(21," + std::to_string(c.stage) + ")"});
    }
}

TEST_F(NetFarmActionsTest, AHarvestErasesTheCropSetsTheNewTotalAndBringsTheNewCoinsAndExperience) {
    auto crop = fileCrop(21, 3, 2);
    link().onHttpHarvestCropRequest(*crop);
    // Taken after the harvest was sent, so the paths from here on are those the reply set off. The
    // player is fetched because the reply itself holds no coin balance or experience.
    const size_t sent = sentCount();
    replyLast(success(kHarvested));

    EXPECT_EQ(store().getCropDynamicData(21), nullptr);
    EXPECT_EQ(field.calls, Strings{"harvestCrop(21)"});
    EXPECT_EQ(store().getWareHouseOutComeDynamicData(2)->quantity, 6);
    EXPECT_EQ(pathsSince(sent), Strings{"User/view_s"});
}

// Reloading the player depends on the code alone, harvesting on the data as well. Without "data",
// or with "cellPrice" missing, the crop stays and the field hears nothing, yet the player is still
// fetched.
TEST_F(NetFarmActionsTest, EveryHarvestReplyOfCodeZeroBringsThePlayerAndOnlyACompleteOneHarvests) {
    for (const std::string& answer :
         {successWithoutData(), success(R"({"w_id":"5","w_itemsID":"2","w_itemsNumber":"6","lid":"3","sid":21})")}) {
        SCOPED_TRACE(answer);
        GameDataManage::clearData();
        filePlayer();
        auto crop = fileCrop(21, 3, 2);
        link().onHttpHarvestCropRequest(*crop);
        const size_t sent = sentCount();
        replyLast(answer);
        EXPECT_NE(store().getCropDynamicData(21), nullptr);
        EXPECT_TRUE(field.calls.empty());
        EXPECT_EQ(pathsSince(sent), Strings{"User/view_s"});
    }
}

TEST_F(NetFarmActionsTest, ARefusedHarvestLeavesTheCropAndAsksForThePlayerOnce) {
    auto crop = fileCrop(21, 3, 2);
    link().onHttpHarvestCropRequest(*crop);
    const size_t sent = sentCount();
    replyLast(refusal(1, "作物還沒成熟"));
    EXPECT_NE(store().getCropDynamicData(21), nullptr);
    EXPECT_TRUE(field.calls.empty());
    EXPECT_EQ(alertTexts(), Strings{"作物還沒成熟"});
    // Exactly one entry: the refresh that follows a refusal must not be joined by a second one
    // from the harvest's own handling.
    EXPECT_EQ(pathsSince(sent), Strings{"User/view_s"});
}
