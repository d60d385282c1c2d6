// The client's single store of game state: the server's catalogs and the player's records, each kind
// in a map ordered by key. Balance changes post change notifications; plot and crop changes reach the
// farm field through Global's gameLayer slot; reloads go to the server link through StoreRequestPort.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/ConsumeStaticData.h"
#include "game/data/CouponPartnerGroupStaticData.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/CropDynamicData.h"
#include "game/data/DrawingStaticData.h"
#include "game/data/FactoryOutComeDynamicData.h"
#include "game/data/FactoryOutComeStaticData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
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

class StoreRequestPort;

// Records of one kind by ascending key; panels iterate it in that order.
template <class T>
using RecordMap = std::map<int, std::shared_ptr<T>>;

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
public:
    // -- life cycle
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
    void setSeedStaticData(std::shared_ptr<SeedStaticData> record);
    void setConsumeStaticData(std::shared_ptr<ConsumeStaticData> record);
    void setOutComeStaticData(std::shared_ptr<OutComeStaticData> record);
    void setFactoryOutComeStaticData(std::shared_ptr<FactoryOutComeStaticData> record);
    void setFactoryStaticData(std::shared_ptr<FactoryProductionOutComeStaticData> record);
    void setWareHouseFactoryOutComeDynamicData(std::shared_ptr<WareHouseFactoryOutComeDynamicData> record);
    void setDrawingItemStaticData(std::shared_ptr<DrawingStaticData> record);
    void setMessageExchangeStaticData(std::shared_ptr<MessageExchangeStaticData> record);
    void setTaskData(std::shared_ptr<TaskStaticData> record);
    void setResearchListData(std::shared_ptr<ResearchStaticData> record);
    void setUserGradeInfo(std::shared_ptr<UserGradeInfo> record);
    void setSignInReward(std::shared_ptr<SignInRewardStaticData> record);

    // -- setters: insert, or copy the listed fields into the held record
    void setWareHouseSeedDynamicData(std::shared_ptr<WareHouseSeedDynamicData> record);        // quantity
    void setWareHouseOutComeDynamicData(std::shared_ptr<WareHouseOutComeDynamicData> record);  // quantity
    void setWareHouseConsumeDynamicData(std::shared_ptr<WareHouseConsumeDynamicData> record);  // quantity
    void setFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> record);             // state
    void setResearchData(std::shared_ptr<ResearchDynamicData> record);                         // id, level
    void setTaskDynamicData(std::shared_ptr<TaskDynamicData> record);                          // currentQuantity
    void setCropDynamicData(std::shared_ptr<CropDynamicData> record);  // stage, stageCounter, pestState
    // state, then the farm field shows the held plot's new state
    void setLandDynamicData(std::shared_ptr<LandDynamicData> record);
    // The company's group receives the item; a group is made for a company seen the first time.
    void setPartnerItemStaticData(std::shared_ptr<CouponPartnerItemStaticData> item, int companyId);

    // -- getters: whole map, count, by key (null when absent), search (first match in key order, or null)
    const RecordMap<LandDynamicData>& getLandDynamicData() const { return lands_; }
    std::shared_ptr<LandDynamicData> getLandDynamicData(int id) const;
    const RecordMap<CropDynamicData>& getCropDynamicData() const { return crops_; }
    std::shared_ptr<CropDynamicData> getCropDynamicData(int id) const;

    const RecordMap<SeedStaticData>& getSeedStaticData() const { return seeds_; }
    int getSeedStaticDataCount() const { return countOf(seeds_); }
    std::shared_ptr<SeedStaticData> getSeedStaticData(int id) const;
    const RecordMap<ConsumeStaticData>& getConsumeStaticData() const { return consumes_; }
    int getConsumeStaticDataCount() const { return countOf(consumes_); }
    std::shared_ptr<ConsumeStaticData> getConsumeStaticData(int id) const;
    const RecordMap<OutComeStaticData>& getOutComeStaticData() const { return outComes_; }
    int getOutComeStaticDataCount() const { return countOf(outComes_); }
    std::shared_ptr<OutComeStaticData> getOutComeStaticData(int id) const;
    const RecordMap<FactoryOutComeStaticData>& getFactoryOutComeStaticData() const { return factoryOutComes_; }
    int getFactoryOutComeStaticDataCount() const { return countOf(factoryOutComes_); }
    std::shared_ptr<FactoryOutComeStaticData> getFactoryOutComeStaticData(int id) const;

    const RecordMap<WareHouseSeedDynamicData>& getWareHouseSeedDynamicData() const { return wareHouseSeeds_; }
    int getSeedItemsCount() const { return countOf(wareHouseSeeds_); }
    std::shared_ptr<WareHouseSeedDynamicData> getWareHouseSeedDynamicData(int itemId) const;
    std::shared_ptr<WareHouseSeedDynamicData> getWareHouseSeedDynamicDataByStaticId(int itemId) const;
    const RecordMap<WareHouseOutComeDynamicData>& getWareHouseOutComeDynamicData() const { return wareHouseOutComes_; }
    int getWarehouseOutComeItemsCount() const { return countOf(wareHouseOutComes_); }
    std::shared_ptr<WareHouseOutComeDynamicData> getWareHouseOutComeDynamicData(int itemId) const;
    std::shared_ptr<WareHouseOutComeDynamicData> getWareHouseOutComeDynamicDataById(int itemId) const;
    const RecordMap<WareHouseConsumeDynamicData>& getWareHouseConsumeDynamicData() const { return wareHouseConsumes_; }
    int getConsmeItemsCount() const { return countOf(wareHouseConsumes_); }
    std::shared_ptr<WareHouseConsumeDynamicData> getWareHouseConsumeDynamicData(int itemId) const;
    std::shared_ptr<WareHouseConsumeDynamicData> getWareHouseConsumeDynamicDataByStaticId(int itemId) const;
    const RecordMap<WareHouseFactoryOutComeDynamicData>& getWareHouseFactoryOutComeDynamicData() const {
        return wareHouseFactoryOutComes_;
    }
    int getWarehouseFactoryOutComeItemsCount() const { return countOf(wareHouseFactoryOutComes_); }
    std::shared_ptr<WareHouseFactoryOutComeDynamicData> getWareHouseFactoryOutComeDynamicData(int itemId) const;
    std::shared_ptr<WareHouseFactoryOutComeDynamicData> getWareHouseFactoryOutComeDynamicDataByStaticId(int itemId) const;

    const RecordMap<FactoryProductionOutComeStaticData>& getFactoryStaticData() const { return factoryRecipes_; }
    int getFactoryItemsCount() const { return countOf(factoryRecipes_); }
    std::shared_ptr<FactoryProductionOutComeStaticData> getFactoryStaticData(int id) const;
    const RecordMap<FactoryOutComeDynamicData>& getFactoryDynamicData() const { return productions_; }
    int getFactoryOutComeItemsCount() const { return countOf(productions_); }
    std::shared_ptr<FactoryOutComeDynamicData> getFactoryDynamicData(int id) const;

    const RecordMap<DrawingStaticData>& getDrawingItemStaticData() const { return drawingItems_; }
    int getDrawingItemsCount() const { return countOf(drawingItems_); }
    std::shared_ptr<DrawingStaticData> getDrawingItemStaticData(int id) const;
    const RecordMap<MessageExchangeStaticData>& getMessageExchangeStaticData() const { return messages_; }
    int getMessageExchangeCount() const { return countOf(messages_); }
    std::shared_ptr<MessageExchangeStaticData> getMessageExchangeStaticData(int id) const;

    const RecordMap<ResearchStaticData>& getResearchListData() const { return researchCatalog_; }
    int getResearchListItemCount() const { return countOf(researchCatalog_); }
    std::shared_ptr<ResearchStaticData> getResearchListData(int id) const;
    const RecordMap<ResearchDynamicData>& getResearchData() const { return researchLevels_; }
    int getResearchItemCount() const { return countOf(researchLevels_); }
    std::shared_ptr<ResearchDynamicData> getResearchData(int id) const;

    const RecordMap<TaskStaticData>& getTaskData() const { return tasks_; }
    int getTaskCount() const { return countOf(tasks_); }
    std::shared_ptr<TaskStaticData> getTaskByID(int id) const;
    const RecordMap<TaskDynamicData>& getTaskDynamicData() const { return taskProgress_; }
    int getTaskDynamicCount() const { return countOf(taskProgress_); }
    std::shared_ptr<TaskDynamicData> getTaskDynamicData(int id) const;

    // The group of a partner company.
    std::shared_ptr<CouponPartnerGroupStaticData> getPartnerItemStaticData(int companyId) const;
    std::shared_ptr<UserGradeInfo> getUserGradeInfoByGrade(int grade) const;
    std::shared_ptr<SignInRewardStaticData> getSignInRewardByDay(int day) const;

    // Null before the first login or registration.
    std::shared_ptr<UserData> getUserDynamicData() const { return user_; }

    // -- player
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

    // -- farm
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

    // -- warehouse
    // Empties the stock of one item kind and requests it again; the player record is requested in any case.
    void updateWareHouseDynamicData(int itemKind);
    // Erases the first seed stock, in key order, of that item whose quantity has reached 0.
    void deleteWareHouseSeedDynamicData(int itemId);

    // -- factory
    // The start reply: files the production, takes its recipe's ingredients from the warehouse, posts.
    void addFactoryOutCome(std::shared_ptr<FactoryOutComeDynamicData> production);
    void deleteFactoryDynamicData(int productionId);
    void modifyFactoryDynamicData(int productionId, FactoryOutComeDynamicNatureEnum nature);
    void modifyFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> fresh);
    // Empties the productions and requests them again.
    void updateFactoryDynaicData();

    // -- research, messages, tasks
    void modifyResearchData(int researchId, int level);
    void clearEmail() { messages_.clear(); }
    void clearTaskDynamicData() { taskProgress_.clear(); }

    // -- text
    // `length` code points of UTF-8 `text` from code point `start`; the all-ones length means to the
    // end. A text with a byte that cannot start a code point gives the empty text.
    static std::string utf8_substr(const std::string& text, unsigned start, unsigned length);

