// Player extras: the lucky dial's prize list (loaded once by the staged loader) and its spin, and the
// game notice from the announcement address outside the API.
#include "game/data/DrawingStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/JsonFields.h"
#include "game/net/DialPanelPort.h"
#include "game/net/FormBody.h"
#include "game/net/GameConfig.h"
#include "game/net/GameNoticePort.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {
// Names the notice in log lines; its address is GameConfig::announceUrl.
constexpr const char* kGameNoticeName = "game notice";
}

std::span<const LinkSever::Operation> LinkSever::extraOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpGetDrawingItemResponse, "Prize/getPriceList"},
        {&LinkSever::onHttpDailResponse, "Prize/getPrice_s", Blocking::Yes, OnRefusal::ShortOfDiamonds},
    };
    return kRows;
}

// [SECTION] dial

void LinkSever::onHttpGetDrawingItemRequest() {
    request(&LinkSever::onHttpGetDrawingItemResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpGetDrawingItemResponse(const ServerReply& reply) {
    fileEachElement(reply, &DrawingStaticData::fromPrizeList, &GameDataManage::setDrawingItemStaticData);
    advanceLoader();
}

void LinkSever::onHttpDailRequest() {
    request(&LinkSever::onHttpDailResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpDailResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data || !data->IsObject()) return;
    if (reply.code() == kShortOfDiamondsCode) {
        // The server's count of the diamonds held corrects the client's, silently; the wheel stays.
        if (json::member(*data, "p_remain_diamond")) store()->modifyDiamond(json::atoiMember(*data, "p_remain_diamond"));
        return;
    }
    if (!json::member(*data, "p_id")) return;
    DialPanelPort* dial = Global::getInstance()->dailLayer;
    if (!dial) return;
    dial->startRotate(json::atoiMember(*data, "p_id"));
    dial->loadDrawingResult(json::atoiMember(*data, "p_type"), json::atoiMember(*data, "p_number"),
                            json::atoiMember(*data, "p_itemID"), json::atoiMember(*data, "p_remain_diamond"));
}

// [SECTION] game notice

void LinkSever::onHttpGameNoticeRequest() {
    static constexpr Operation kGameNotice{nullptr, kGameNoticeName, Blocking::No, OnRefusal::CodeNotRead};
    send(GameConfig::getInstance().announceUrl(), FormBody().field("pky", accessKey()).text(),
         [this](const engine::HttpResponse* response) {
             ServerReply reply;
             if (receive(kGameNotice, response, reply)) onHttpGameNoticeResponse(reply);
         },
         Blocking::No);
}

void LinkSever::onHttpGameNoticeResponse(const ServerReply& reply) {
    if (gameNoticePort_) gameNoticePort_->showGameNotice(reply.document());
}
