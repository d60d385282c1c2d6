// The four item catalogs: one path, the item kind in the body, each reply filing its records with the
// required members and keeping the first element of an id.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"

// These bodies hold only the kind and the key, without user_id or sess_key, so no player is filed
// first.
TEST_F(NetTest, CatalogRequestsSendTheItemKindAndTheAccessKey) {
    struct Case {
        std::function<void(LinkSever&)> send;
        // The expected body also labels a failure of the path check, since the path is the same in
        // each row.
        const char* body;
    } cases[] = {
        {[](LinkSever& l) { l.onHttpStaticSeedRequest(); }, "item_type=1&pky=QWZKPLVBNXJYTCD"},
        {[](LinkSever& l) { l.onHttpStaticConsumeRequest(); }, "item_type=5&pky=QWZKPLVBNXJYTCD"},
        {[](LinkSever& l) { l.onHttpStaticOutComeRequest(); }, "item_type=2&pky=QWZKPLVBNXJYTCD"},
        {[](LinkSever& l) { l.onHttpStaticFactoryOutComeRequest(); }, "item_type=4&pky=QWZKPLVBNXJYTCD"},
    };
    for (const auto& c : cases) {
        size_t index = sentCount();
        c.send(link());
        EXPECT_EQ(pathOf(index), "Crops/get_item_list") << c.body;
        EXPECT_EQ(bodyOf(index), c.body);
    }
}

// Of five elements two are filed, 3 and 5. Element 4 has no price, the string is no object, and
// the second element with id 3 loses to the first, so the price stays 20 instead of 99.
TEST_F(NetTest, TheSeedCatalogFilesCompleteElementsAndKeepsTheFirstOfAnId) {
    link().onHttpStaticSeedRequest();
    reply(0, success(R"([
        {"id":"3","price":"20","name":"番茄","description":"紅","ripe_time":"abc","exp":"5","sell_price":"12",
         "is_sellable":"1","is_storeable":"1"},
        {"id":"4","name":"無價"},
        {"id":"3","price":"99","name":"第二個番茄"},
        "not an element",
        {"id":"5","price":"8","name":"玉米","description":null,"ripe_time":"600"}
    ])"));

    ASSERT_EQ(store().getSeedStaticDataCount(), 2);
    auto tomato = store().getSeedStaticData(3);
    EXPECT_EQ(tomato->name, "番茄");
    EXPECT_EQ(tomato->price, 20);
    // Text that is no number reads as 0 and does not cost the element its place; a null
    // description likewise becomes an empty string.
    EXPECT_EQ(tomato->ripeTime, 0);
    EXPECT_EQ(tomato->sellPrice, 12);
    EXPECT_EQ(store().getSeedStaticData(5)->description, "");
    EXPECT_EQ(store().getSeedStaticData(5)->ripeTime, 600);
    EXPECT_EQ(startScreen.calls, std::vector<std::string>{"loadData"});
}

// In each reply the second element lacks a member its catalog needs. The harvest with id 4 shows
// that "price" does not take the place of "unit_price".
TEST_F(NetTest, TheOtherCatalogsRequireTheirOwnMembers) {
    link().onHttpStaticConsumeRequest();
    reply(0, success(R"([{"id":"1","price":"10","name":"肥料","type":"2","price_type":"9"},
                         {"id":"2","price":"10","name":"沒有種類"}])"));
    link().onHttpStaticOutComeRequest();
    reply(1, success(R"([{"id":"3","unit_price":"12","name":"番茄","description":null},
                         {"id":"4","price":"12","name":"沒有單價"}])"));
    link().onHttpStaticFactoryOutComeRequest();
    reply(2, success(R"([{"id":"9","sell_price":"50","name":"果醬","c_description":"甜","description":"不用"},
                         {"id":"10","name":"沒有售價"}])"));

    ASSERT_EQ(store().getConsumeStaticDataCount(), 1);
    EXPECT_EQ(store().getConsumeStaticData(1)->priceType, 9);
    ASSERT_EQ(store().getOutComeStaticDataCount(), 1);
    EXPECT_EQ(store().getOutComeStaticData(3)->unitPrice, 12);
    EXPECT_EQ(store().getOutComeStaticData(3)->description, "");
    ASSERT_EQ(store().getFactoryOutComeStaticDataCount(), 1);
    // The product's text comes from "c_description" even though the element also has a
    // "description".
    EXPECT_EQ(store().getFactoryOutComeStaticData(9)->description, "甜");
    // Of the four catalogs only the seed catalog calls loadData on the start screen.
    EXPECT_TRUE(startScreen.calls.empty());
}

// The data is a single object that would be a complete element inside an array. Nothing is filed,
// yet loadData is still called, so the start screen hears of the reply either way.
TEST_F(NetTest, ACatalogWhoseDataIsNotAnArrayFilesNothing) {
    link().onHttpStaticSeedRequest();
    reply(0, success(R"({"id":"3","price":"20","name":"番茄"})"));
    EXPECT_EQ(store().getSeedStaticDataCount(), 0);
    EXPECT_EQ(startScreen.calls, std::vector<std::string>{"loadData"});
}
