// Filing records in the store: the keep-first, update and partner rules, the getter families, shared
// ownership of records and the store's life cycle.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StoreTestDoubles.h"

namespace {

// Checks the store's filing rules by handing it shared records and then asking whether the getters
// return the same pointer, not just equal contents. Two tests run tables of FilingCase rows,
// clearing the store before each row: one for setters that ignore a second record under a held
// key, one for setters that copy chosen fields into the held record. The later tests file records
// directly and cover plots, partner groups, map order, searches by field, shared ownership and the
// two ways of emptying the store. The store, the field and the request recorder are reached
// through the StoreTest fixture.
struct FilingCase {
    // Named in the trace of a failing row, because the assertions sit inside shared lambdas and
    // their own positions don't tell which setter failed.
    const char* setter;
    // Returns void because ASSERT_* leaves its function with a plain return. A fatal failure
    // therefore ends this one check, and the loop goes on to the next row.
    std::function<void(GameDataManage&)> check;
};

// Files a record under key 5 marked 1, another under 5 marked 2 and one under 3; the first stays,
// unchanged, and the second is not kept by the store.
template <class T, class Set, class Get, class Key, class Mark, class Marked>
FilingCase keepFirst(const char* setter, Set set, Get get, Key setKey, Mark mark, Marked marked) {
    // Captures by value: the returned FilingCase runs after keepFirst has returned, so references
    // to its parameters would dangle.
    return {setter, [=](GameDataManage& store) {
                // Capturing by reference is enough here, since make is used only while the
                // enclosing check is running.
                auto make = [&](int key, int marker) {
                    auto record = std::make_shared<T>();
                    setKey(*record, key);
                    mark(*record, marker);
                    return record;
                };
                // Markers differ between the two records under key 5, so a setter that kept the
                // first pointer but copied the second's fields into it would show 2 instead of 1.
                auto first = make(5, 1), second = make(5, 2), other = make(3, 3);
                (store.*set)(first);
                (store.*set)(second);
                (store.*set)(other);
                (store.*set)(nullptr);
                // Looked up after the null filing as well, so these checks also show that passing
                // null leaves the records under 5 and 3 as they were.
                auto held = get(store, 5);
                // Compares shared pointers, so it demands the very record filed first. It is fatal
                // because the next check dereferences held.
                ASSERT_EQ(held, first);
                EXPECT_EQ(marked(*held), 1);
                EXPECT_EQ(get(store, 3), other);
                // A count of 1 means the local variable second is the sole owner; a copy left in
                // any container would raise it to 2.
                EXPECT_EQ(second.use_count(), 1) << "the discarded record is not kept";
            }};
}

}  // namespace

