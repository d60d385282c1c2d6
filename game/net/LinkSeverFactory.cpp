// Factory operations: the recipe catalog, the player's running productions, starting and claiming a
// production; and the coin exchange. A reply that changes the productions has the factory panel
// rebuild, through "ReloadFactoryNotify". The claim names only the production and the coin exchange
// only the player, so the session fields follow their fields.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/FactoryOutComeDynamicData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/ItemKind.h"
#include "game/data/JsonFields.h"
#include "game/data/NotificationNames.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

std::span<const LinkSever::Operation> LinkSever::factoryOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpFactoryStaticResponse, "Make/get_all_product_recipe_list"},
        {&LinkSever::onHttpFactoryDynamicResponse, "Make/get_existing_process_s"},
        {&LinkSever::onHttpAddFactoryDynamicResponse, "Make/start_product_process_s", Blocking::Yes},
        {&LinkSever::onHttpGetFactoryDynamicResponse, "Make/claim_done_process", Blocking::Yes},
        {&LinkSever::onHttpBuyCoinResponse, "User/addGold", Blocking::Yes},
    };
    return kRows;
}

// [SECTION] requests

void LinkSever::onHttpFactoryStaticRequest() {
    request(&LinkSever::onHttpFactoryStaticResponse, FormBody().field("is_enabled", 1).field("pky", accessKey()));
}

void LinkSever::onHttpFactoryDynamicRequest() {
    FormBody unclaimed;
    unclaimed.field("is_claimed", 0).field("is_enabled", 1);
    request(&LinkSever::onHttpFactoryDynamicResponse, sessionFields(unclaimed).field("pky", accessKey()));
}

void LinkSever::onHttpAddFactoryOutComeDynamicRequest(int recipeId) {
    FormBody recipe;
    recipe.field("product_id", recipeId);
    request(&LinkSever::onHttpAddFactoryDynamicResponse, sessionFields(recipe).field("pky", accessKey()));
}

void LinkSever::onHttpGetFactoryOutComeDynamicRequest(int productionId) {
    FormBody body;
    body.field("process_id", productionId).field("pky", accessKey());
    request(&LinkSever::onHttpGetFactoryDynamicResponse, body.append(sessionFields()));
}

void LinkSever::onHttpBuyCoinRequest(int coins) {
    FormBody body;
    body.field("uid", player().id).field("glodN", coins);
    request(&LinkSever::onHttpBuyCoinResponse, body.append(sessionFields()));
}

// [SECTION] replies

void LinkSever::onHttpFactoryStaticResponse(const ServerReply& reply) {
    fileEachElement(reply, &FactoryProductionOutComeStaticData::fromRecipe, &GameDataManage::setFactoryStaticData);
    advanceLoader();
}

void LinkSever::onHttpFactoryDynamicResponse(const ServerReply& reply) {
    if (reply.dataArray()) {
        const int serverTime = serverTimeOf(reply);
        fileEachElement(
            reply,
            [serverTime](const rapidjson::Value& element) {
                return FactoryOutComeDynamicData::fromProductionList(element, serverTime);
            },
            &GameDataManage::setFactoryDynamicData);
        stockChangePending = true;
    }
    if (!stockChangePending) return;
    post(kReloadFactoryNotify);
    stockChangePending = false;
}

// The reply carries neither the new balance nor the stock: the client takes the cost and the
// ingredients from its own copy. The coins go through the store so that the HUD shows them at once.
void LinkSever::onHttpAddFactoryDynamicResponse(const ServerReply& reply) {
    if (const rapidjson::Value* data = reply.data()) {
        if (std::shared_ptr<FactoryOutComeDynamicData> production =
                FactoryOutComeDynamicData::fromStartReply(*data, serverTimeOf(reply)))
            store()->addFactoryOutCome(production);
    }
    store()->modifyUserInfo(UserInfoCoin, -FactoryProductionOutComeStaticData::kProductionCost, 0);
    post(kReloadFactoryNotify);
}

// "info" is not read: the product's stock and the experience come with the lists fetched again.
void LinkSever::onHttpGetFactoryDynamicResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"process_id", "info"})) return;
    stockChangePending = true;
    store()->updateWareHouseDynamicData(kItemFactoryOutCome);
    store()->deleteFactoryDynamicData(json::atoiMember(*data, "process_id"));
    post(kReloadFactoryNotify);
    onHttpUserInfoRequest();
}

void LinkSever::onHttpBuyCoinResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    if (std::shared_ptr<UserData> fresh = UserData::fromBuyCoinReply(*reply.data())) store()->modifyUserInfo(fresh);
}
