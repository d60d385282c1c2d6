// The store's operations. Sections: life cycle, filing rules, setters, getters, player, farm,
// warehouse, factory, research, text. Every operation runs on the main thread; nothing is locked.
#include "game/data/GameDataManage.h"

#include <limits>
#include <utility>

#include "engine/core/NotificationCenter.h"
#include "game/data/FarmFieldPort.h"
#include "game/data/Global.h"
#include "game/data/NotificationNames.h"
#include "game/data/ItemKind.h"
#include "game/data/SaturatingMath.h"
#include "game/data/StartScreenPort.h"
#include "game/data/StoreRequestPort.h"

// [SECTION] life cycle

namespace {

GameDataManage* gStore = nullptr;
StoreRequestPort* gRequestPort = nullptr;

// Null while no farm field is on screen; the data change then happens without it.
FarmFieldPort* farmField() { return Global::getInstance()->gameLayer; }

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

}  // namespace

GameDataManage* GameDataManage::getInstance() {
    if (!gStore) gStore = new GameDataManage();
    return gStore;
}

void GameDataManage::clearData() { delete std::exchange(gStore, nullptr); }

void GameDataManage::setRequestPort(StoreRequestPort* port) { gRequestPort = port; }


GameDataManage::GameDataManage() { initData(); }

GameDataManage::~GameDataManage() { releaseData(); }

// A fresh store holds what a released one holds: nothing.
void GameDataManage::initData() { releaseData(); }

void GameDataManage::releaseData() {
    tempId_ = 0;
    user_.reset();
    grades_.clear();
    lands_.clear();
    crops_.clear();
    factoryRecipes_.clear();
    productions_.clear();
    researchLevels_.clear();
    researchCatalog_.clear();
    messages_.clear();
    wareHouseSeeds_.clear();
    wareHouseOutComes_.clear();
    wareHouseConsumes_.clear();
    wareHouseFactoryOutComes_.clear();
    partnerGroups_.clear();
    drawingItems_.clear();
    signInRewards_.clear();
    tasks_.clear();
    taskProgress_.clear();
    seeds_.clear();
    consumes_.clear();
    outComes_.clear();
    factoryOutComes_.clear();
}

int GameDataManage::getTempId() { return --tempId_; }

// [SECTION] filing rules