// Each row supplies the setter, a keyed getter, how the key is written and one field to mark. The
// getters are wrapped in lambdas because they have overloads, such as the one returning a whole
// map, so a lambda with an int argument picks the keyed form.
TEST_F(StoreTest, KeepFirstSettersLeaveTheHeldRecordAndItsFieldsInPlace) {
    // Generic, so that one lambda serves the record types whose key is the field id. Stock, grade
    // and sign-in records are keyed by itemId, grade and day, so those rows bring their own.
    auto byId = [](auto& record, int key) { record.id = key; };
    const FilingCase cases[] = {
        keepFirst<SeedStaticData>("setSeedStaticData", &GameDataManage::setSeedStaticData,
                                  [](GameDataManage& s, int k) { return s.getSeedStaticData(k); }, byId,
                                  [](SeedStaticData& r, int m) { r.price = m; }, [](const SeedStaticData& r) { return r.price; }),
        keepFirst<ConsumeStaticData>("setConsumeStaticData", &GameDataManage::setConsumeStaticData,
                                     [](GameDataManage& s, int k) { return s.getConsumeStaticData(k); }, byId,
                                     [](ConsumeStaticData& r, int m) { r.price = m; },
                                     [](const ConsumeStaticData& r) { return r.price; }),
        keepFirst<OutComeStaticData>("setOutComeStaticData", &GameDataManage::setOutComeStaticData,
                                     [](GameDataManage& s, int k) { return s.getOutComeStaticData(k); }, byId,
                                     [](OutComeStaticData& r, int m) { r.unitPrice = m; },
                                     [](const OutComeStaticData& r) { return r.unitPrice; }),
        keepFirst<FactoryOutComeStaticData>("setFactoryOutComeStaticData", &GameDataManage::setFactoryOutComeStaticData,
                                            [](GameDataManage& s, int k) { return s.getFactoryOutComeStaticData(k); }, byId,
                                            [](FactoryOutComeStaticData& r, int m) { r.sellPrice = m; },
                                            [](const FactoryOutComeStaticData& r) { return r.sellPrice; }),
        keepFirst<FactoryProductionOutComeStaticData>(
            "setFactoryStaticData", &GameDataManage::setFactoryStaticData,
            [](GameDataManage& s, int k) { return s.getFactoryStaticData(k); }, byId,
            [](FactoryProductionOutComeStaticData& r, int m) { r.craftTime = m; },
            [](const FactoryProductionOutComeStaticData& r) { return r.craftTime; }),
        keepFirst<WareHouseFactoryOutComeDynamicData>(
            "setWareHouseFactoryOutComeDynamicData", &GameDataManage::setWareHouseFactoryOutComeDynamicData,
            [](GameDataManage& s, int k) { return s.getWareHouseFactoryOutComeDynamicData(k); },
            [](WareHouseFactoryOutComeDynamicData& r, int k) { r.itemId = k; },
            [](WareHouseFactoryOutComeDynamicData& r, int m) { r.quantity = m; },
            [](const WareHouseFactoryOutComeDynamicData& r) { return r.quantity; }),
        keepFirst<DrawingStaticData>("setDrawingItemStaticData", &GameDataManage::setDrawingItemStaticData,
                                     [](GameDataManage& s, int k) { return s.getDrawingItemStaticData(k); }, byId,
                                     [](DrawingStaticData& r, int m) { r.number = m; },
                                     [](const DrawingStaticData& r) { return r.number; }),
        keepFirst<MessageExchangeStaticData>("setMessageExchangeStaticData", &GameDataManage::setMessageExchangeStaticData,
                                             [](GameDataManage& s, int k) { return s.getMessageExchangeStaticData(k); }, byId,
                                             [](MessageExchangeStaticData& r, int m) { r.isRead = m; },
                                             [](const MessageExchangeStaticData& r) { return r.isRead; }),
        keepFirst<TaskStaticData>("setTaskData", &GameDataManage::setTaskData,
                                  [](GameDataManage& s, int k) { return s.getTaskByID(k); }, byId,
                                  [](TaskStaticData& r, int m) { r.prevTask = m; },
                                  [](const TaskStaticData& r) { return r.prevTask; }),
        keepFirst<ResearchStaticData>("setResearchListData", &GameDataManage::setResearchListData,
                                      [](GameDataManage& s, int k) { return s.getResearchListData(k); }, byId,
                                      [](ResearchStaticData& r, int m) { r.name = std::to_string(m); },
                                      [](const ResearchStaticData& r) { return std::stoi(r.name); }),
        keepFirst<UserGradeInfo>("setUserGradeInfo", &GameDataManage::setUserGradeInfo,
                                 [](GameDataManage& s, int k) { return s.getUserGradeInfoByGrade(k); },
                                 [](UserGradeInfo& r, int k) { r.grade = k; }, [](UserGradeInfo& r, int m) { r.requireExp = m; },
                                 [](const UserGradeInfo& r) { return r.requireExp; }),
        keepFirst<SignInRewardStaticData>("setSignInReward", &GameDataManage::setSignInReward,
                                          [](GameDataManage& s, int k) { return s.getSignInRewardByDay(k); },
                                          [](SignInRewardStaticData& r, int k) { r.day = k; },
                                          [](SignInRewardStaticData& r, int m) {
                                              // A sign-in record has its quantity in a nested item
                                              // rather than in a field of its own. The marker goes
                                              // into the first reward and is read back through
                                              // rewards.at(0), so marker 1 becomes a single reward
                                              // of quantity 1.
                                              auto item = std::make_shared<SignInRewardStaticDailyItemData>();
                                              item->quantity = m;
                                              r.addReward(item);
                                          },
                                          [](const SignInRewardStaticData& r) { return r.rewards.at(0)->quantity; }),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setter);
        // Must come before store() is called for the row, because clearData replaces the store
        // with a fresh one.
        GameDataManage::clearData();
        c.check(store());
    }
}

