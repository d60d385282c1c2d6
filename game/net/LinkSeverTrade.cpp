// The four warehouse lists, buying and selling. A purchase or a sale does not say what the stock and
// the balances became: the kind's list and the player record are fetched again, and the list reply
// that follows announces the change of stock, once, to the panels that show it.
#include <string>

#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/JsonFields.h"
#include "game/data/NotificationNames.h"
#include "game/data/WareHouseConsumeDynamicData.h"
#include "game/data/WareHouseFactoryOutComeDynamicData.h"
#include "game/data/WareHouseOutComeDynamicData.h"
#include "game/data/WareHouseSeedDynamicData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ManureShopPanelPort.h"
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
        {&LinkSever::onHttpBuyItemResponse, "Crops/buyitems_s", Blocking::Yes},
        {&LinkSever::onHttpSellItemResponse, "Crops/sellCrops_s", Blocking::Yes},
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

void LinkSever::onHttpBuyItemRequest(int itemKind, int itemId, int quantity) {
    FormBody item;
    item.field("i_type", itemKind).field("itemID", itemId).field("itemN", quantity);
    request(&LinkSever::onHttpBuyItemResponse, sessionFields(item).field("pky", accessKey()));
}

void LinkSever::onHttpSellItemRequest(int itemKind, int itemId, int quantity) {
    FormBody item;
    item.field("type", itemKind).field("cid", itemId).field("cNumber", quantity);
    request(&LinkSever::onHttpSellItemResponse, sessionFields(item).field("pky", accessKey()));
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

// The bought item's row names its kind; the other members are only checked for.
void LinkSever::onHttpBuyItemResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"w_id", "w_itemsID", "w_itemsNumber", "w_type", "itemSellPrice"})) return;
    stockChangePending = true;
    store()->updateWareHouseDynamicData(json::atoiMember(*data, "w_type"));
    if (ManureShopPanelPort* manureShop = Global::getInstance()->manureShopLayer) manureShop->buySucess();
}

void LinkSever::onHttpSellItemResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"type", "cid", "cNumber"})) return;
    stockChangePending = true;
    store()->updateWareHouseDynamicData(json::atoiMember(*data, "type"));
}