namespace {

// The key a record is filed under: its getId, or the accessor its kind is keyed by.
int keyOf(const GameData& record) { return record.getId(); }
int keyOf(const TaskStaticData& record) { return record.getID(); }
int keyOf(const TaskDynamicData& record) { return record.getID(); }
int keyOf(const SignInRewardStaticData& record) { return record.getDay(); }

template <class T>
void keepFirst(RecordMap<T>& map, std::shared_ptr<T> record) {
    if (!record) return;
    int key = keyOf(*record);
    map.try_emplace(key, std::move(record));
}

// Inserts `fresh`, or copies the listed fields into the record already held and answers that record.
template <class T, class CopyFields>
std::shared_ptr<T> insertOrUpdate(RecordMap<T>& map, std::shared_ptr<T> fresh, CopyFields copyFields) {
    if (!fresh) return nullptr;
    auto [held, inserted] = map.try_emplace(keyOf(*fresh), fresh);
    if (inserted) return nullptr;
    copyFields(*held->second, *fresh);
    return held->second;
}

template <class T>
std::shared_ptr<T> findByKey(const RecordMap<T>& map, int key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

template <class T, class Matches>
std::shared_ptr<T> findFirst(const RecordMap<T>& map, Matches matches) {
    for (const auto& [key, record] : map)
        if (matches(*record)) return record;
    return nullptr;
}

template <class T>
std::shared_ptr<T> findByItemId(const RecordMap<T>& map, int itemId) {
    return findFirst(map, [itemId](const T& record) { return record.itemId == itemId; });
}

template <class T>
void copyQuantity(T& held, const T& fresh) {
    held.quantity = fresh.quantity;
}

}  // namespace

// [SECTION] setters

void GameDataManage::setSeedStaticData(std::shared_ptr<SeedStaticData> record) { keepFirst(seeds_, std::move(record)); }
void GameDataManage::setConsumeStaticData(std::shared_ptr<ConsumeStaticData> record) {
    keepFirst(consumes_, std::move(record));
}
void GameDataManage::setOutComeStaticData(std::shared_ptr<OutComeStaticData> record) {
    keepFirst(outComes_, std::move(record));
}
void GameDataManage::setFactoryOutComeStaticData(std::shared_ptr<FactoryOutComeStaticData> record) {
    keepFirst(factoryOutComes_, std::move(record));
}
void GameDataManage::setFactoryStaticData(std::shared_ptr<FactoryProductionOutComeStaticData> record) {
    keepFirst(factoryRecipes_, std::move(record));
}
void GameDataManage::setWareHouseFactoryOutComeDynamicData(std::shared_ptr<WareHouseFactoryOutComeDynamicData> record) {
    keepFirst(wareHouseFactoryOutComes_, std::move(record));
}
void GameDataManage::setDrawingItemStaticData(std::shared_ptr<DrawingStaticData> record) {
    keepFirst(drawingItems_, std::move(record));
}
void GameDataManage::setMessageExchangeStaticData(std::shared_ptr<MessageExchangeStaticData> record) {
    keepFirst(messages_, std::move(record));
}
void GameDataManage::setTaskData(std::shared_ptr<TaskStaticData> record) { keepFirst(tasks_, std::move(record)); }
void GameDataManage::setResearchListData(std::shared_ptr<ResearchStaticData> record) {
    keepFirst(researchCatalog_, std::move(record));
}
void GameDataManage::setUserGradeInfo(std::shared_ptr<UserGradeInfo> record) { keepFirst(grades_, std::move(record)); }
void GameDataManage::setSignInReward(std::shared_ptr<SignInRewardStaticData> record) {
    keepFirst(signInRewards_, std::move(record));
}

void GameDataManage::setWareHouseSeedDynamicData(std::shared_ptr<WareHouseSeedDynamicData> record) {
    insertOrUpdate(wareHouseSeeds_, std::move(record), copyQuantity<WareHouseSeedDynamicData>);
}
void GameDataManage::setWareHouseOutComeDynamicData(std::shared_ptr<WareHouseOutComeDynamicData> record) {
    insertOrUpdate(wareHouseOutComes_, std::move(record), copyQuantity<WareHouseOutComeDynamicData>);
}
void GameDataManage::setWareHouseConsumeDynamicData(std::shared_ptr<WareHouseConsumeDynamicData> record) {
    insertOrUpdate(wareHouseConsumes_, std::move(record), copyQuantity<WareHouseConsumeDynamicData>);
}

void GameDataManage::setFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> record) {
    insertOrUpdate(productions_, std::move(record),
                   [](FactoryOutComeDynamicData& held, const FactoryOutComeDynamicData& fresh) { held.state = fresh.state; });
}

void GameDataManage::setResearchData(std::shared_ptr<ResearchDynamicData> record) {
    insertOrUpdate(researchLevels_, std::move(record), [](ResearchDynamicData& held, const ResearchDynamicData& fresh) {
        held.id = fresh.id;
        held.level = fresh.level;
    });
}

void GameDataManage::setTaskDynamicData(std::shared_ptr<TaskDynamicData> record) {
    insertOrUpdate(taskProgress_, std::move(record), [](TaskDynamicData& held, const TaskDynamicData& fresh) {
        held.currentQuantity = fresh.currentQuantity;
    });
}

void GameDataManage::setCropDynamicData(std::shared_ptr<CropDynamicData> record) {
    insertOrUpdate(crops_, std::move(record), [](CropDynamicData& held, const CropDynamicData& fresh) {
        held.stage = fresh.stage;
        held.stageCounter = fresh.stageCounter;
        held.pestState = fresh.pestState;
    });
}