// In each row the held and the fresh record share a key but differ in both copied and uncopied
// fields. The held pointer must survive, the copied fields must take the fresh values and the
// others must keep the old ones. A field added to a setter's copy list needs its expectation
// changed here.
TEST_F(StoreTest, UpdateSettersCopyOnlyTheListedFieldsIntoTheHeldRecord) {
    const FilingCase cases[] = {
        {"setWareHouseSeedDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<WareHouseSeedDynamicData>();
             held->itemId = 4, held->warehouseId = 1, held->quantity = 2;
             auto fresh = std::make_shared<WareHouseSeedDynamicData>();
             // The warehouse id differs on purpose: quantity goes from 2 to 7 while warehouseId
             // stays 1, which separates copying one field from replacing the record.
             fresh->itemId = 4, fresh->warehouseId = 9, fresh->quantity = 7;
             s.setWareHouseSeedDynamicData(held);
             s.setWareHouseSeedDynamicData(fresh);
             ASSERT_EQ(s.getWareHouseSeedDynamicData(4), held);
             EXPECT_EQ(held->quantity, 7);
             EXPECT_EQ(held->warehouseId, 1);
         }},
        {"setWareHouseOutComeDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<WareHouseOutComeDynamicData>();
             held->itemId = 4, held->warehouseId = 1, held->quantity = 2;
             auto fresh = std::make_shared<WareHouseOutComeDynamicData>();
             // Quantity 0 is copied like any other number: 2 becomes 0, and the record stays in
             // the map with nothing in stock.
             fresh->itemId = 4, fresh->warehouseId = 9, fresh->quantity = 0;
             s.setWareHouseOutComeDynamicData(held);
             s.setWareHouseOutComeDynamicData(fresh);
             ASSERT_EQ(s.getWareHouseOutComeDynamicData(4), held);
             EXPECT_EQ(held->quantity, 0);
             EXPECT_EQ(held->warehouseId, 1);
         }},
        {"setWareHouseConsumeDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<WareHouseConsumeDynamicData>();
             held->itemId = 1, held->warehouseId = 1, held->quantity = 2;
             auto fresh = std::make_shared<WareHouseConsumeDynamicData>();
             fresh->itemId = 1, fresh->warehouseId = 9, fresh->quantity = 5;
             s.setWareHouseConsumeDynamicData(held);
             s.setWareHouseConsumeDynamicData(fresh);
             ASSERT_EQ(s.getWareHouseConsumeDynamicData(1), held);
             EXPECT_EQ(held->quantity, 5);
             EXPECT_EQ(held->warehouseId, 1);
         }},
        {"setFactoryDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<FactoryOutComeDynamicData>();
             held->id = 21, held->state = 2, held->timeRemaining = 30, held->finishTime = 1030;
             auto fresh = std::make_shared<FactoryOutComeDynamicData>();
             // Filing again copies state alone, 2 to 3, and leaves timeRemaining at 30 and
             // finishTime at 1030. modifyFactoryDynamicData with a record differs: it takes over
             // timeRemaining as well.
             fresh->id = 21, fresh->state = 3, fresh->timeRemaining = 0, fresh->finishTime = 2000;
             s.setFactoryDynamicData(held);
             s.setFactoryDynamicData(fresh);
             ASSERT_EQ(s.getFactoryDynamicData(21), held);
             EXPECT_EQ(held->state, 3);
             EXPECT_EQ(held->timeRemaining, 30);
             EXPECT_EQ(held->finishTime, 1030);
         }},
        {"setResearchData",
         [](GameDataManage& s) {
             auto held = std::make_shared<ResearchDynamicData>();
             held->id = 2, held->level = 3;
             s.setResearchData(held);
             // forEntry(2) gives a record for key 2 at level 0, so the held level drops from 3 to
             // 0. The setter takes the incoming level as it is and does not keep the higher one.
             s.setResearchData(ResearchDynamicData::forEntry(2));
             ASSERT_EQ(s.getResearchData(2), held);
             EXPECT_EQ(held->level, 0);
         }},
        {"setTaskDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<TaskDynamicData>();
             held->id = 8, held->currentQuantity = 1, held->targetQuantity = 5, held->claimed = false;
             auto fresh = std::make_shared<TaskDynamicData>();
             // Progress alone moves, from 1 to 4. The target stays 5 and claimed stays false even
             // though the fresh record says 9 and true.
             fresh->id = 8, fresh->currentQuantity = 4, fresh->targetQuantity = 9, fresh->claimed = true;
             s.setTaskDynamicData(held);
             s.setTaskDynamicData(fresh);
             ASSERT_EQ(s.getTaskDynamicData(8), held);
             EXPECT_EQ(held->currentQuantity, 4);
             EXPECT_EQ(held->targetQuantity, 5);
             EXPECT_FALSE(held->claimed);
         }},
        {"setCropDynamicData",
         [](GameDataManage& s) {
             auto held = std::make_shared<CropDynamicData>();
             held->id = 9, held->seedId = 2, held->stage = 1, held->stageCounter = 10, held->pestState = 0,
             held->matureEpoch = 500;
             auto fresh = std::make_shared<CropDynamicData>();
             // Stage, counter and pest state follow the fresh record, including the counter's fall
             // from 10 to 0. The seed and the mature time belong to the first filing and stay 2
             // and 500.
             fresh->id = 9, fresh->seedId = 3, fresh->stage = 4, fresh->stageCounter = 0, fresh->pestState = 1,
             fresh->matureEpoch = 900;
             s.setCropDynamicData(held);
             s.setCropDynamicData(fresh);
             ASSERT_EQ(s.getCropDynamicData(9), held);
             EXPECT_EQ(held->stage, 4);
             EXPECT_EQ(held->stageCounter, 0);
             EXPECT_EQ(held->pestState, 1);
             EXPECT_EQ(held->seedId, 2);
             EXPECT_EQ(held->matureEpoch, 500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setter);
        GameDataManage::clearData();
        c.check(store());
    }
}

