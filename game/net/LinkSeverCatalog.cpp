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

// Fetches each item catalog with a request that sets the item kind, and files the reply's elements
// in the store. Item kind, reply handler, element parser and store setter form one set per catalog
// and must be changed together. A mismatch would parse one kind of item as another.
constexpr const char* kCatalogPath = "Crops/get_item_list";

// The access key is a parameter because this free function cannot call LinkSever's own
// accessKey().
FormBody catalogBody(int itemKind, const std::string& accessKey) {
    FormBody body;
    body.field("item_type", itemKind).field("pky", accessKey);
    return body;
}

}  // namespace

std::span<const LinkSever::Operation> LinkSever::catalogOperations() {
    // The path is the same in all four rows, so only the handler pointer tells the operations
    // apart.
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpStaticSeedResponse, kCatalogPath},
        {&LinkSever::onHttpStaticConsumeResponse, kCatalogPath},
        {&LinkSever::onHttpStaticOutComeResponse, kCatalogPath},
        {&LinkSever::onHttpStaticFactoryOutComeResponse, kCatalogPath},
    };
    return kRows;
}

// [SECTION] requests

void LinkSever::onHttpStaticSeedRequest() {
    request(&LinkSever::onHttpStaticSeedResponse, catalogBody(kItemSeed, accessKey()));
}

void LinkSever::onHttpStaticConsumeRequest() {
    request(&LinkSever::onHttpStaticConsumeResponse, catalogBody(kItemConsume, accessKey()));
}

void LinkSever::onHttpStaticOutComeRequest() {
    request(&LinkSever::onHttpStaticOutComeResponse, catalogBody(kItemOutCome, accessKey()));
}

void LinkSever::onHttpStaticFactoryOutComeRequest() {
    request(&LinkSever::onHttpStaticFactoryOutComeResponse, catalogBody(kItemFactoryOutCome, accessKey()));
}

// [SECTION] replies

void LinkSever::onHttpStaticSeedResponse(const ServerReply& reply) {
    fileEachElement(reply, &SeedStaticData::fromCatalogItem, &GameDataManage::setSeedStaticData);
    // Runs after the filing, so the loader's next stage finds the seeds in the store. It does not
    // depend on how many were filed: an empty list moves the loader on as well.
    advanceLoader();
}

void LinkSever::onHttpStaticConsumeResponse(const ServerReply& reply) {
    // Leaves the loader where it is, so no stage may count on this reply to move it on.
    fileEachElement(reply, &ConsumeStaticData::fromCatalogItem, &GameDataManage::setConsumeStaticData);
}

void LinkSever::onHttpStaticOutComeResponse(const ServerReply& reply) {
    fileEachElement(reply, &OutComeStaticData::fromCatalogItem, &GameDataManage::setOutComeStaticData);
}

void LinkSever::onHttpStaticFactoryOutComeResponse(const ServerReply& reply) {
    fileEachElement(reply, &FactoryOutComeStaticData::fromCatalogItem, &GameDataManage::setFactoryOutComeStaticData);
}
