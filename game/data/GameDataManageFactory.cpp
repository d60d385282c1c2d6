// The factory's productions: starting one takes its recipe's ingredients from the warehouse; every
// change of a production is announced.
#include <utility>

#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/SaturatingMath.h"
#include "game/data/StoreRequestPort.h"

// Works on the records the store already holds: the getters hand out shared pointers, so a change
// made through one is a change in the tables. A start files the production, looks up its recipe,
// lowers one stock per criterion here, and posts last, so listeners read the reduced quantities.
// An ingredient without a stock record is skipped.
void GameDataManage::deductIngredient(const FactoryItemExchangeCriterion& criterion) {
    auto lower = [&criterion](const auto& stock) {
        // The quantity is widened before it is negated, so the negation cannot overflow an int; a
        // stock of 10 and a criterion of 4 leave 6.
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
    tables_.productions.keepFirst(production);
    if (auto recipe = getFactoryStaticData(production->factoryProductId))
        for (const auto& criterion : recipe->criteria) deductIngredient(*criterion);
    post(kStartFactoryOutComeSucessNotify);
}

void GameDataManage::deleteFactoryDynamicData(int productionId) {
    tables_.productions.eraseFirst(
        [productionId](const FactoryOutComeDynamicData& production) { return production.getId() == productionId; });
}

void GameDataManage::modifyFactoryDynamicData(int productionId, FactoryOutComeDynamicNatureEnum nature) {
    auto production = getFactoryDynamicData(productionId);
    if (!production) return;
    if (nature == FactoryOutComeCountDown) {
        production->timeRemaining = saturatingAdd(production->timeRemaining, -1);
        // With 1 left, the tick gives 0 and a producing record becomes finished; a production in
        // another state keeps that state.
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
    // Cleared first so that records filed afterwards enter whole: setFactoryDynamicData copies
    // only the state into a record still held, which would keep its old timeRemaining. Without a
    // server link the table stays empty.
    tables_.productions.clear();
    if (requestPort()) requestPort()->onHttpFactoryDynamicRequest();
}
