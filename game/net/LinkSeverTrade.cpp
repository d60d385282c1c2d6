// The four warehouse lists. A list reply that follows a change of stock (a purchase, a sale, a claimed
// production) announces it, once, to the panels that show the stock.
#include <string>

#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/WareHouseConsumeDynamicData.h"
#include "game/data/WareHouseFactoryOutComeDynamicData.h"
#include "game/data/WareHouseOutComeDynamicData.h"
#include "game/data/WareHouseSeedDynamicData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {

constexpr const char* kWarehousePath = "Crops/getwarehouseList_s";

// What a warehouse list puts between the session fields: the item kind.
FormBody itemKindField(int itemKind) {
    FormBody kind;
    kind.field("type", itemKind);
    return kind;
}

}  // namespace

std::span<const LinkSever::Operation> LinkSever::tradeOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpWareHouseSeedResponse, kWarehousePath},
        {&LinkSever::onHttpWareHouseOutComeResponse, kWarehousePath},
        {&LinkSever::onHttpWareHouseConsumeResponse, kWarehousePath},
        {&LinkSever::onHttpWareHouseFactoryOutComeResponse, kWarehousePath},
    };
    return kRows;
}

// The factory-product list adds the partner-points notification after the two stock notifications.
void LinkSever::announceStockChange(bool factoryProducts) {
    if (!stockChangePending) return;
    post(kBuyItemSucessNotify);
    post(kSellItemSucessNotify);
    if (factoryProducts) post(kEssenceChangeNotify);
    stockChangePending = false;
}

// [SECTION] requests

void LinkSever::onHttpWareHouseSeedRequest() {
    request(&LinkSever::onHttpWareHouseSeedResponse, sessionFields(itemKindField(kItemSeed)).field("pky", accessKey()));
}

void LinkSever::onHttpWareHouseOutComeRequest() {
    request(&LinkSever::onHttpWareHouseOutComeResponse,
            sessionFields(itemKindField(kItemOutCome)).field("pky", accessKey()));
}

void LinkSever::onHttpWareHouseConsumeRequest() {
    request(&LinkSever::onHttpWareHouseConsumeResponse,
            sessionFields(itemKindField(kItemConsume)).field("pky", accessKey()));
}

void LinkSever::onHttpWareHouseFactoryOutComeRequest() {
    request(&LinkSever::onHttpWareHouseFactoryOutComeResponse,
            sessionFields(itemKindField(kItemFactoryOutCome)).field("pky", accessKey()));
}

// [SECTION] replies

void LinkSever::onHttpWareHouseSeedResponse(const ServerReply& reply) {
    fileEachElement(reply, &WareHouseSeedDynamicData::fromWarehouseList, &GameDataManage::setWareHouseSeedDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseOutComeResponse(const ServerReply& reply) {
    fileEachElement(reply, &WareHouseOutComeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseOutComeDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseConsumeResponse(const ServerReply& reply) {
    fileEachElement(reply, &WareHouseConsumeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseConsumeDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseFactoryOutComeResponse(const ServerReply& reply) {
    fileEachElement(reply, &WareHouseFactoryOutComeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseFactoryOutComeDynamicData);
    announceStockChange(true);
}
