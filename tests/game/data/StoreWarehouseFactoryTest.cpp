// Stock and production in the store: reloading a stock kind, erasing an used-up seed, taking a recipe's
// ingredients when a production starts, production countdowns and research levels.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ItemKind.h"
#include "fixtures/StoreTestDoubles.h"

using Calls = std::vector<std::string>;

namespace {

// Checks the rules that move stock and productions: which map a reload empties and which requests
// follow, when a seed record is erased, what a started production takes from each stock, and how
// countdowns and research levels change. This helper builds the minimal record that the stock
// tests file. Those tests keep their own shared pointers, so they can read quantities directly
// from the records after the store has changed them. Recorded requests and notifications outlast
// clearData, so loops that check them clear them separately.
template <class T>
std::shared_ptr<T> stock(int itemId, int quantity) {
    auto record = std::make_shared<T>();
    record->itemId = itemId;
    record->quantity = quantity;
    return record;
}

}  // namespace

TEST_F(StoreTest, UpdatingAStockKindEmptiesItAndRequestsItAndThePlayer) {
    struct Case {
        int kind;
        // The stock request comes first and the player request second; kinds 3 and 8 match no
        // stock here and still ask for the player.
        Calls requests;
        // Counts after the call. One record is filed in each of the four maps, so 0 marks the map
        // that was emptied and 1 those that must stay untouched.
        int seeds, outComes, factoryOutComes, consumes;
    } cases[] = {
        {1, {"onHttpWareHouseSeedRequest", "onHttpUserInfoRequest"}, 0, 1, 1, 1},
        {2, {"onHttpWareHouseOutComeRequest", "onHttpUserInfoRequest"}, 1, 0, 1, 1},
        {4, {"onHttpWareHouseFactoryOutComeRequest", "onHttpUserInfoRequest"}, 1, 1, 0, 1},
        {5, {"onHttpWareHouseConsumeRequest", "onHttpUserInfoRequest"}, 1, 1, 1, 0},
        {3, {"onHttpUserInfoRequest"}, 1, 1, 1, 1},
        {8, {"onHttpUserInfoRequest"}, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        // Without this, the requests of earlier rows would still be in the list being compared.
        requests.calls.clear();
        store().setWareHouseSeedDynamicData(stock<WareHouseSeedDynamicData>(1, 1));
        store().setWareHouseOutComeDynamicData(stock<WareHouseOutComeDynamicData>(1, 1));
        store().setWareHouseFactoryOutComeDynamicData(stock<WareHouseFactoryOutComeDynamicData>(1, 1));
        store().setWareHouseConsumeDynamicData(stock<WareHouseConsumeDynamicData>(1, 1));

        store().updateWareHouseDynamicData(c.kind);

        EXPECT_EQ(requests.calls, c.requests) << "kind " << c.kind;
        EXPECT_EQ(store().getSeedItemsCount(), c.seeds) << "kind " << c.kind;
        EXPECT_EQ(store().getWarehouseOutComeItemsCount(), c.outComes) << "kind " << c.kind;
        EXPECT_EQ(store().getWarehouseFactoryOutComeItemsCount(), c.factoryOutComes) << "kind " << c.kind;
        EXPECT_EQ(store().getConsmeItemsCount(), c.consumes) << "kind " << c.kind;
    }
}

// The rule is equality with zero, not "zero or less": a quantity of -1 keeps its record, just as 2
// does. Asking for item 5, which isn't held, changes nothing.
TEST_F(StoreTest, ASeedStockIsErasedOnlyOnceItsQuantityIsZero) {
    struct Case {
        int quantity;
        int askedItem;
        bool kept;
    } cases[] = {{0, 4, false}, {2, 4, true}, {-1, 4, true}, {0, 5, true}};
    for (const auto& c : cases) {
        GameDataManage::clearData();
        store().setWareHouseSeedDynamicData(stock<WareHouseSeedDynamicData>(4, c.quantity));
        // Also at zero but not asked for, so it shows that the call looks at the given item alone
        // and does not sweep out all used-up seeds.
        store().setWareHouseSeedDynamicData(stock<WareHouseSeedDynamicData>(6, 0));
        store().deleteWareHouseSeedDynamicData(c.askedItem);
        EXPECT_EQ(store().getWareHouseSeedDynamicData(4) != nullptr, c.kept) << "quantity " << c.quantity;
        EXPECT_NE(store().getWareHouseSeedDynamicData(6), nullptr) << "other seeds stay";
    }
}

TEST_F(StoreTest, StartingAProductionTakesEachIngredientFromTheStockOfItsKind) {
    auto fileRecipe = [this](int id) {
        auto recipe = std::make_shared<FactoryProductionOutComeStaticData>();
        recipe->id = id;
        // One ingredient for each of the four stock kinds. Item id 1 appears both as a seed and as
        // a consumable, so the store has to choose the map by itemType, not by id.
        for (auto [itemType, itemId, quantity] : {std::tuple{kItemSeed, 1, 2}, std::tuple{kItemOutCome, 2, 3},
                                                  std::tuple{kItemFactoryOutCome, 3, 1}, std::tuple{kItemConsume, 1, 4}}) {
            auto criterion = std::make_shared<FactoryItemExchangeCriterion>();
            criterion->itemType = itemType, criterion->itemId = itemId, criterion->quantity = quantity;
            recipe->addCriterion(criterion);
        }
        store().setFactoryStaticData(recipe);
    };
    struct Case {
        const char* row;
        int recipeId;
        bool harvestStockHeld;
        // With the recipe filed: seeds 10 - 2 = 8, harvest 10 - 3 = 7, products 1 - 1 = 0,
        // consumes 10 - 4 = 6. A missing harvest stock is skipped and the rest are still taken; an
        // unknown recipe takes nothing.
        int seedsAfter, harvestAfter, productsAfter, consumesAfter;
    } cases[] = {
        {"every stock held", 40, true, 8, 7, 0, 6},
        {"a harvest stock missing", 40, false, 8, 10, 0, 6},
        {"no such recipe", 41, true, 10, 10, 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        GameDataManage::clearData();
        posted.names.clear();
        // Filed again for every row because clearData has just dropped the recipe. The row asking
        // for recipe 41 therefore finds 40 alone.
        fileRecipe(40);
        auto seeds = stock<WareHouseSeedDynamicData>(1, 10);
        auto harvest = stock<WareHouseOutComeDynamicData>(2, 10);
        auto products = stock<WareHouseFactoryOutComeDynamicData>(3, 1);
        auto consumes = stock<WareHouseConsumeDynamicData>(1, 10);
        // A harvest record with the id of the seed and consumable ingredients; taking from the
        // wrong map would lower its 10.
        auto sameIdOtherKind = stock<WareHouseOutComeDynamicData>(1, 10);
        store().setWareHouseSeedDynamicData(seeds);
        // When it is not filed, the local record still exists and must stay at 10.
        if (c.harvestStockHeld) store().setWareHouseOutComeDynamicData(harvest);
        store().setWareHouseOutComeDynamicData(sameIdOtherKind);
        store().setWareHouseFactoryOutComeDynamicData(products);
        store().setWareHouseConsumeDynamicData(consumes);

        auto production = std::make_shared<FactoryOutComeDynamicData>();
        production->id = 100;
        production->factoryProductId = c.recipeId;
        store().addFactoryOutCome(production);

        // Holds for all three rows: the production is filed and the start is announced even if an
        // ingredient or the recipe is missing.
        EXPECT_EQ(store().getFactoryDynamicData(100), production);
        EXPECT_EQ(seeds->quantity, c.seedsAfter);
        EXPECT_EQ(harvest->quantity, c.harvestAfter);
        EXPECT_EQ(products->quantity, c.productsAfter);
        EXPECT_EQ(consumes->quantity, c.consumesAfter);
        EXPECT_EQ(sameIdOtherKind->quantity, 10) << "an ingredient comes only from the stock of its own kind";
        EXPECT_EQ(posted.names, std::vector<std::string>{"StartFactoryOutComeSucessNotify"});
    }
}

TEST_F(StoreTest, AnIngredientOfAnUnknownKindIsSkipped) {
    auto recipe = std::make_shared<FactoryProductionOutComeStaticData>();
    recipe->id = 40;
    auto coins = std::make_shared<FactoryItemExchangeCriterion>();
    // The item id matches the seed stock filed below, so treating the coin type as a seed would
    // take 300 from 10 and fail the check.
    coins->itemType = kPriceCoin, coins->itemId = 1, coins->quantity = 300;
    recipe->addCriterion(coins);
    store().setFactoryStaticData(recipe);
    auto seeds = stock<WareHouseSeedDynamicData>(1, 10);
    store().setWareHouseSeedDynamicData(seeds);

    auto production = std::make_shared<FactoryOutComeDynamicData>();
    production->id = 1, production->factoryProductId = 40;
    store().addFactoryOutCome(production);
    EXPECT_EQ(seeds->quantity, 10);
}

TEST_F(StoreTest, TheProductionCountdownFinishesAProductionAtZero) {
    struct Case {
        int nature;
        // In state 2 a step lowers the time by one, 5 to 4, and on reaching zero or less it sets
        // state 3 and time 0, so 1 and -3 both end at 0. In state 3 the time still drops, 0 to -1,
        // without being held at zero. Nature 1 leaves both fields alone.
        int state, timeRemaining;
        int stateAfter, timeAfter;
    } cases[] = {
        {FactoryOutComeCountDown, 2, 5, 2, 4},
        {FactoryOutComeCountDown, 2, 1, 3, 0},
        {FactoryOutComeCountDown, 2, -3, 3, 0},
        {FactoryOutComeCountDown, 3, 0, 3, -1},
        {1, 2, 5, 2, 5},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        posted.names.clear();
        auto production = std::make_shared<FactoryOutComeDynamicData>();
        production->id = 21, production->state = c.state, production->timeRemaining = c.timeRemaining;
        store().setFactoryDynamicData(production);

        store().modifyFactoryDynamicData(21, static_cast<FactoryOutComeDynamicNatureEnum>(c.nature));

        EXPECT_EQ(production->state, c.stateAfter) << "nature " << c.nature << " from " << c.timeRemaining;
        EXPECT_EQ(production->timeRemaining, c.timeAfter) << "nature " << c.nature << " from " << c.timeRemaining;
        // Posted for every row, including the one with nature 1 where neither field changes, so
        // listeners can't take the name as proof of a change.
        EXPECT_EQ(posted.names, std::vector<std::string>{"ChangeFactoryOutComeSucessNotify"});
    }
}

// This overload copies state and timeRemaining but not finishTime, which stays 1030 rather than
// 99. It changes held productions and does not file new ones.
TEST_F(StoreTest, AFreshProductionRecordChangesTheHeldOneAndOthersAreLeftAlone) {
    auto production = std::make_shared<FactoryOutComeDynamicData>();
    production->id = 21, production->state = 2, production->timeRemaining = 30, production->finishTime = 1030;
    store().setFactoryDynamicData(production);

    auto fresh = std::make_shared<FactoryOutComeDynamicData>();
    fresh->id = 21, fresh->state = 3, fresh->timeRemaining = 0, fresh->finishTime = 99;
    store().modifyFactoryDynamicData(fresh);
    EXPECT_EQ(production->state, 3);
    EXPECT_EQ(production->timeRemaining, 0);
    EXPECT_EQ(production->finishTime, 1030);
    EXPECT_EQ(posted.names, std::vector<std::string>{"ChangeFactoryOutComeSucessNotify"});

    posted.names.clear();
    // Reuses the record under an id that isn't held, so both overloads are tried on a missing
    // production.
    fresh->id = 22;
    store().modifyFactoryDynamicData(fresh);
    store().modifyFactoryDynamicData(22, FactoryOutComeCountDown);
    EXPECT_TRUE(posted.names.empty()) << "nothing changes for a production not held";
}

TEST_F(StoreTest, ClaimingAndReloadingRemoveProductions) {
    for (int id : {21, 22}) {
        auto production = std::make_shared<FactoryOutComeDynamicData>();
        production->id = id;
        store().setFactoryDynamicData(production);
    }
    store().deleteFactoryDynamicData(21);
    // Deleting an id that isn't held must leave the others in place: 22 remains, hence the count
    // of 1.
    store().deleteFactoryDynamicData(99);
    EXPECT_EQ(store().getFactoryDynamicData(21), nullptr);
    EXPECT_EQ(store().getFactoryOutComeItemsCount(), 1);

    // Empties the map at once, before any reply could refill it, and sends a single request.
    store().updateFactoryDynaicData();
    EXPECT_EQ(store().getFactoryOutComeItemsCount(), 0);
    EXPECT_EQ(requests.calls, Calls{"onHttpFactoryDynamicRequest"});
}

TEST_F(StoreTest, AResearchLevelChangesOnlyForAHeldEntry) {
    store().setResearchData(ResearchDynamicData::forEntry(2));
    store().modifyResearchData(2, 3);
    // Entry 5 was never filed, so this must neither create it nor post a second name; the one name
    // expected below comes from entry 2.
    store().modifyResearchData(5, 1);
    EXPECT_EQ(store().getResearchData(2)->level, 3);
    EXPECT_EQ(store().getResearchData(5), nullptr);
    EXPECT_EQ(posted.names, std::vector<std::string>{"UpResearchSucessNotify"});
}

// Emptying matters because setTaskDynamicData merges into held records: a task left over would
// keep its old target and claimed flag when the next reply is filed.
TEST_F(StoreTest, TaskProgressIsEmptiedBeforeEachReply) {
    auto progress = std::make_shared<TaskDynamicData>();
    progress->id = 3;
    store().setTaskDynamicData(progress);
    store().clearTaskDynamicData();
    EXPECT_EQ(store().getTaskDynamicCount(), 0);
}
