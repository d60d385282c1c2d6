// Factory operations: the recipe catalog and the player's running productions. A production list
// reply always has the factory panel rebuild, through "ReloadFactoryNotify".
#include <rapidjson/document.h>

#include "game/app/NotificationNames.h"
#include "game/data/FactoryOutComeDynamicData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {

constexpr const char* kRecipeListPath = "Make/get_all_product_recipe_list";
constexpr const char* kProductionListPath = "Make/get_existing_process_s";

}  // namespace

void LinkSever::onHttpFactoryStaticRequest() {
    sendToApi(kRecipeListPath, FormBody().field("is_enabled", 1).field("pky", accessKey()),
              &LinkSever::onHttpFactoryStaticResponse);
}

void LinkSever::onHttpFactoryStaticResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kRecipeListPath)) return;
    fileEachElement(reply, &FactoryProductionOutComeStaticData::fromRecipe, &GameDataManage::setFactoryStaticData);
    advanceLoader();
}

void LinkSever::onHttpFactoryDynamicRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("is_claimed", 0).field("is_enabled", 1);
    body.field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kProductionListPath, body, &LinkSever::onHttpFactoryDynamicResponse);
}

void LinkSever::onHttpFactoryDynamicResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kProductionListPath)) return;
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
