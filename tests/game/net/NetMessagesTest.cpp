// Messages, partners, promotion codes and the dial prizes: the message list with its unread count and
// notifications, the read and deleted marks, the partner items filed by company, the companies' opened
// status, the exchange, the promotion code claim, and the prize list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"

using Strings = std::vector<std::string>;

// Drives the link's message, partner, code and prize requests with hand-written replies and checks
// what each leaves behind: alert texts, records in the store, names in `posted` and the requests
// sent next. Requests are numbered from zero in sending order, and `reply`, `failTransfer`,
// `bodyOf` and `pathsSince` take that number, so each follow-up request shifts the numbers after
// it. This first test fixes every path and the exact order of the body fields. The code `happy
// farm&co=1` must arrive as `happy+farm%26co%3D1`, because a bare & would start a second field.
TEST_F(NetTest, MessagePartnerAndDialRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    expectRequests({
        {"onHttpMessageExchangeRequestNoStartLayer", [](LinkSever& l) { l.onHttpMessageExchangeRequestNoStartLayer(); }, "Message/get_exchange_message_s",
         "user_id=7&is_deleted=false&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpPartnerItemRequest", [](LinkSever& l) { l.onHttpPartnerItemRequest(); }, "Ame/get_item_list", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetPartnerStatusRequest", [](LinkSever& l) { l.onHttpGetPartnerStatusRequest(); }, "ame/getCompanysInfo", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetDrawingItemRequest", [](LinkSever& l) { l.onHttpGetDrawingItemRequest(); }, "Prize/getPriceList", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpMessageExchangeReadRequest", [](LinkSever& l) { l.onHttpMessageExchangeReadRequest(31); },
         "Message/mark_exchange_message_read_status", "message_id=31&is_read=1&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"onHttpMessageExchangeDeleteRequest", [](LinkSever& l) { l.onHttpMessageExchangeDeleteRequest(32); },
         "Message/mark_exchange_message_deleted_status", "message_id=32&is_deleted=1&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"onHttpAmeItemExchangeRequest", [](LinkSever& l) { l.onHttpAmeItemExchangeRequest(14, 1); }, "Ame/exchange_item_s",
         "user_id=7&item_id=14&quantity=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpPromotionCodeRequest", [](LinkSever& l) { l.onHttpPromotionCodeRequest("happy farm&co=1"); },
         "promotion/claim_promotion_code_s", "user_id=7&sess_key=s3ss10n&code=happy+farm%26co%3D1&pky=QWZKPLVBNXJYTCD"},
    });
}

// A player is filed first, so a missing player cannot be the reason that nothing goes out.
TEST_F(NetTest, AnExchangeWithoutAnItemOrAQuantityIsNotSent) {
    filePlayer();
    // The first element names the pair type, which lets the other two be plain braces. Each pair
    // breaks one condition: item 0, quantity 0, and item -3, which a comparison with zero alone
    // would let through.
    for (auto [item, quantity] : {std::pair{0, 1}, {14, 0}, {-3, 1}}) link().onHttpAmeItemExchangeRequest(item, quantity);
    EXPECT_EQ(sentCount(), 0u);
}

