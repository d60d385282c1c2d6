// Player extras: the lucky dial's prize list, loaded once by the staged loader.
#include "game/data/DrawingStaticData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

std::span<const LinkSever::Operation> LinkSever::extraOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpGetDrawingItemResponse, "Prize/getPriceList"},
    };
    return kRows;
}

void LinkSever::onHttpGetDrawingItemRequest() {
    request(&LinkSever::onHttpGetDrawingItemResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpGetDrawingItemResponse(const ServerReply& reply) {
    fileEachElement(reply, &DrawingStaticData::fromPrizeList, &GameDataManage::setDrawingItemStaticData);
    advanceLoader();
}
