// The partner exchange: every criterion of the item taken in one go, the coupon sent as a message,
// the new points answered, and nothing taken when any criterion is short.
#include "server/PlayerActionTest.h"

#include <regex>

namespace farmserver::testing {
namespace {

const char* const kPath = "Ame/exchange_item_s";

class PartnerExchangeTest : public PlayerActionTest {
protected:
    static std::string exchangeFields(int itemId, int quantity = 1) {
        return "item_id=" + std::to_string(itemId) + "&quantity=" + std::to_string(quantity) + "&" + kKey;
    }
    rapidjson::Document exchange(int itemId) { return act(kPath, exchangeFields(itemId)); }
    void holdProduct(int productId, int quantity) {
        sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 4, " + std::to_string(productId) +
            ", " + std::to_string(quantity) +
            ") ON CONFLICT (account_id, kind, item_id) DO UPDATE SET quantity = " + std::to_string(quantity));
    }
    void setPoints(int points) { sql("UPDATE accounts SET ame_points = " + std::to_string(points) + " WHERE id = ?1"); }
    std::int64_t messageCount() { return value("SELECT COUNT(*) FROM messages WHERE account_id = ?1"); }
};

TEST_F(PartnerExchangeTest, ADiamondCouponArrivesAsAMessageOfThePartner) {
    const auto reply = exchange(2);  // 甜心烘焙's store-wide coupon: 8 diamonds
    expectSuccess(reply);
    EXPECT_EQ(diamonds(), 20 - 8);
    EXPECT_STREQ(reply["data"]["ame_point"].GetString(), "0");
    ASSERT_TRUE(reply["data"]["id"].IsString());

    const auto list = act("Message/get_exchange_message_s", "is_deleted=false&" + kKey);
    const auto& coupon = list["data"][list["data"].Size() - 1];
    EXPECT_STREQ(coupon["company_id"].GetString(), "1");
    EXPECT_STREQ(coupon["item_id"].GetString(), "2");
    EXPECT_STREQ(coupon["company_name"].GetString(), "甜心烘焙");
    EXPECT_STREQ(coupon["record_id"].GetString(), reply["data"]["id"].GetString());
    EXPECT_EQ(std::string(coupon["message"].GetString()).rfind("全店消費滿 300 元折 50 元\n", 0), 0u)
        << "the first line, all the client keeps, is the discount";
    EXPECT_EQ(std::string(coupon["expire_time"].GetString()), std::to_string(server.now() + 30 * 86400));
    EXPECT_STREQ(coupon["is_read"].GetString(), "0");
}

TEST_F(PartnerExchangeTest, EveryCriterionIsTakenNotOnlyTheFirst) {
    holdProduct(2, 3);  // item 1 asks for two bottles of ketchup and 20 plant essence
    setPoints(25);
    const auto reply = exchange(1);
    expectSuccess(reply);
    EXPECT_EQ(held(4, 2), 1);
    EXPECT_EQ(amePoints(), 5);
    EXPECT_STREQ(reply["data"]["ame_point"].GetString(), "5");
}

TEST_F(PartnerExchangeTest, AnOnlineCouponCarriesItsOwnCode) {
    expectSuccess(exchange(8));  // 咖啡小站's online-order coupon
    expectSuccess(exchange(8));
    const auto list = act("Message/get_exchange_message_s", "is_deleted=false&" + kKey);
    std::vector<std::string> codes;
    for (const auto& message : list["data"].GetArray()) {
        if (std::string(message["company_id"].GetString()) == "3")
            codes.emplace_back(message["sponsor_code"].GetString());
    }
    ASSERT_EQ(codes.size(), 2u);
    for (const std::string& code : codes) EXPECT_TRUE(std::regex_match(code, std::regex("[0-9A-F]{10}"))) << code;
    EXPECT_NE(codes[0], codes[1]);
}

TEST_F(PartnerExchangeTest, RefusalsTakeNothing) {
    sql("UPDATE accounts SET diamonds = 7 WHERE id = ?1");
    setPoints(100);
    expectAllRefusedUnchanged(kPath, {
                                         {"one diamond short", exchangeFields(2), 1, "鑽石不足"},
                                         {"points enough but no product", exchangeFields(1), 1, "加工品不足"},
                                         {"too few coins", exchangeFields(16), 1, "金幣不足"},
                                         {"no such item", exchangeFields(99), 1, "找不到這項兌換商品"},
                                         {"two at once", exchangeFields(14, 2), 1, "一次只能兌換一張優惠券"},
                                         {"none", exchangeFields(14, 0), 1, "一次只能兌換一張優惠券"},
                                     });
    holdProduct(2, 2);
    setPoints(19);
    expectAllRefusedUnchanged(kPath, {{"product held but one point short", exchangeFields(1), 1, "植物精華不足"}});
}

TEST_F(PartnerExchangeTest, TwentyParallelExchangesNeverOverspendThePoints) {
    setPoints(40);  // item 10 costs 40 plant essence: enough for one
    const std::int64_t messagesBefore = messageCount();
    EXPECT_EQ(actInParallel(kPath, exchangeFields(10), 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(amePoints(), 0);
    EXPECT_EQ(messageCount(), messagesBefore + 1);
}

}  // namespace
}  // namespace farmserver::testing