void GameDataManage::setLandDynamicData(std::shared_ptr<LandDynamicData> record) {
    auto held = insertOrUpdate(lands_, std::move(record),
                               [](LandDynamicData& held, const LandDynamicData& fresh) { held.state = fresh.state; });
    if (held && farmField()) farmField()->changeLandState(held->id, held->state);
}

void GameDataManage::setPartnerItemStaticData(std::shared_ptr<CouponPartnerItemStaticData> item, int companyId) {
    if (!item) return;
    auto& group = partnerGroups_[companyId];
    if (!group) group = std::make_shared<CouponPartnerGroupStaticData>();
    group->addPartnerItem(std::move(item));
}

// [SECTION] getters

std::shared_ptr<LandDynamicData> GameDataManage::getLandDynamicData(int id) const { return findByKey(lands_, id); }
std::shared_ptr<CropDynamicData> GameDataManage::getCropDynamicData(int id) const { return findByKey(crops_, id); }
std::shared_ptr<SeedStaticData> GameDataManage::getSeedStaticData(int id) const { return findByKey(seeds_, id); }
std::shared_ptr<ConsumeStaticData> GameDataManage::getConsumeStaticData(int id) const { return findByKey(consumes_, id); }
std::shared_ptr<OutComeStaticData> GameDataManage::getOutComeStaticData(int id) const { return findByKey(outComes_, id); }
std::shared_ptr<FactoryOutComeStaticData> GameDataManage::getFactoryOutComeStaticData(int id) const {
    return findByKey(factoryOutComes_, id);
}

std::shared_ptr<WareHouseSeedDynamicData> GameDataManage::getWareHouseSeedDynamicData(int itemId) const {
    return findByKey(wareHouseSeeds_, itemId);
}
std::shared_ptr<WareHouseSeedDynamicData> GameDataManage::getWareHouseSeedDynamicDataByStaticId(int itemId) const {
    return findByItemId(wareHouseSeeds_, itemId);
}
std::shared_ptr<WareHouseOutComeDynamicData> GameDataManage::getWareHouseOutComeDynamicData(int itemId) const {
    return findByKey(wareHouseOutComes_, itemId);
}
std::shared_ptr<WareHouseOutComeDynamicData> GameDataManage::getWareHouseOutComeDynamicDataById(int itemId) const {
    return findByItemId(wareHouseOutComes_, itemId);
}
std::shared_ptr<WareHouseConsumeDynamicData> GameDataManage::getWareHouseConsumeDynamicData(int itemId) const {
    return findByKey(wareHouseConsumes_, itemId);
}
std::shared_ptr<WareHouseConsumeDynamicData> GameDataManage::getWareHouseConsumeDynamicDataByStaticId(int itemId) const {
    return findByItemId(wareHouseConsumes_, itemId);
}
std::shared_ptr<WareHouseFactoryOutComeDynamicData> GameDataManage::getWareHouseFactoryOutComeDynamicData(int itemId) const {
    return findByKey(wareHouseFactoryOutComes_, itemId);
}
std::shared_ptr<WareHouseFactoryOutComeDynamicData> GameDataManage::getWareHouseFactoryOutComeDynamicDataByStaticId(
    int itemId) const {
    return findByItemId(wareHouseFactoryOutComes_, itemId);
}

std::shared_ptr<FactoryProductionOutComeStaticData> GameDataManage::getFactoryStaticData(int id) const {
    return findByKey(factoryRecipes_, id);
}
std::shared_ptr<FactoryOutComeDynamicData> GameDataManage::getFactoryDynamicData(int id) const {
    return findByKey(productions_, id);
}
std::shared_ptr<DrawingStaticData> GameDataManage::getDrawingItemStaticData(int id) const {
    return findByKey(drawingItems_, id);
}
std::shared_ptr<MessageExchangeStaticData> GameDataManage::getMessageExchangeStaticData(int id) const {
    return findByKey(messages_, id);
}
std::shared_ptr<ResearchStaticData> GameDataManage::getResearchListData(int id) const {
    return findByKey(researchCatalog_, id);
}
std::shared_ptr<ResearchDynamicData> GameDataManage::getResearchData(int id) const { return findByKey(researchLevels_, id); }
std::shared_ptr<TaskStaticData> GameDataManage::getTaskByID(int id) const { return findByKey(tasks_, id); }
std::shared_ptr<TaskDynamicData> GameDataManage::getTaskDynamicData(int id) const { return findByKey(taskProgress_, id); }

