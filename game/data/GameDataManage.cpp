// The store's life cycle, the setters that update a held record, research and the text helper. The
// other families have files of their own. Every operation runs on the main thread; nothing is locked.
#include "game/data/GameDataManage.h"

#include <limits>
#include <utility>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "game/data/FarmFieldPort.h"
#include "game/data/Global.h"
#include "game/data/NotificationNames.h"

// [SECTION] life cycle

namespace {

StoreRequestPort* gRequestPort = nullptr;

template <class T>
void copyQuantity(T& held, const T& fresh) {
    held.quantity = fresh.quantity;
}

}  // namespace

GameDataManage* GameDataManage::getInstance() { return engine::Singleton<GameDataManage>::instance(); }

void GameDataManage::clearData() { engine::Singleton<GameDataManage>::discard(); }

void GameDataManage::setRequestPort(StoreRequestPort* port) {
    [[maybe_unused]] static const bool uninstalledOnReset = engine::Singletons::onReset([] { gRequestPort = nullptr; });
    gRequestPort = port;
}

GameDataManage::GameDataManage() { initData(); }

GameDataManage::~GameDataManage() { releaseData(); }

// A fresh store holds what a released one holds: nothing.
void GameDataManage::initData() { releaseData(); }

void GameDataManage::releaseData() {
    tempId_ = 0;
    user_.reset();
    tables_ = Tables();
}

int GameDataManage::getTempId() { return --tempId_; }

FarmFieldPort* GameDataManage::farmField() { return Global::getInstance()->gameLayer; }

StoreRequestPort* GameDataManage::requestPort() { return gRequestPort; }

void GameDataManage::post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

// [SECTION] setters that update a held record

void GameDataManage::setWareHouseSeedDynamicData(std::shared_ptr<WareHouseSeedDynamicData> record) {
    tables_.wareHouseSeeds.insertOrUpdate(std::move(record), copyQuantity<WareHouseSeedDynamicData>);
}

void GameDataManage::setWareHouseOutComeDynamicData(std::shared_ptr<WareHouseOutComeDynamicData> record) {
    tables_.wareHouseOutComes.insertOrUpdate(std::move(record), copyQuantity<WareHouseOutComeDynamicData>);
}

void GameDataManage::setWareHouseConsumeDynamicData(std::shared_ptr<WareHouseConsumeDynamicData> record) {
    tables_.wareHouseConsumes.insertOrUpdate(std::move(record), copyQuantity<WareHouseConsumeDynamicData>);
}

void GameDataManage::setFactoryDynamicData(std::shared_ptr<FactoryOutComeDynamicData> record) {
    tables_.productions.insertOrUpdate(std::move(record),
                                       [](FactoryOutComeDynamicData& held, const FactoryOutComeDynamicData& fresh) {
                                           held.state = fresh.state;
                                       });
}

void GameDataManage::setResearchData(std::shared_ptr<ResearchDynamicData> record) {
    tables_.researchLevels.insertOrUpdate(std::move(record), [](ResearchDynamicData& held, const ResearchDynamicData& fresh) {
        held.id = fresh.id;
        held.level = fresh.level;
    });
}

void GameDataManage::setTaskDynamicData(std::shared_ptr<TaskDynamicData> record) {
    tables_.taskProgress.insertOrUpdate(std::move(record), [](TaskDynamicData& held, const TaskDynamicData& fresh) {
        held.currentQuantity = fresh.currentQuantity;
    });
}

void GameDataManage::setCropDynamicData(std::shared_ptr<CropDynamicData> record) {
    std::shared_ptr<CropDynamicData> filed = record;
    auto held = tables_.crops.insertOrUpdate(std::move(record), [](CropDynamicData& held, const CropDynamicData& fresh) {
        held.stage = fresh.stage;
        held.stageCounter = fresh.stageCounter;
        held.pestState = fresh.pestState;
    });
    // A crop list that arrives after the farm field was built still puts its crops on their plots.
    if (filed && !held && farmField()) farmField()->saw(*filed);
}

void GameDataManage::setPartnerItemStaticData(std::shared_ptr<CouponPartnerItemStaticData> item, int companyId) {
    if (!item) return;
    std::shared_ptr<CouponPartnerGroupStaticData>& group = tables_.partnerGroups.entry(companyId);
    if (!group) group = std::make_shared<CouponPartnerGroupStaticData>();
    group->addPartnerItem(std::move(item));
}

// [SECTION] research

void GameDataManage::modifyResearchData(int researchId, int level) {
    auto progress = getResearchData(researchId);
    if (!progress) return;
    progress->level = level;
    post(kUpResearchSucessNotify);
}

// [SECTION] text

// A malformed text gives the empty text rather than a cut that shows damaged characters.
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
        at = engine::Utf8::next(text, at, engine::Utf8::Malformed::EndsTheText);
        if (at == engine::Utf8::kMalformed) return {};
    }
    if (begin == std::string::npos) return {};
    return text.substr(begin, end - begin);
}
