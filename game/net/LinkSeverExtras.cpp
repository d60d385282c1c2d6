// Player extras: the lucky dial's prize list, loaded once by the staged loader.
#include "game/data/DrawingStaticData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {

constexpr const char* kPrizeListPath = "Prize/getPriceList";

}  // namespace

void LinkSever::onHttpGetDrawingItemRequest() {
    sendToApi(kPrizeListPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpGetDrawingItemResponse);
}

void LinkSever::onHttpGetDrawingItemResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kPrizeListPath)) return;
    fileEachElement(reply, &DrawingStaticData::fromPrizeList, &GameDataManage::setDrawingItemStaticData);
    advanceLoader();
}
