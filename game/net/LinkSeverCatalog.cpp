// The four item catalogs, loaded once per login by the staged loader; only the seed catalog's reply
// moves the loader on. They share one path and differ in the item kind sent.
#include "game/data/ConsumeStaticData.h"
#include "game/data/FactoryOutComeStaticData.h"
#include "game/data/ItemKind.h"
#include "game/data/OutComeStaticData.h"
#include "game/data/SeedStaticData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {

constexpr const char* kCatalogPath = "Crops/get_item_list";

}  // namespace

// [SECTION] requests

void LinkSever::onHttpStaticSeedRequest() {
    sendToApi(kCatalogPath, FormBody().field("item_type", kItemSeed).field("pky", accessKey()),
              &LinkSever::onHttpStaticSeedResponse);
}

void LinkSever::onHttpStaticConsumeRequest() {
    sendToApi(kCatalogPath, FormBody().field("item_type", kItemConsume).field("pky", accessKey()),
              &LinkSever::onHttpStaticConsumeResponse);
}

void LinkSever::onHttpStaticOutComeRequest() {
    sendToApi(kCatalogPath, FormBody().field("item_type", kItemOutCome).field("pky", accessKey()),
              &LinkSever::onHttpStaticOutComeResponse);
}

void LinkSever::onHttpStaticFactoryOutComeRequest() {
    sendToApi(kCatalogPath, FormBody().field("item_type", kItemFactoryOutCome).field("pky", accessKey()),
              &LinkSever::onHttpStaticFactoryOutComeResponse);
}

// [SECTION] replies

void LinkSever::onHttpStaticSeedResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "seed catalog")) return;
    fileEachElement(reply, &SeedStaticData::fromCatalogItem, &GameDataManage::setSeedStaticData);
    advanceLoader();
}

void LinkSever::onHttpStaticConsumeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "consumable catalog")) return;
    fileEachElement(reply, &ConsumeStaticData::fromCatalogItem, &GameDataManage::setConsumeStaticData);
}

void LinkSever::onHttpStaticOutComeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "harvest product catalog")) return;
    fileEachElement(reply, &OutComeStaticData::fromCatalogItem, &GameDataManage::setOutComeStaticData);
}

void LinkSever::onHttpStaticFactoryOutComeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, "factory product catalog")) return;
    fileEachElement(reply, &FactoryOutComeStaticData::fromCatalogItem, &GameDataManage::setFactoryOutComeStaticData);
}
