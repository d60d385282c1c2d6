// The client's single store of game state: the server's catalogs and the player's records, each kind
// in a KeyedTable ordered by key. Balance changes post change notifications; plot and crop changes
// reach the farm field through Global's gameLayer slot; reloads go to the server link through
// StoreRequestPort. The operations of each family (player, farm, warehouse, factory) have a file of
// their own, GameDataManage<Family>.cpp.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "game/data/ConsumeStaticData.h"
#include "game/data/CouponPartnerGroupStaticData.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/CropDynamicData.h"
#include "game/data/DrawingStaticData.h"
#include "game/data/FactoryOutComeDynamicData.h"
#include "game/data/FactoryOutComeStaticData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/KeyedTable.h"
#include "game/data/LandDynamicData.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/OutComeStaticData.h"
#include "game/data/ResearchDynamicData.h"
#include "game/data/ResearchStaticData.h"
#include "game/data/SeedStaticData.h"
#include "game/data/SignInRewardStaticData.h"
#include "game/data/TaskDynamicData.h"
#include "game/data/TaskStaticData.h"
#include "game/data/UserData.h"
#include "game/data/UserGradeInfo.h"
#include "game/data/WareHouseConsumeDynamicData.h"
#include "game/data/WareHouseFactoryOutComeDynamicData.h"
#include "game/data/WareHouseOutComeDynamicData.h"
#include "game/data/WareHouseSeedDynamicData.h"

class FarmFieldPort;
class StoreRequestPort;

// The player field that the one-field form of GameDataManage::modifyUserInfo changes.
enum UserInfoTypeEnum : int {
    UserInfoGrade = 1,
    UserInfoNickname = 2,
    UserInfoAvatar = 3,
    UserInfoCoin = 4,
    UserInfoDiamond = 5,
    UserInfoExperience = 6,
};

class GameDataManage {
    // The search of the stock tables: a record of the item.
    struct ItemIdIs {
        int itemId;
        template <class Stock>
        bool operator()(const Stock& stock) const {
            return stock.itemId == itemId;
        }
    };

public:
    // -- life cycle (GameDataManage.cpp)
    static GameDataManage* getInstance();
    // Destroys the store; the next getInstance makes a fresh, empty one. The installed ports stay.
    static void clearData();
    // The server link installs itself here; null uninstalls. It is kept across clearData, because the
    // link outlives any one store.
    static void setRequestPort(StoreRequestPort* port);

    void initData();
    void releaseData();
    // -1, -2, ... for records that have no server id yet.
    int getTempId();

    // -- setters: keep the first record of a key
    void setSeedStaticData(std::shared_ptr<SeedStaticData> record) { tables_.seeds.keepFirst(std::move(record)); }
    void setConsumeStaticData(std::shared_ptr<ConsumeStaticData> record) { tables_.consumes.keepFirst(std::move(record)); }
    void setOutComeStaticData(std::shared_ptr<OutComeStaticData> record) { tables_.outComes.keepFirst(std::move(record)); }
    void setFactoryOutComeStaticData(std::shared_ptr<FactoryOutComeStaticData> record) {
        tables_.factoryOutComes.keepFirst(std::move(record));
    }
    void setFactoryStaticData(std::shared_ptr<FactoryProductionOutComeStaticData> record) {
        tables_.factoryRecipes.keepFirst(std::move(record));
    }
    void setWareHouseFactoryOutComeDynamicData(std::shared_ptr<WareHouseFactoryOutComeDynamicData> record) {
        tables_.wareHouseFactoryOutComes.keepFirst(std::move(record));
    }
    void setDrawingItemStaticData(std::shared_ptr<DrawingStaticData> record) { tables_.drawingItems.keepFirst(std::move(record)); }
    void setMessageExchangeStaticData(std::shared_ptr<MessageExchangeStaticData> record) {
        tables_.messages.keepFirst(std::move(record));
    }
    void setTaskData(std::shared_ptr<TaskStaticData> record) { tables_.tasks.keepFirst(std::move(record)); }
    void setResearchListData(std::shared_ptr<ResearchStaticData> record) { tables_.researchCatalog.keepFirst(std::move(record)); }
    void setUserGradeInfo(std::shared_ptr<UserGradeInfo> record) { tables_.grades.keepFirst(std::move(record)); }
    void setSignInReward(std::shared_ptr<SignInRewardStaticData> record) { tables_.signInRewards.keepFirst(std::move(record)); }

