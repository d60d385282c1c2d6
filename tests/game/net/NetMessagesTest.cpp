// Messages, partners and the dial prizes: the message list with its unread count and notifications,
// the partner items filed by company, the companies' opened status, and the prize list.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"

using Strings = std::vector<std::string>;

TEST_F(NetTest, MessagePartnerAndDialRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    expectRequests({
        {"onHttpMessageExchangeRequestNoStartLayer", [](LinkSever& l) { l.onHttpMessageExchangeRequestNoStartLayer(); }, "Message/get_exchange_message_s",
         "user_id=7&is_deleted=false&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"onHttpPartnerItemRequest", [](LinkSever& l) { l.onHttpPartnerItemRequest(); }, "Ame/get_item_list", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetPartnerStatusRequest", [](LinkSever& l) { l.onHttpGetPartnerStatusRequest(); }, "ame/getCompanysInfo", "pky=QWZKPLVBNXJYTCD"},
        {"onHttpGetDrawingItemRequest", [](LinkSever& l) { l.onHttpGetDrawingItemRequest(); }, "Prize/getPriceList", "pky=QWZKPLVBNXJYTCD"},
    });
}

TEST_F(NetTest, TheMessageListFilesMessagesCountsTheUnreadAndPostsBothNotifications) {
    auto user = filePlayer();
    link().onHttpMessageExchangeRequestNoStartLayer();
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

TEST_F(NetTest, AMessageListThatIsNoListStillPostsAndKeepsTheUnreadCount) {
    auto user = filePlayer();
    user->unreadMessageCount = 4;
    link().onHttpMessageExchangeRequestNoStartLayer();
    reply(0, success("{}"));
    EXPECT_EQ(user->unreadMessageCount, 4);
    EXPECT_EQ(posted.names, (Strings{"ReadEmailNotify", "EmailChangedNotify"}));

    posted.names.clear();
    link().onHttpMessageExchangeRequestNoStartLayer();
    reply(1, refusal(2, "訊息錯誤"));
    EXPECT_TRUE(posted.names.empty()) << "a refused list changes nothing";
}

TEST_F(NetTest, PartnerItemsGoToTheirCompanysGroupAndOnlyCompaniesWithItemsOpen) {
    link().onHttpPartnerItemRequest();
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

    ASSERT_EQ(pathsSince(1), Strings{"ame/getCompanysInfo"});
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