// Land follows the update rule with state as its one copied field, and differs from the setters
// above in that filing again also calls the farm field.
TEST_F(StoreTest, APlotFiledAgainTakesTheNewStateAndTheFarmFieldShowsIt) {
    auto held = filePlot(3, LandCanPlant, 3, 200);
    // Checked before the second filing, so that the one call expected at the end can only come
    // from that filing.
    EXPECT_TRUE(field.calls.empty()) << "a new plot is drawn when the field is built, not on filing";

    auto fresh = std::make_shared<LandDynamicData>();
    // The plant number and price differ from the held 3 and 200, so copying either by mistake
    // would be noticed.
    fresh->id = 3, fresh->state = LandNeedReclaim, fresh->plantNumber = 0, fresh->reclaimPrice = 900;
    store().setLandDynamicData(fresh);

    ASSERT_EQ(store().getLandDynamicData(3), held);
    EXPECT_EQ(held->state, LandNeedReclaim);
    EXPECT_EQ(held->plantNumber, 3);
    EXPECT_EQ(held->reclaimPrice, 200);
    EXPECT_EQ(field.calls, std::vector<std::string>{"changeLandState(3,3)"});
}

// The second argument is the key of the group, not a property of the item. The first item for a
// key creates the group and later ones are appended to it, so items 1 and 2 share group 4 while
// item 3 starts group 6.
TEST_F(StoreTest, PartnerItemsGatherInOneGroupPerCompany) {
    auto item = [](int id) {
        auto record = std::make_shared<CouponPartnerItemStaticData>();
        record->id = id;
        return record;
    };
    EXPECT_EQ(store().getPartnerItemStaticData(4), nullptr);
    store().setPartnerItemStaticData(item(1), 4);
    store().setPartnerItemStaticData(item(2), 4);
    store().setPartnerItemStaticData(item(3), 6);
    // A null item must be turned away before a group is created; otherwise key 7 would hold an
    // empty group and the last check would fail.
    store().setPartnerItemStaticData(nullptr, 7);

    auto group = store().getPartnerItemStaticData(4);
    ASSERT_TRUE(group);
    // The group's own id stays 0 although it is filed under 4, so code holding just the group
    // can't learn the company from getId().
    EXPECT_EQ(group->getId(), 0);
    EXPECT_FALSE(group->opened);
    ASSERT_EQ(group->items.count(), 2);
    EXPECT_EQ(group->items.at(0)->id, 1);
    EXPECT_EQ(group->items.at(1)->id, 2);
    ASSERT_TRUE(store().getPartnerItemStaticData(6));
    EXPECT_EQ(store().getPartnerItemStaticData(6)->items.count(), 1);
    EXPECT_EQ(store().getPartnerItemStaticData(7), nullptr) << "no group for a company without items";
}