private:
    GameDataManage();
    ~GameDataManage();
    GameDataManage(const GameDataManage&) = delete;
    GameDataManage& operator=(const GameDataManage&) = delete;

    template <class T>
    static int countOf(const RecordMap<T>& map) {
        return static_cast<int>(map.size());
    }
    void changePlotState(LandDynamicData& plot, int state);
    void deductIngredient(const FactoryItemExchangeCriterion& criterion);

    int tempId_ = 0;
    std::shared_ptr<UserData> user_;
    RecordMap<UserGradeInfo> grades_;
    RecordMap<LandDynamicData> lands_;
    RecordMap<CropDynamicData> crops_;
    RecordMap<FactoryProductionOutComeStaticData> factoryRecipes_;
    RecordMap<FactoryOutComeDynamicData> productions_;
    RecordMap<ResearchDynamicData> researchLevels_;
    RecordMap<ResearchStaticData> researchCatalog_;
    RecordMap<MessageExchangeStaticData> messages_;
    RecordMap<WareHouseSeedDynamicData> wareHouseSeeds_;
    RecordMap<WareHouseOutComeDynamicData> wareHouseOutComes_;
    RecordMap<WareHouseConsumeDynamicData> wareHouseConsumes_;
    RecordMap<WareHouseFactoryOutComeDynamicData> wareHouseFactoryOutComes_;
    RecordMap<CouponPartnerGroupStaticData> partnerGroups_;
    RecordMap<DrawingStaticData> drawingItems_;
    RecordMap<SignInRewardStaticData> signInRewards_;
    RecordMap<TaskStaticData> tasks_;
    RecordMap<TaskDynamicData> taskProgress_;
    RecordMap<SeedStaticData> seeds_;
    RecordMap<ConsumeStaticData> consumes_;
    RecordMap<OutComeStaticData> outComes_;
    RecordMap<FactoryOutComeStaticData> factoryOutComes_;
};