std::shared_ptr<CouponPartnerGroupStaticData> GameDataManage::getPartnerItemStaticData(int companyId) const {
    return findByKey(partnerGroups_, companyId);
}
std::shared_ptr<UserGradeInfo> GameDataManage::getUserGradeInfoByGrade(int grade) const {
    return findFirst(grades_, [grade](const UserGradeInfo& info) { return info.grade == grade; });
}
std::shared_ptr<SignInRewardStaticData> GameDataManage::getSignInRewardByDay(int day) const {
    return findFirst(signInRewards_, [day](const SignInRewardStaticData& reward) { return reward.day == day; });
}

// [SECTION] player

void GameDataManage::setUserDynamicData(std::shared_ptr<UserData> player) {
    if (!player) return;
    if (!user_)
        user_ = std::move(player);
    else
        modifyUserInfo(std::move(player));
}

void GameDataManage::registerData(std::shared_ptr<UserData> player) {
    setUserDynamicData(std::move(player));
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->registerSucess();
}

void GameDataManage::modifyUserInfo(std::shared_ptr<UserData> fresh) {
    if (!user_ || !fresh) return;
    user_->grade = fresh->grade;
    user_->nickname = fresh->nickname;
    user_->coin = fresh->coin;
    user_->avatar = fresh->avatar;
    user_->diamond = fresh->diamond;
    user_->experience = fresh->experience;
    for (const char* name : {kUserLevelChangeNotify, kUserNameChangeNotify, kUserAvatarChangeNotify, kCoinChangeNotify,
                             kDiamondChangeNotify, kExperienceChangeNotify, kEssenceChangeNotify})
        post(name);
}

void GameDataManage::modifyUserInfo(UserInfoTypeEnum kind, int delta, int value) {
    if (!user_) return;
    switch (kind) {
        case UserInfoGrade:
            user_->grade = saturatingAdd(user_->grade, delta);
            post(kUserLevelChangeNotify);
            break;
        case UserInfoAvatar:
            user_->avatar = value;
            post(kUserAvatarChangeNotify);
            break;
        case UserInfoCoin:
            user_->coin = saturatingAdd(user_->coin, delta);
            post(kCoinChangeNotify);
            break;
        case UserInfoDiamond:
            user_->diamond = saturatingAdd(user_->diamond, delta);
            post(kDiamondChangeNotify);
            break;
        case UserInfoExperience:
            user_->experience = saturatingAdd(user_->experience, delta);
            post(kExperienceChangeNotify);
            break;
        case UserInfoNickname:  // the nickname reply stores the name itself
        default:
            break;
    }
}

void GameDataManage::modifyCoin(int total) {
    if (!user_) return;
    user_->coin = total;
    post(kCoinChangeNotify);
}

void GameDataManage::modifyDiamond(int total) {
    if (!user_) return;
    user_->diamond = total;
    post(kDiamondChangeNotify);
}

void GameDataManage::modifyAmePoint(int total) {
    if (user_) user_->amePoint = total;
}

// [SECTION] farm

void GameDataManage::changePlotState(LandDynamicData& plot, int state) {
    plot.state = state;
    if (farmField()) farmField()->changeLandState(plot.id, state);
}