    // -- setters: insert, or copy the listed fields into the held record (GameDataManage.cpp)
    void setWareHouseSeedDynamicData(std::shared_ptr<WareHouseSeedDynamicData> record);        // quantity
    void setWareHouseOutComeDynamicData(std::shared_ptr<WareHouseOutComeDynamicData> record);  // quantity
    void setWareHouseConsumeDynamicData(std::shared_ptr<WareHouseConsumeDynamicData> record);  // quantity
    void setFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> record);             // state
    void setResearchData(std::shared_ptr<ResearchDynamicData> record);                         // id, level
    void setTaskDynamicData(std::shared_ptr<TaskDynamicData> record);                          // currentQuantity
    // stage, stageCounter, pestState; a new crop is also shown by the farm field when one is up
    void setCropDynamicData(std::shared_ptr<CropDynamicData> record);
    // state, then the farm field shows the held plot's new state
    void setLandDynamicData(std::shared_ptr<LandDynamicData> record);
    // The company's group receives the item; a group is made for a company seen the first time.
    void setPartnerItemStaticData(std::shared_ptr<CouponPartnerItemStaticData> item, int companyId);

    // -- getters: whole map, count, by key (null when absent), search (first match in key order, or null)
    const RecordMap<LandDynamicData>& getLandDynamicData() const { return tables_.lands.all(); }
    std::shared_ptr<LandDynamicData> getLandDynamicData(int id) const { return tables_.lands.find(id); }
    const RecordMap<CropDynamicData>& getCropDynamicData() const { return tables_.crops.all(); }
    std::shared_ptr<CropDynamicData> getCropDynamicData(int id) const { return tables_.crops.find(id); }

    const RecordMap<SeedStaticData>& getSeedStaticData() const { return tables_.seeds.all(); }
    int getSeedStaticDataCount() const { return tables_.seeds.count(); }
    std::shared_ptr<SeedStaticData> getSeedStaticData(int id) const { return tables_.seeds.find(id); }
    const RecordMap<ConsumeStaticData>& getConsumeStaticData() const { return tables_.consumes.all(); }
    int getConsumeStaticDataCount() const { return tables_.consumes.count(); }
    std::shared_ptr<ConsumeStaticData> getConsumeStaticData(int id) const { return tables_.consumes.find(id); }
    const RecordMap<OutComeStaticData>& getOutComeStaticData() const { return tables_.outComes.all(); }
    int getOutComeStaticDataCount() const { return tables_.outComes.count(); }
    std::shared_ptr<OutComeStaticData> getOutComeStaticData(int id) const { return tables_.outComes.find(id); }
    const RecordMap<FactoryOutComeStaticData>& getFactoryOutComeStaticData() const { return tables_.factoryOutComes.all(); }
    int getFactoryOutComeStaticDataCount() const { return tables_.factoryOutComes.count(); }
    std::shared_ptr<FactoryOutComeStaticData> getFactoryOutComeStaticData(int id) const {
        return tables_.factoryOutComes.find(id);
    }

    const RecordMap<WareHouseSeedDynamicData>& getWareHouseSeedDynamicData() const { return tables_.wareHouseSeeds.all(); }
    int getSeedItemsCount() const { return tables_.wareHouseSeeds.count(); }
    std::shared_ptr<WareHouseSeedDynamicData> getWareHouseSeedDynamicData(int itemId) const {
        return tables_.wareHouseSeeds.find(itemId);
    }
    std::shared_ptr<WareHouseSeedDynamicData> getWareHouseSeedDynamicDataByStaticId(int itemId) const {
        return tables_.wareHouseSeeds.findFirst(ItemIdIs{itemId});
    }
    const RecordMap<WareHouseOutComeDynamicData>& getWareHouseOutComeDynamicData() const {
        return tables_.wareHouseOutComes.all();
    }
    int getWarehouseOutComeItemsCount() const { return tables_.wareHouseOutComes.count(); }
    std::shared_ptr<WareHouseOutComeDynamicData> getWareHouseOutComeDynamicData(int itemId) const {
        return tables_.wareHouseOutComes.find(itemId);
    }
    std::shared_ptr<WareHouseOutComeDynamicData> getWareHouseOutComeDynamicDataById(int itemId) const {
        return tables_.wareHouseOutComes.findFirst(ItemIdIs{itemId});
    }
    const RecordMap<WareHouseConsumeDynamicData>& getWareHouseConsumeDynamicData() const {
        return tables_.wareHouseConsumes.all();
    }
    int getConsmeItemsCount() const { return tables_.wareHouseConsumes.count(); }
    std::shared_ptr<WareHouseConsumeDynamicData> getWareHouseConsumeDynamicData(int itemId) const {
        return tables_.wareHouseConsumes.find(itemId);
    }
    std::shared_ptr<WareHouseConsumeDynamicData> getWareHouseConsumeDynamicDataByStaticId(int itemId) const {
        return tables_.wareHouseConsumes.findFirst(ItemIdIs{itemId});
    }
    const RecordMap<WareHouseFactoryOutComeDynamicData>& getWareHouseFactoryOutComeDynamicData() const {
        return tables_.wareHouseFactoryOutComes.all();
    }
    int getWarehouseFactoryOutComeItemsCount() const { return tables_.wareHouseFactoryOutComes.count(); }
    std::shared_ptr<WareHouseFactoryOutComeDynamicData> getWareHouseFactoryOutComeDynamicData(int itemId) const {
        return tables_.wareHouseFactoryOutComes.find(itemId);
    }
    std::shared_ptr<WareHouseFactoryOutComeDynamicData> getWareHouseFactoryOutComeDynamicDataByStaticId(
        int itemId) const {
        return tables_.wareHouseFactoryOutComes.findFirst(ItemIdIs{itemId});
    }

    const RecordMap<FactoryProductionOutComeStaticData>& getFactoryStaticData() const { return tables_.factoryRecipes.all(); }
    int getFactoryItemsCount() const { return tables_.factoryRecipes.count(); }
    std::shared_ptr<FactoryProductionOutComeStaticData> getFactoryStaticData(int id) const {
        return tables_.factoryRecipes.find(id);
    }
    const RecordMap<FactoryOutComeDynamicData>& getFactoryDynamicData() const { return tables_.productions.all(); }
    int getFactoryOutComeItemsCount() const { return tables_.productions.count(); }
    std::shared_ptr<FactoryOutComeDynamicData> getFactoryDynamicData(int id) const { return tables_.productions.find(id); }

    const RecordMap<DrawingStaticData>& getDrawingItemStaticData() const { return tables_.drawingItems.all(); }
    int getDrawingItemsCount() const { return tables_.drawingItems.count(); }
    std::shared_ptr<DrawingStaticData> getDrawingItemStaticData(int id) const { return tables_.drawingItems.find(id); }
    const RecordMap<MessageExchangeStaticData>& getMessageExchangeStaticData() const { return tables_.messages.all(); }
    int getMessageExchangeCount() const { return tables_.messages.count(); }
    std::shared_ptr<MessageExchangeStaticData> getMessageExchangeStaticData(int id) const { return tables_.messages.find(id); }

    const RecordMap<ResearchStaticData>& getResearchListData() const { return tables_.researchCatalog.all(); }
    int getResearchListItemCount() const { return tables_.researchCatalog.count(); }
    std::shared_ptr<ResearchStaticData> getResearchListData(int id) const { return tables_.researchCatalog.find(id); }
    const RecordMap<ResearchDynamicData>& getResearchData() const { return tables_.researchLevels.all(); }
    int getResearchItemCount() const { return tables_.researchLevels.count(); }
    std::shared_ptr<ResearchDynamicData> getResearchData(int id) const { return tables_.researchLevels.find(id); }

    const RecordMap<TaskStaticData>& getTaskData() const { return tables_.tasks.all(); }
    int getTaskCount() const { return tables_.tasks.count(); }
    std::shared_ptr<TaskStaticData> getTaskByID(int id) const { return tables_.tasks.find(id); }
    const RecordMap<TaskDynamicData>& getTaskDynamicData() const { return tables_.taskProgress.all(); }
    int getTaskDynamicCount() const { return tables_.taskProgress.count(); }
    std::shared_ptr<TaskDynamicData> getTaskDynamicData(int id) const { return tables_.taskProgress.find(id); }

    // The group of a partner company.
    std::shared_ptr<CouponPartnerGroupStaticData> getPartnerItemStaticData(int companyId) const {
        return tables_.partnerGroups.find(companyId);
    }
    std::shared_ptr<UserGradeInfo> getUserGradeInfoByGrade(int grade) const {
        return tables_.grades.findFirst([grade](const UserGradeInfo& info) { return info.grade == grade; });
    }
    std::shared_ptr<SignInRewardStaticData> getSignInRewardByDay(int day) const {
        return tables_.signInRewards.findFirst([day](const SignInRewardStaticData& reward) { return reward.day == day; });
    }

    // Null before the first login or registration.
    std::shared_ptr<UserData> getUserDynamicData() const { return user_; }

    // -- player (GameDataManagePlayer.cpp)
    // Keeps the record as the player when none is held; otherwise modifyUserInfo with it.
    void setUserDynamicData(std::shared_ptr<UserData> player);
    // setUserDynamicData, then the start screen hears that the registration succeeded.
    void registerData(std::shared_ptr<UserData> player);
    // Copies grade, nickname, coin, avatar, diamond and experience into the held player and posts the
    // seven player notifications, grade first and partner points last.
    void modifyUserInfo(std::shared_ptr<UserData> fresh);
    // Changes one field of the held player by `delta` (or to `value` for the avatar) and posts its name.
    void modifyUserInfo(UserInfoTypeEnum kind, int delta, int value);
    void modifyCoin(int total);
    void modifyDiamond(int total);
    // Sets the partner points without a notification.
    void modifyAmePoint(int total);

    // -- farm (GameDataManageFarm.cpp)
    void modifyLandDynamicData(int landId, LandDynamicNatureEnum nature, int value);
    // The reclaim reply: the held plot takes the fresh state and plantings; reclaiming costs its price.
    void modifyLandDynamicData(std::shared_ptr<LandDynamicData> fresh);
    // The pest reply: the held crop takes the fresh stage, stage counter and pest state.
    void modifyCropDynamicData(std::shared_ptr<CropDynamicData> fresh);
    // The plant reply: files the crop, marks its plot planted, shows it and reloads the consumables.
    void sawCrop(std::shared_ptr<CropDynamicData> crop);
    // The harvest reply: the crop leaves the store and plays its harvest; the product enters the warehouse.
    // The plot needs nothing here: the crop's sprite rests it when the harvest has faded.
    void harvestCrop(std::shared_ptr<WareHouseOutComeDynamicData> product, int cropId, int landId);

    // -- warehouse (GameDataManageWarehouse.cpp)
    // Empties the stock of one item kind and requests it again; the player record is requested in any case.
    void updateWareHouseDynamicData(int itemKind);
    // The same for several kinds, with one request of the player record.
    void updateWareHouseDynamicData(std::initializer_list<int> itemKinds);
    // Erases the first seed stock, in key order, of that item whose quantity has reached 0.
    void deleteWareHouseSeedDynamicData(int itemId);

    // -- factory (GameDataManageFactory.cpp)
    // The start reply: files the production, takes its recipe's ingredients from the warehouse, posts.
    void addFactoryOutCome(std::shared_ptr<FactoryOutComeDynamicData> production);
    void deleteFactoryDynamicData(int productionId);
    void modifyFactoryDynamicData(int productionId, FactoryOutComeDynamicNatureEnum nature);
    void modifyFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> fresh);
    // Empties the productions and requests them again.
    void updateFactoryDynaicData();

    // -- research, messages, tasks (GameDataManage.cpp)
    void modifyResearchData(int researchId, int level);
    void clearEmail() { tables_.messages.clear(); }
    void clearTaskDynamicData() { tables_.taskProgress.clear(); }

    // -- text (GameDataManage.cpp)
    // `length` code points of UTF-8 `text` from code point `start`; the all-ones length means to the
    // end. A malformed text (a byte that cannot start a code point, a sequence cut short) gives the
    // empty text.
    static std::string utf8_substr(const std::string& text, unsigned start, unsigned length);

