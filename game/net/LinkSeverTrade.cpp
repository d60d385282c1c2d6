// The four warehouse lists. A list reply that follows a change of stock (a purchase, a sale, a claimed
// production) announces it, once, to the panels that show the stock.
#include <string>

#include "game/app/NotificationNames.h"
#include "game/data/ItemKind.h"
#include "game/data/UserData.h"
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

FormBody warehouseBody(const UserData& user, int itemKind, const std::string& accessKey) {
    FormBody body;
    body.field("user_id", user.id).field("type", itemKind).field("sess_key", user.sessKey).field("pky", accessKey);
    return body;
}

}  // namespace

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
    sendToApi(kWarehousePath, warehouseBody(player(), kItemSeed, accessKey()), &LinkSever::onHttpWareHouseSeedResponse);
}

void LinkSever::onHttpWareHouseOutComeRequest() {
    sendToApi(kWarehousePath, warehouseBody(player(), kItemOutCome, accessKey()),
              &LinkSever::onHttpWareHouseOutComeResponse);
}

void LinkSever::onHttpWareHouseConsumeRequest() {
    sendToApi(kWarehousePath, warehouseBody(player(), kItemConsume, accessKey()),
              &LinkSever::onHttpWareHouseConsumeResponse);
}

void LinkSever::onHttpWareHouseFactoryOutComeRequest() {
    sendToApi(kWarehousePath, warehouseBody(player(), kItemFactoryOutCome, accessKey()),
              &LinkSever::onHttpWareHouseFactoryOutComeResponse);
}

// [SECTION] replies

void LinkSever::onHttpWareHouseSeedResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "seed warehouse list")) return;
    fileEachElement(reply, &WareHouseSeedDynamicData::fromWarehouseList, &GameDataManage::setWareHouseSeedDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseOutComeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "harvest product warehouse list")) return;
    fileEachElement(reply, &WareHouseOutComeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseOutComeDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseConsumeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "consumable warehouse list")) return;
    fileEachElement(reply, &WareHouseConsumeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseConsumeDynamicData);
    announceStockChange(false);
}

void LinkSever::onHttpWareHouseFactoryOutComeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "factory product warehouse list")) return;
    fileEachElement(reply, &WareHouseFactoryOutComeDynamicData::fromWarehouseList,
                    &GameDataManage::setWareHouseFactoryOutComeDynamicData);
    announceStockChange(true);
}