void GameDataManage::modifyLandDynamicData(int landId, LandDynamicNatureEnum nature, int value) {
    auto plot = getLandDynamicData(landId);
    if (!plot) return;
    switch (nature) {
        case LandNaturePlantNumber:
            // `value` plantings were used up; a plot with none left must be reclaimed.
            plot->plantNumber = saturatingAdd(plot->plantNumber, -static_cast<long long>(value));
            if (farmField()) farmField()->changeLandNature(plot->id, LandNaturePlantNumber, plot->plantNumber);
            if (plot->plantNumber <= 0) changePlotState(*plot, LandNeedReclaim);
            break;
        case LandNatureCoolDown:
            plot->coolDown = saturatingAdd(plot->coolDown, -static_cast<long long>(value));
            if (farmField()) farmField()->changeLandNature(plot->id, LandNatureCoolDown, plot->coolDown);
            if (plot->coolDown <= 0) {
                plot->coolDown = LandDynamicData::kRestSeconds;
                changePlotState(*plot, LandCanPlant);
            }
            break;
        case LandNatureState:
            // A plot that needs reclaiming changes only through the server's reclaim reply.
            if (plot->state != LandNeedReclaim)
                changePlotState(*plot, value);
            else if (gRequestPort)
                gRequestPort->onHttpModifyLandRequest(*plot);
            break;
        case LandNatureId:
            plot->id = value;
            break;
        default:
            break;
    }
}

void GameDataManage::modifyLandDynamicData(std::shared_ptr<LandDynamicData> fresh) {
    if (!fresh) return;
    auto plot = getLandDynamicData(fresh->id);
    if (!plot) return;
    plot->state = fresh->state;
    plot->plantNumber = fresh->plantNumber;
    if (plot->state == LandCanPlant) modifyUserInfo(UserInfoCoin, saturatingNegate(plot->reclaimPrice), 0);
    if (farmField()) farmField()->changeLandState(plot->id, plot->state);
}

void GameDataManage::modifyCropDynamicData(std::shared_ptr<CropDynamicData> fresh) {
    if (!fresh) return;
    auto crop = getCropDynamicData(fresh->id);
    if (!crop) return;
    crop->stage = fresh->stage;
    crop->stageCounter = fresh->stageCounter;
    crop->pestState = fresh->pestState;
    if (farmField()) farmField()->changeCropState(crop->id, crop->stage);
}

void GameDataManage::sawCrop(std::shared_ptr<CropDynamicData> crop) {
    if (!crop) return;
    keepFirst(crops_, crop);
    modifyLandDynamicData(crop->landId, LandNatureState, LandPlanted);
    if (farmField()) farmField()->saw(*crop);
    updateWareHouseDynamicData(kItemConsume);
}

void GameDataManage::harvestCrop(std::shared_ptr<WareHouseOutComeDynamicData> product, int cropId, int landId) {
    crops_.erase(cropId);
    if (farmField()) farmField()->harvestCrop(cropId);
    setWareHouseOutComeDynamicData(std::move(product));
}

// [SECTION] warehouse

void GameDataManage::updateWareHouseDynamicData(int itemKind) {
    switch (itemKind) {
        case kItemSeed:
            wareHouseSeeds_.clear();
            if (gRequestPort) gRequestPort->onHttpWareHouseSeedRequest();
            break;
        case kItemOutCome:
            wareHouseOutComes_.clear();
            if (gRequestPort) gRequestPort->onHttpWareHouseOutComeRequest();
            break;
        case kItemFactoryOutCome:
            wareHouseFactoryOutComes_.clear();
            if (gRequestPort) gRequestPort->onHttpWareHouseFactoryOutComeRequest();
            break;
        case kItemConsume:
            wareHouseConsumes_.clear();
            if (gRequestPort) gRequestPort->onHttpWareHouseConsumeRequest();
            break;
        default:
            break;
    }
    if (gRequestPort) gRequestPort->onHttpUserInfoRequest();
}

void GameDataManage::deleteWareHouseSeedDynamicData(int itemId) {
    for (auto it = wareHouseSeeds_.begin(); it != wareHouseSeeds_.end(); ++it) {
        if (it->second->itemId == itemId && it->second->quantity == 0) {
            wareHouseSeeds_.erase(it);
            return;
        }
    }
}