TEST_F(StoreTest, WholeMapsIterateInAscendingKeyOrderAndCountTheirEntries) {
    // Filed out of order, so that ascending iteration can't be mistaken for the order of filing.
    for (int id : {12, 3, 7}) {
        auto message = std::make_shared<MessageExchangeStaticData>();
        message->id = id;
        store().setMessageExchangeStaticData(message);
    }
    std::vector<int> order;
    // Without an argument the getter gives the whole map; with a key it gives one record, or null
    // when the key is absent, as for 5 below.
    for (const auto& [key, message] : store().getMessageExchangeStaticData()) order.push_back(message->id);
    EXPECT_EQ(order, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(store().getMessageExchangeCount(), 3);
    EXPECT_EQ(store().getMessageExchangeStaticData(5), nullptr);

    store().clearEmail();
    EXPECT_EQ(store().getMessageExchangeCount(), 0);
}

// Separates the two kinds of lookup by making a record's itemId disagree with the key it is filed
// under.
TEST_F(StoreTest, SearchesWalkTheFieldTheyNameNotTheKey) {
    auto stock = std::make_shared<WareHouseConsumeDynamicData>();
    stock->itemId = 2;
    stock->quantity = 1;
    store().setWareHouseConsumeDynamicData(stock);
    // The store shares this record instead of copying it, so the change is visible through the
    // store at once. The map key was taken at filing time and stays 2, so the search by itemId now
    // finds 3 and no longer 2, while the keyed getter still answers to 2.
    stock->itemId = 3;  // still filed under 2

    EXPECT_EQ(store().getWareHouseConsumeDynamicDataByStaticId(3), stock);
    EXPECT_EQ(store().getWareHouseConsumeDynamicDataByStaticId(2), nullptr);
    EXPECT_EQ(store().getWareHouseConsumeDynamicData(2), stock);
    // These searches run over maps with no entries and must come back with null.
    EXPECT_EQ(store().getWareHouseSeedDynamicDataByStaticId(3), nullptr);
    EXPECT_EQ(store().getUserGradeInfoByGrade(1), nullptr);
    EXPECT_EQ(store().getSignInRewardByDay(1), nullptr);
}

TEST_F(StoreTest, ARecordKeptBySomeoneElseOutlivesItsRemovalAndTheStore) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = 9;
    crop->seedId = 2;
    store().setCropDynamicData(crop);
    std::shared_ptr<CropDynamicData> sprite = store().getCropDynamicData(9);
    // Drops the test's first share, leaving the store and sprite as owners, so the final count can
    // fall to 1.
    crop.reset();

    // Removes crop 9 from the map while sprite still points at it; clearing the store afterwards
    // must not disturb the record either.
    store().harvestCrop(nullptr, 9, 1);
    GameDataManage::clearData();
    EXPECT_EQ(sprite->seedId, 2) << "the sprite's share keeps the record alive";
    EXPECT_EQ(sprite.use_count(), 1);
}

TEST_F(StoreTest, ClearDataGivesAFreshStoreThatStillReachesTheInstalledPorts) {
    filePlayer();
    filePlot(1, LandNeedReclaim);
    // Temporary ids count down from -1, so two calls use up -1 and -2 and a restarted counter can
    // be told from a continued one, which would give -3.
    EXPECT_EQ(store().getTempId(), -1);
    EXPECT_EQ(store().getTempId(), -2);

    GameDataManage::clearData();
    EXPECT_EQ(store().getUserDynamicData(), nullptr);
    EXPECT_TRUE(store().getLandDynamicData().empty());
    EXPECT_EQ(store().getTempId(), -1);

    // Nothing in this test installs the request port again after clearData, so the recorded call
    // shows that the fresh store can still reach it.
    store().updateFactoryDynaicData();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"onHttpFactoryDynamicRequest"});
}

// Unlike clearData, releaseData is called on the store itself, and the same checks on the player,
// the maps and the temporary id counter must hold afterwards.
TEST_F(StoreTest, ReleaseDataEmptiesEveryMapAndDropsThePlayer) {
    filePlayer();
    filePlot(1, LandCanPlant);
    store().setSeedStaticData(std::make_shared<SeedStaticData>());
    store().setTaskDynamicData(std::make_shared<TaskDynamicData>());
    store().setPartnerItemStaticData(std::make_shared<CouponPartnerItemStaticData>(), 1);
    // Uses up -1, so the -1 expected at the end proves that the counter was reset; without a reset
    // it would be -2.
    store().getTempId();

    store().releaseData();
    EXPECT_EQ(store().getUserDynamicData(), nullptr);
    EXPECT_TRUE(store().getLandDynamicData().empty());
    EXPECT_EQ(store().getSeedStaticDataCount(), 0);
    EXPECT_EQ(store().getTaskDynamicCount(), 0);
    EXPECT_EQ(store().getPartnerItemStaticData(1), nullptr);
    EXPECT_EQ(store().getTempId(), -1);
}
