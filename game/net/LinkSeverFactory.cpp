// Factory operations: the recipe catalog and the player's running productions. A production list
// reply always has the factory panel rebuild, through "ReloadFactoryNotify".
#include <rapidjson/document.h>

#include "game/data/FactoryOutComeDynamicData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/NotificationNames.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

std::span<const LinkSever::Operation> LinkSever::factoryOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpFactoryStaticResponse, "Make/get_all_product_recipe_list"},
        {&LinkSever::onHttpFactoryDynamicResponse, "Make/get_existing_process_s"},
    };
    return kRows;
}

void LinkSever::onHttpFactoryStaticRequest() {
    request(&LinkSever::onHttpFactoryStaticResponse, FormBody().field("is_enabled", 1).field("pky", accessKey()));
}

void LinkSever::onHttpFactoryStaticResponse(const ServerReply& reply) {
    fileEachElement(reply, &FactoryProductionOutComeStaticData::fromRecipe, &GameDataManage::setFactoryStaticData);
    advanceLoader();
}

void LinkSever::onHttpFactoryDynamicRequest() {
    FormBody unclaimed;
    unclaimed.field("is_claimed", 0).field("is_enabled", 1);
    request(&LinkSever::onHttpFactoryDynamicResponse, sessionFields(unclaimed).field("pky", accessKey()));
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