// [SECTION] factory

void GameDataManage::deductIngredient(const FactoryItemExchangeCriterion& criterion) {
    auto lower = [&criterion](const auto& stock) {
        if (stock) stock->quantity = saturatingAdd(stock->quantity, -static_cast<long long>(criterion.quantity));
    };
    switch (criterion.itemType) {
        case kItemSeed: lower(getWareHouseSeedDynamicDataByStaticId(criterion.itemId)); break;
        case kItemOutCome: lower(getWareHouseOutComeDynamicDataById(criterion.itemId)); break;
        case kItemFactoryOutCome: lower(getWareHouseFactoryOutComeDynamicDataByStaticId(criterion.itemId)); break;
        case kItemConsume: lower(getWareHouseConsumeDynamicDataByStaticId(criterion.itemId)); break;
        default: break;
    }
}

void GameDataManage::addFactoryOutCome(std::shared_ptr<FactoryOutComeDynamicData> production) {
    if (!production) return;
    keepFirst(productions_, production);
    if (auto recipe = getFactoryStaticData(production->factoryProductId))
        for (const auto& criterion : recipe->criteria) deductIngredient(*criterion);
    post(kStartFactoryOutComeSucessNotify);
}

void GameDataManage::deleteFactoryDynamicData(int productionId) {
    for (auto it = productions_.begin(); it != productions_.end(); ++it) {
        if (it->second->getId() == productionId) {
            productions_.erase(it);
            return;
        }
    }
}

void GameDataManage::modifyFactoryDynamicData(int productionId, FactoryOutComeDynamicNatureEnum nature) {
    auto production = getFactoryDynamicData(productionId);
    if (!production) return;
    if (nature == FactoryOutComeCountDown) {
        production->timeRemaining = saturatingAdd(production->timeRemaining, -1);
        if (production->timeRemaining <= 0 && production->state == FactoryOutComeDynamicData::kProducing) {
            production->timeRemaining = 0;
            production->state = FactoryOutComeDynamicData::kFinished;
        }
    }
    post(kChangeFactoryOutComeSucessNotify);
}

void GameDataManage::modifyFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> fresh) {
    if (!fresh) return;
    auto production = getFactoryDynamicData(fresh->id);
    if (!production) return;
    production->state = fresh->state;
    production->timeRemaining = fresh->timeRemaining;
    post(kChangeFactoryOutComeSucessNotify);
}

void GameDataManage::updateFactoryDynaicData() {
    productions_.clear();
    if (gRequestPort) gRequestPort->onHttpFactoryDynamicRequest();
}

// [SECTION] research

void GameDataManage::modifyResearchData(int researchId, int level) {
    auto progress = getResearchData(researchId);
    if (!progress) return;
    progress->level = level;
    post(kUpResearchSucessNotify);
}

// [SECTION] text

namespace {

// Bytes in the code point that `lead` starts; 0 when `lead` cannot start one.
std::size_t codePointWidth(unsigned char lead) {
    if (lead <= 0x7F) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 0;
}

}  // namespace

std::string GameDataManage::utf8_substr(const std::string& text, unsigned start, unsigned length) {
    constexpr unsigned kToTheEnd = std::numeric_limits<unsigned>::max();
    if (length == 0) return {};
    // Counted in 64 bits so that start + length cannot wrap around.
    const unsigned long long stop = length == kToTheEnd ? std::numeric_limits<unsigned long long>::max()
                                                        : static_cast<unsigned long long>(start) + length;
    std::size_t begin = std::string::npos;
    std::size_t end = text.size();
    unsigned long long codePoint = 0;
    for (std::size_t at = 0; at < text.size(); ++codePoint) {
        if (codePoint == start) begin = at;
        if (codePoint == stop) end = at;
        std::size_t width = codePointWidth(static_cast<unsigned char>(text[at]));
        if (width == 0) return {};
        at += width;
    }
    if (begin == std::string::npos) return {};
    return text.substr(begin, end - begin);
}
