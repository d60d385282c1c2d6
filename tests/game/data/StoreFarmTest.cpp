// Plots and crops in the store: each nature of a plot change, the reclaim request and result,
// planting, harvesting and pest results, and what the farm field and the server link are asked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StoreTestDoubles.h"

using Calls = std::vector<std::string>;

// Each row files plot 1, applies one change and compares the data and the recorded calls in order.
// For a state change the value is the target state. For rest and plantings it is an amount to
// subtract: a rest of 1 minus 1 reaches 0, so the plot becomes plantable and its rest returns to
// 10. An overshoot of 2 minus 5 passes -3 to the farm field before that reset. Asking for a
// reclaim sends a request and leaves the state alone, because the result arrives later.
TEST_F(StoreTest, EachNatureOfAPlotChangeMovesItsStateMachine) {
    struct Case {
        const char* row;
        int state, plantNumber, coolDown;
        int nature, value;
        int stateAfter, plantNumberAfter, coolDownAfter;
        Calls farmField;
        Calls serverLink;
    } cases[] = {
        {"last rest second", LandCoolDown, 3, 1, LandNatureCoolDown, 1, LandCanPlant, 3, 10,
         {"changeLandNature(1,2,0)", "changeLandState(1,4)"}, {}},
        {"rest goes on", LandCoolDown, 3, 5, LandNatureCoolDown, 1, LandCoolDown, 3, 4, {"changeLandNature(1,2,4)"}, {}},
        {"rest overshoots", LandCoolDown, 3, 2, LandNatureCoolDown, 5, LandCanPlant, 3, 10,
         {"changeLandNature(1,2,-3)", "changeLandState(1,4)"}, {}},
        {"reclaim asked", LandNeedReclaim, 0, 10, LandNatureState, LandCanPlant, LandNeedReclaim, 0, 10, {},
         {"onHttpModifyLandRequest(1)"}},
        {"harvest rest", LandPlanted, 2, 10, LandNatureState, LandCoolDown, LandCoolDown, 2, 10, {"changeLandState(1,2)"}, {}},
        {"planted", LandCanPlant, 3, 10, LandNatureState, LandPlanted, LandPlanted, 3, 10, {"changeLandState(1,5)"}, {}},
        {"last planting used", LandCoolDown, 1, 10, LandNaturePlantNumber, 1, LandNeedReclaim, 0, 10,
         {"changeLandNature(1,1,0)", "changeLandState(1,3)"}, {}},
        {"plantings left", LandCoolDown, 3, 10, LandNaturePlantNumber, 1, LandCoolDown, 2, 10, {"changeLandNature(1,1,2)"}, {}},
        {"none left already", LandCoolDown, 0, 10, LandNaturePlantNumber, 0, LandNeedReclaim, 0, 10,
         {"changeLandNature(1,1,0)", "changeLandState(1,3)"}, {}},
        {"unknown nature", LandCoolDown, 3, 10, 9, 1, LandCoolDown, 3, 10, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The rows share one fixture, so the store and both call lists are emptied first.
        // Otherwise a row would also see the calls of the row before it.
        GameDataManage::clearData();
        field.calls.clear();
        requests.calls.clear();
        auto plot = filePlot(1, c.state, c.plantNumber);
        plot->coolDown = c.coolDown;

        store().modifyLandDynamicData(1, static_cast<LandDynamicNatureEnum>(c.nature), c.value);

        EXPECT_EQ(plot->state, c.stateAfter);
        EXPECT_EQ(plot->plantNumber, c.plantNumberAfter);
        EXPECT_EQ(plot->coolDown, c.coolDownAfter);
        EXPECT_EQ(field.calls, c.farmField);
        EXPECT_EQ(requests.calls, c.serverLink);
    }
}

TEST_F(StoreTest, APlotChangeForAnIdNotHeldOrWithoutAFarmFieldStillBehaves) {
    // No plot was filed under 4, so the change has to end before it reaches the farm field.
    store().modifyLandDynamicData(4, LandNatureState, LandCoolDown);
    EXPECT_TRUE(field.calls.empty());

    auto plot = filePlot(2, LandCoolDown);
    plot->coolDown = 1;
    // The farm field exists only while its screen does. Finishing the rest has to work without
    // one, so the store must check for it before each call.
    Global::getInstance()->gameLayer = nullptr;
    store().modifyLandDynamicData(2, LandNatureCoolDown, 1);
    EXPECT_EQ(plot->state, LandCanPlant) << "the data changes without a farm field on screen";
    EXPECT_TRUE(field.calls.empty());

    // Changing the id does not file the plot again. A lookup with 2 still finds it, although its
    // id now reads 12.
    store().modifyLandDynamicData(2, LandNatureId, 12);
    EXPECT_EQ(plot->id, 12);
    EXPECT_EQ(store().getLandDynamicData(2), plot) << "the plot stays under its key";
}

TEST_F(StoreTest, AReclaimRequestNeedsAServerLinkToReachAndChangesNothingWithoutOne) {
    filePlot(1, LandNeedReclaim, 0);
    // With no server link the request cannot be sent. The plot must stay in need of reclaiming,
    // since making it plantable here would hand it out without the server's answer.
    GameDataManage::setRequestPort(nullptr);
    store().modifyLandDynamicData(1, LandNatureState, LandCanPlant);
    EXPECT_EQ(store().getLandDynamicData(1)->state, LandNeedReclaim);
    EXPECT_TRUE(requests.calls.empty());
}

// Plantable is the answer that means the reclaim went through, so only that row pays: 1000 coins
// minus the price of 500 leaves 500, and the coin change is posted once.
TEST_F(StoreTest, AReclaimResultOfPlantableTakesTheReclaimPriceFromTheCoins) {
    struct Case {
        int state;
        int plantNumber;
        int coinsAfter;
        std::vector<std::string> posts;
    } cases[] = {
        {LandCanPlant, 3, 500, {"CoinChangeNotify"}},
        {LandNeedReclaim, 0, 1000, {}},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        field.calls.clear();
        posted.names.clear();
        auto player = filePlayer(1000);
        auto plot = filePlot(6, LandNeedReclaim, 0, 500);

        auto fresh = std::make_shared<LandDynamicData>();
        // The result carries a price of 1 while the held plot says 500. Charging the wrong one
        // would leave 999 coins, and copying it would change the held price checked below.
        fresh->id = 6, fresh->state = c.state, fresh->plantNumber = c.plantNumber, fresh->reclaimPrice = 1;
        store().modifyLandDynamicData(fresh);

        EXPECT_EQ(plot->state, c.state);
        EXPECT_EQ(plot->plantNumber, c.plantNumber);
        EXPECT_EQ(plot->reclaimPrice, 500);
        EXPECT_EQ(player->coin, c.coinsAfter) << "state " << c.state;
        EXPECT_EQ(posted.names, c.posts) << "state " << c.state;
        // The farm field is told the state in both rows, whether or not coins were taken.
        EXPECT_EQ(field.calls, Calls{"changeLandState(6," + std::to_string(c.state) + ")"});
    }
}

TEST_F(StoreTest, AReclaimResultForAPlotNotHeldChangesNothing) {
    auto player = filePlayer(1000);
    auto fresh = std::make_shared<LandDynamicData>();
    // The state is plantable, which would cost coins for a held plot. For an unknown plot there is
    // no price to take, so the balance must stay as it is.
    fresh->id = 6, fresh->state = LandCanPlant;
    store().modifyLandDynamicData(fresh);
    EXPECT_EQ(player->coin, 1000);
    EXPECT_TRUE(field.calls.empty());
}

TEST_F(StoreTest, PlantingFilesTheCropMarksThePlotShowsItAndReloadsTheConsumables) {
    filePlot(3, LandCanPlant);
    // One consumable is filed beforehand, so the count of 0 at the end shows that planting cleared
    // the list and not that it was empty from the start.
    auto fertiliser = std::make_shared<WareHouseConsumeDynamicData>();
    fertiliser->itemId = 1;
    store().setWareHouseConsumeDynamicData(fertiliser);

    auto crop = std::make_shared<CropDynamicData>();
    crop->id = 9, crop->landId = 3, crop->seedId = 2;
    store().sawCrop(crop);

    EXPECT_EQ(store().getCropDynamicData(9), crop);
    EXPECT_EQ(store().getLandDynamicData(3)->state, LandPlanted);
    // The plot is marked as planted before the crop is shown on it. The plot number 3 comes from
    // the crop's landId, so that field must be set before sawCrop is called.
    EXPECT_EQ(field.calls, (Calls{"changeLandState(3,5)", "saw(3,9)"}));
    EXPECT_EQ(requests.calls, (Calls{"onHttpWareHouseConsumeRequest", "onHttpUserInfoRequest"}));
    EXPECT_EQ(store().getConsmeItemsCount(), 0) << "the consumables wait for their reloaded list";
}

TEST_F(StoreTest, AHarvestErasesTheCropPlaysItAndSetsTheNewTotalHeld) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = 9, crop->landId = 3, crop->seedId = 2;
    store().setCropDynamicData(crop);
    // Filing the crop already showed it on the farm field. That call is dropped so the harvest can
    // be compared alone.
    field.calls.clear();
    auto held = std::make_shared<WareHouseOutComeDynamicData>();
    held->itemId = 2, held->quantity = 4;
    store().setWareHouseOutComeDynamicData(held);

    auto product = std::make_shared<WareHouseOutComeDynamicData>();
    // The quantity of a harvest reply is the new total and not the amount gained. The held 4
    // becomes 6, where adding would give 10.
    product->itemId = 2, product->quantity = 6;
    store().harvestCrop(product, 9, 3);

    EXPECT_EQ(store().getCropDynamicData(9), nullptr);
    EXPECT_EQ(field.calls, Calls{"harvestCrop(9)"});
    // The held record is updated in place, so pointers to it stay valid and the product object is
    // not filed.
    EXPECT_EQ(store().getWareHouseOutComeDynamicData(2), held);
    EXPECT_EQ(held->quantity, 6);

    // Nothing is held for item 5, so this time the product object itself is filed as the stock
    // record.
    auto firstOfAKind = std::make_shared<WareHouseOutComeDynamicData>();
    firstOfAKind->itemId = 5, firstOfAKind->quantity = 1;
    store().harvestCrop(firstOfAKind, 77, 4);
    EXPECT_EQ(store().getWareHouseOutComeDynamicData(5), firstOfAKind) << "a crop not held still yields its product";
}

