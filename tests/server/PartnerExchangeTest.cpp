// The partner exchange: every criterion of the item taken in one go, the coupon sent as a message,
// the new points answered, and nothing taken when any criterion is short.
#include "server/PlayerFixture.h"

#include <map>

#include <functional>
#include <regex>

namespace farmserver::testing {
namespace {

class PartnerExchangeTest : public PlayerFixture {
protected:
    rapidjson::Document exchange(int itemId, int quantity = 1) {
        return act("Ame/exchange_item_s",
                   "item_id=" + std::to_string(itemId) + "&quantity=" + std::to_string(quantity));
    }
    void holdProduct(int productId, int quantity) {
        sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 4, " + std::to_string(productId) +
            ", " + std::to_string(quantity) +
            ") ON CONFLICT (account_id, kind, item_id) DO UPDATE SET quantity = " + std::to_string(quantity));
    }
    void setPoints(int points) { sql("UPDATE accounts SET ame_points = " + std::to_string(points) + " WHERE id = ?1"); }
    std::int64_t messageCount() { return number("SELECT COUNT(*) FROM messages WHERE account_id = ?1"); }
};

TEST_F(PartnerExchangeTest, ADiamondCouponArrivesAsAMessageOfThePartner) {
    const auto reply = exchange(2);  // 甜心烘焙's store-wide coupon: 8 diamonds
    ASSERT_EQ(codeOf(reply), 0) << messageOf(reply);
    EXPECT_EQ(diamonds(), 20 - 8);
    EXPECT_STREQ(reply["data"]["ame_point"].GetString(), "0");
    ASSERT_TRUE(reply["data"]["id"].IsString());

    const auto list = act("Message/get_exchange_message_s", "is_deleted=false");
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
    ASSERT_EQ(codeOf(reply), 0) << messageOf(reply);
    EXPECT_EQ(stock(4, 2), 1);
    EXPECT_EQ(amePoints(), 5);
    EXPECT_STREQ(reply["data"]["ame_point"].GetString(), "5");
}

TEST_F(PartnerExchangeTest, AnOnlineCouponCarriesItsOwnCode) {
    ASSERT_EQ(codeOf(exchange(8)), 0);  // 咖啡小站's online-order coupon
    ASSERT_EQ(codeOf(exchange(8)), 0);
    const auto list = act("Message/get_exchange_message_s", "is_deleted=false");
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
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int itemId, quantity;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"one diamond short", [this] { sql("UPDATE accounts SET diamonds = 7 WHERE id = ?1"); }, 2, 1, "鑽石不足"},
        {"points enough but no product", [this] { setPoints(100); }, 1, 1, "加工品不足"},
        {"product held but one point short",
         [this] {
             holdProduct(2, 2);
             setPoints(19);
         },
         1, 1, "植物精華不足"},
        {"too few coins", [] {}, 16, 1, "金幣不足"},
        {"no such item", [] {}, 99, 1, "找不到這項兌換商品"},
        {"two at once", [this] { sql("UPDATE accounts SET diamonds = 20 WHERE id = ?1"); }, 2, 2, "一次只能兌換一張"},
        {"none", [] {}, 2, 0, "一次只能兌換一張"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.arrange();
        const std::string before = snapshot();
        const auto reply = exchange(row.itemId, row.quantity);
        EXPECT_EQ(codeOf(reply), 1);
        EXPECT_NE(messageOf(reply).find(row.message), std::string::npos) << messageOf(reply);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(PartnerExchangeTest, TwentyParallelExchangesNeverOverspendThePoints) {
    setPoints(40);  // item 10 costs 40 plant essence: enough for one
    const std::int64_t messagesBefore = messageCount();
    EXPECT_EQ(actAtOnce("Ame/exchange_item_s", "item_id=10&quantity=1", 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(amePoints(), 0);
    EXPECT_EQ(messageCount(), messagesBefore + 1);
}

}  // namespace
}  // namespace farmserver::testing