// A deletion is also what redeems a coupon at a shop's counter: a refused one must not pass in silence
// while the coupon is on show.
TEST_F(NetTest, AReadMarkShowsOnlyAFailedTransferWhileADeletionAlsoShowsItsRefusal) {
    filePlayer();
    // `body` keeps two failures apart: without a value the transfer itself fails, while the HTML
    // text arrives as a reply that cannot be read. A read mark is silent about the second, a
    // deletion alerts for both. `then` holds the paths sent after the mark's own request.
    struct Case {
        const char* row;
        bool deletion;
        std::optional<std::string> body;  // none: the transfer fails
        Strings alerts;
        Strings then;
    } cases[] = {
        {"a read mark done", false, success("{}"), {}, {}},
        {"a read mark refused", false, refusal(1, "找不到這封郵件"), {}, {}},
        {"a read mark answered with no reply", false, "<html>busy</html>", {}, {}},
        {"a read mark whose transfer failed", false, std::nullopt, {"網絡錯誤"}, {}},
        {"a deletion done", true, success("{}"), {}, {}},
        {"a deletion refused", true, refusal(1, "這封郵件已經刪除或不存在"), {"這封郵件已經刪除或不存在"}, {"User/view_s"}},
        {"a deletion answered with no reply", true, "<html>busy</html>", {"網絡錯誤"}, {}},
        {"a deletion whose transfer failed", true, std::nullopt, {"網絡錯誤"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Alerts stay in the scene, so those of the row before would be found again by
        // `alertTexts`.
        scene->removeAllChildren();
        // Taken before sending, because rows do not use up the same number of requests: the
        // refused deletion is request 5 and its refresh request 6, so the next row starts at 7.
        size_t index = sentCount();
        c.deletion ? link().onHttpMessageExchangeDeleteRequest(5) : link().onHttpMessageExchangeReadRequest(5);
        c.body ? reply(index, *c.body) : failTransfer(index);
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(pathsSince(index + 1), c.then);
    }
}

// The deletions are requests 0 and 1 and the read mark is 2, so a count of 3 after both list
// requests means that the list is held back. The deletions are answered in reverse order, one by a
// success and one by a failed transfer, and the read mark is never answered at all.
TEST_F(NetTest, AMessageListAskedForWhileDeletionsAreOnTheirWayGoesWhenTheLastIsAnswered) {
    filePlayer();
    link().onHttpMessageExchangeDeleteRequest(3);
    link().onHttpMessageExchangeDeleteRequest(4);
    link().onHttpMessageExchangeReadRequest(4);
    link().onHttpMessageExchangeRequestNoStartLayer();
    link().onHttpMessageExchangeRequestNoStartLayer();
    ASSERT_EQ(sentCount(), 3u) << "the list waits for the deletions, not for a read mark";

    // Answers the deletion of message 4 only; that of message 3 is still open, so the list has to
    // go on waiting.
    reply(1, success("{}"));
    EXPECT_EQ(sentCount(), 3u);
    failTransfer(0);
    ASSERT_EQ(pathsSince(3), Strings{"Message/get_exchange_message_s"}) << "a failed deletion counts as answered, and two asks send one list";

    // The list sent as request 3 is still unanswered, yet this ask goes out as request 4: an open
    // list request does not block another, unlike an open exchange or code.
    link().onHttpMessageExchangeRequestNoStartLayer();
    EXPECT_EQ(pathsSince(4), Strings{"Message/get_exchange_message_s"}) << "with nothing on its way the list goes at once";
}

TEST_F(NetTest, AnExchangeShowsItsSuccessThenSetsThePointsAndReloadsTheMessagesProductsAndPlayer) {
    auto user = filePlayer();
    // Differs from the 30 in the reply, so the check below cannot pass on a value that was there
    // before. `user` is the record the link updates, not a copy.
    user->amePoint = 50;
    link().onHttpAmeItemExchangeRequest(14, 1);
    reply(0, success(R"({"id":"88","ame_point":"30"})"));

    EXPECT_EQ(alertTexts(), Strings{"兌換成功"});
    EXPECT_EQ(user->amePoint, 30);
    EXPECT_TRUE(posted.names.empty()) << "the points are set without a notification; the player reload brings one";
    EXPECT_EQ(pathsSince(1), (Strings{"Message/get_exchange_message_s", "Crops/getwarehouseList_s", "User/view_s"}));
    // Request 0 is the exchange and 1 the message list, so 2 is the stock request. Its path is the
    // same for every kind of stock and only the body tells them apart; the & on both sides keeps a
    // longer number such as 40 from matching.
    EXPECT_NE(bodyOf(2).find("&type=4&"), std::string::npos) << "the factory products";
}

// The new points are taken only from a complete reply. The first one carries `ame_point` 30 but no
// `id`, so the points stay at 50 and no reload follows, though the success alert still shows.
TEST_F(NetTest, AnExchangeWithoutItsMembersOnlyShowsItsSuccessAndARefusalChangesNothing) {
    auto user = filePlayer();
    user->amePoint = 50;
    link().onHttpAmeItemExchangeRequest(14, 1);
    reply(0, success(R"({"ame_point":"30"})"));
    // The same exchange may go out again as request 1 only because request 0 has been answered.
    link().onHttpAmeItemExchangeRequest(14, 1);
    reply(1, successWithoutData());
    EXPECT_EQ(alertTexts(), (Strings{"兌換成功", "兌換成功"}));
    EXPECT_EQ(user->amePoint, 50);
    EXPECT_EQ(sentCount(), 2u);

    scene->removeAllChildren();
    link().onHttpAmeItemExchangeRequest(14, 1);
    reply(2, refusal(1, "鑽石不足"));
    EXPECT_EQ(alertTexts(), Strings{"鑽石不足"});
    EXPECT_EQ(user->amePoint, 50);
    EXPECT_EQ(pathsSince(3), Strings{"User/view_s"}) << "only the refresh that follows every refusal";
}

// A second tap before the answer would pay for a second coupon, or have a code just granted refused.
TEST_F(NetTest, AnExchangeOrACodeAskedForAgainBeforeItsAnswerIsNotSentTwice) {
    filePlayer();
    // The rows go through the ways a request can end, since each of them has to lift the block on
    // asking again. `answer` is not read when `fails` is set. A refused code has no row of its
    // own: the refusal that closes each round covers it.
    struct Case {
        const char* row;
        std::function<void()> send;
        std::string answer;
        bool fails;
    } cases[] = {
        {"an exchange answered", [this] { link().onHttpAmeItemExchangeRequest(14, 1); }, success(R"({"id":"88","ame_point":"30"})"), false},
        {"an exchange refused", [this] { link().onHttpAmeItemExchangeRequest(14, 1); }, refusal(1, "植物精華不足"), false},
        {"an exchange whose transfer failed", [this] { link().onHttpAmeItemExchangeRequest(14, 1); }, "", true},
        {"a code answered", [this] { link().onHttpPromotionCodeRequest("CODE"); }, success(R"({"type":"gift"})"), false},
        {"a code whose transfer failed", [this] { link().onHttpPromotionCodeRequest("CODE"); }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const size_t first = sentCount();
        c.send();
        c.send();
        ASSERT_EQ(sentCount(), first + 1) << "the second tap is not sent while the first is unanswered";
        c.fails ? failTransfer(first) : reply(first, c.answer);
        // Counted afresh because the answer may send requests of its own. In the first row the
        // exchange is request 0 and its three reloads are 1 to 3, so `next` is 4.
        const size_t next = sentCount();
        c.send();
        EXPECT_EQ(sentCount(), next + 1) << "once answered, it can be asked for again";
        // Leaves nothing open for the next row, which may send the same request; its first tap
        // would otherwise be held back and its count would be one short.
        reply(next, refusal(1, "x"));
    }
}

TEST_F(NetTest, APromotionCodeIsConfirmedUnlessItIsTheWelcomeCodeAndRefreshesTheStockPlayerAndMessages) {
    filePlayer();
    // The three stock requests share one path, so this list fixes their number and place but not
    // which kind of stock each asks for.
    const Strings granted{"Crops/getwarehouseList_s", "Crops/getwarehouseList_s", "Crops/getwarehouseList_s",
                          "User/view_s", "Message/get_exchange_message_s"};
    // The welcome code loses only its alert and still brings the full refresh. An empty data
    // object counts as a granted code, and a null type as a missing one, but a success with no
    // data at all neither alerts nor refreshes.
    struct Case {
        const char* row;
        std::string reply;
        Strings alerts;
        Strings then;
    } cases[] = {
        {"a gift", success(R"({"type":"gift"})"), {"兌換成功"}, granted},
        {"the welcome code", success(R"({"type":"OPRP_YYGJRVI"})"), {}, granted},
        {"no type", success("{}"), {"兌換成功"}, granted},
        {"a null type", success(R"({"type":null})"), {"兌換成功"}, granted},
        {"no data", successWithoutData(), {}, {}},
        {"a used code", refusal(1, "推廣碼錯誤或已被使用"), {"推廣碼錯誤或已被使用"}, {"User/view_s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        scene->removeAllChildren();
        // A granted code is followed by five requests, so the first rows start at 0, 6, 12 and 18.
        // The reloads are never answered, and each row must still send its own.
        size_t index = sentCount();
        link().onHttpPromotionCodeRequest("CODE");
        reply(index, c.reply);
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(pathsSince(index + 1), c.then);
    }
}

TEST_F(NetTest, TheMessageListFilesMessagesCountsTheUnreadAndPostsBothNotifications) {
    auto user = filePlayer();
    link().onHttpMessageExchangeRequestNoStartLayer();
    // Message 6 has no `record_id` and is left out, which gives three messages, and two unread
    // ones, 3 and 5, instead of three. Message 4 lacks a company name and an expiry time and is
    // filed all the same. The \n in this raw string is a JSON escape; only the text before it is
    // kept as the message.
    reply(0, success(R"([
        {"message_id":"3","company_id":"1","item_id":"2","record_id":"9","message":"第一行\n第二行","is_read":"0",
         "company_name":null,"expire_time":"0"},
        {"message_id":"4","company_id":"3","item_id":"5","record_id":"9","message":null,"is_read":"1"},
        {"message_id":"5","company_id":"3","item_id":"5","record_id":"9","message":"新","is_read":"0"},
        {"message_id":"6","company_id":"3","item_id":"5","message":"沒有紀錄","is_read":"0"}])"));

    EXPECT_EQ(store().getMessageExchangeCount(), 3);
    EXPECT_EQ(store().getMessageExchangeStaticData(3)->message, "第一行");
    EXPECT_EQ(store().getMessageExchangeStaticData(4)->message, "N/A");
    EXPECT_EQ(user->unreadMessageCount, 2);
    EXPECT_EQ(posted.names, (Strings{"ReadEmailNotify", "EmailChangedNotify"}));
    EXPECT_TRUE(startScreen.calls.empty());
}

// A success whose data is an object still posts both names, but the unread count stays at 4 and
// does not fall to 0.
TEST_F(NetTest, AMessageListThatIsNoListStillPostsAndKeepsTheUnreadCount) {
    auto user = filePlayer();
    user->unreadMessageCount = 4;
    link().onHttpMessageExchangeRequestNoStartLayer();
    reply(0, success("{}"));
    EXPECT_EQ(user->unreadMessageCount, 4);
    EXPECT_EQ(posted.names, (Strings{"ReadEmailNotify", "EmailChangedNotify"}));

    // The names add up over a test, so the two from the first reply must go before the refusal can
    // be seen to post none.
    posted.names.clear();
    link().onHttpMessageExchangeRequestNoStartLayer();
    reply(1, refusal(2, "訊息錯誤"));
    EXPECT_TRUE(posted.names.empty()) << "a refused list changes nothing";
}

TEST_F(NetTest, PartnerItemsGoToTheirCompanysGroupAndOnlyCompaniesWithItemsOpen) {
    link().onHttpPartnerItemRequest();
    // Items 11 and 12 share company 1's group and 13 opens company 3's, even without a description
    // or criteria. The item without an id is dropped, so company 4 gets no group. A description is
    // split at its line break: the discount before it, the product after it.
    reply(0, success(R"([
        {"id":"11","name":"咖啡券","description":"九折\n中杯咖啡","company_id":"1",
         "criteria":[{"id":"9","type":"4","quantity":"5"}]},
        {"id":"12","name":"麵包券","description":"八折","company_id":"1"},
        {"id":"13","name":"書券","company_id":"3"},
        {"name":"沒有編號","company_id":"4"}])"));

    auto coffee = store().getPartnerItemStaticData(1);
    ASSERT_NE(coffee, nullptr);
    ASSERT_EQ(coffee->items.count(), 2);
    EXPECT_EQ(coffee->items.at(0)->discountDescription, "九折");
    EXPECT_EQ(coffee->items.at(0)->productDescription, "中杯咖啡");
    EXPECT_EQ(coffee->items.at(0)->criteria.at(0)->quantity, 5);
    EXPECT_EQ(store().getPartnerItemStaticData(4), nullptr);

    // Filing the items asks for the companies' status by itself, as request 1. The order matters,
    // because a status only reaches a group that already exists.
    ASSERT_EQ(pathsSince(1), Strings{"ame/getCompanysInfo"});
    // Company 3 comes twice, the second time without `opened`, and stays closed.
    reply(1, success(R"([{"id":"1","opened":"1"},{"id":"3","opened":"0"},{"id":"4","opened":"1"},{"id":"3"}])"));
    EXPECT_TRUE(store().getPartnerItemStaticData(1)->opened);
    EXPECT_FALSE(store().getPartnerItemStaticData(3)->opened);
    EXPECT_EQ(store().getPartnerItemStaticData(4), nullptr) << "a company without items gets no group";

    link().onHttpGetPartnerStatusRequest();
    reply(2, success(R"([{"id":"1","opened":"0"}])"));
    EXPECT_TRUE(store().getPartnerItemStaticData(1)->opened) << "an opened company is never closed again";
}

TEST_F(NetTest, TheDialPrizesAreFiledWithANullItemAsZero) {
    link().onHttpGetDrawingItemRequest();
    // The third prize has neither name nor type and is left out, so two are filed. A null
    // `p_itemID` does not cost a prize its place: the coins are kept with item 0.
    reply(0, success(R"([{"p_id":"1","p_name":"金幣","p_number":"100","p_type":"8","p_itemID":null},
                         {"p_id":"2","p_name":"番茄種子","p_number":"3","p_type":"1","p_itemID":"3"},
                         {"p_id":"3","p_number":"1"}])"));

    EXPECT_EQ(store().getDrawingItemsCount(), 2);
    auto coins = store().getDrawingItemStaticData(1);
    EXPECT_EQ(coins->number, 100);
    EXPECT_EQ(coins->type, 8);
    EXPECT_EQ(coins->itemId, 0);
    EXPECT_EQ(store().getDrawingItemStaticData(2)->itemId, 3);
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}