TEST_F(StoreTest, ACropListArrivingAfterTheFarmFieldWasBuiltPutsItsNewCropsOnThePlots) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = 9, crop->landId = 3;
    store().setCropDynamicData(crop);
    // The same crop id arrives a second time, as happens when a list is loaded again. Showing it
    // once more would put a second crop on plot 3.
    auto again = std::make_shared<CropDynamicData>();
    again->id = 9, again->landId = 3, again->pestState = 2;
    store().setCropDynamicData(again);
    EXPECT_EQ(field.calls, Calls{"saw(3,9)"}) << "a crop already held is not shown twice";

    // Without a farm field the crop is stored and nothing is shown, which must not make the filing
    // fail.
    Global::getInstance()->gameLayer = nullptr;
    auto beforeTheField = std::make_shared<CropDynamicData>();
    beforeTheField->id = 10;
    store().setCropDynamicData(beforeTheField);
    EXPECT_EQ(store().getCropDynamicData(10), beforeTheField) << "filed for the field to come";
}

TEST_F(StoreTest, APestResultUpdatesTheHeldCropAndTellsTheFarmField) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = 9, crop->seedId = 2, crop->pestState = 1;
    store().setCropDynamicData(crop);
    field.calls.clear();

    auto fresh = std::make_shared<CropDynamicData>();
    // The seed differs from the held one on purpose. Stage, counter and pest state are taken over,
    // but the seed stays 2, since a pest reply does not carry it.
    fresh->id = 9, fresh->stage = CropMature, fresh->stageCounter = 0, fresh->pestState = 0, fresh->seedId = 5;
    store().modifyCropDynamicData(fresh);

    EXPECT_EQ(crop->stage, CropMature);
    EXPECT_EQ(crop->stageCounter, 0);
    EXPECT_EQ(crop->pestState, 0);
    EXPECT_EQ(crop->seedId, 2);
    EXPECT_EQ(field.calls, Calls{"changeCropState(9,4)"});

    // The same object is sent again under an id that is not held. The list still has the one call
    // from before, so the unknown crop caused none.
    fresh->id = 10;
    store().modifyCropDynamicData(fresh);
    EXPECT_EQ(field.calls.size(), 1u) << "a crop not held is not changed";
}