private:
    friend class engine::Singleton<GameDataManage>;
    GameDataManage();
    ~GameDataManage();
    GameDataManage(const GameDataManage&) = delete;
    GameDataManage& operator=(const GameDataManage&) = delete;

    // Null while no farm field is on screen; the data change then happens without it.
    static FarmFieldPort* farmField();
    // Null until the server link installs itself; nothing is requested then.
    static StoreRequestPort* requestPort();
    static void post(const char* name);

    void changePlotState(LandDynamicData& plot, int state);
    void deductIngredient(const FactoryItemExchangeCriterion& criterion);

    // Keyed by getId unless said otherwise.
    template <class T>
    using ById = KeyedTable<T, &GameData::getId>;

    // Every kind of record; a released store is a fresh set of tables.
    struct Tables {
        ById<UserGradeInfo> grades;  // getId is the grade
        ById<LandDynamicData> lands;
        ById<CropDynamicData> crops;
        ById<FactoryProductionOutComeStaticData> factoryRecipes;
        ById<FactoryOutComeDynamicData> productions;
        ById<ResearchDynamicData> researchLevels;
        ById<ResearchStaticData> researchCatalog;
        ById<MessageExchangeStaticData> messages;
        ById<WareHouseSeedDynamicData> wareHouseSeeds;  // getId is the item id, as for every stock
        ById<WareHouseOutComeDynamicData> wareHouseOutComes;
        ById<WareHouseConsumeDynamicData> wareHouseConsumes;
        ById<WareHouseFactoryOutComeDynamicData> wareHouseFactoryOutComes;
        KeyedTable<CouponPartnerGroupStaticData> partnerGroups;  // by company id
        ById<DrawingStaticData> drawingItems;
        KeyedTable<SignInRewardStaticData, &SignInRewardStaticData::getDay> signInRewards;
        KeyedTable<TaskStaticData, &TaskStaticData::getID> tasks;
        KeyedTable<TaskDynamicData, &TaskDynamicData::getID> taskProgress;
        ById<SeedStaticData> seeds;
        ById<ConsumeStaticData> consumes;
        ById<OutComeStaticData> outComes;
        ById<FactoryOutComeStaticData> factoryOutComes;
    };

    int tempId_ = 0;
    std::shared_ptr<UserData> user_;
    Tables tables_;
};
