// Promotion codes: the data file's table, typed in any case, each granting its rewards and
// messages once per player; a wrong code and a used one get the same Traditional Chinese refusal.
#include "server/PlayerFixture.h"

#include <map>

namespace farmserver::testing {
namespace {

const char* const kRefusal = "推廣碼錯誤或已被使用";

class PromotionCodeTest : public PlayerFixture {
protected:
    rapidjson::Document claim(const std::string& encodedCode) {
        return act("promotion/claim_promotion_code_s", "code=" + encodedCode);
    }
    std::int64_t messagesOf(int companyId) {
        return number("SELECT COUNT(*) FROM messages WHERE account_id = ?1 AND company_id = " +
                      std::to_string(companyId));
    }
};

TEST_F(PromotionCodeTest, TheWelcomeCodeAnswersTheTypeWithoutAnAlertAndGrantsOnce) {
    const std::int64_t coinsBefore = coins();
    const std::int64_t cornBefore = stock(1, 3);
    const auto reply = claim("ZKTRQB7");
    ASSERT_EQ(codeOf(reply), 0) << messageOf(reply);
    EXPECT_STREQ(reply["data"]["type"].GetString(), "OPRP_YYGJRVI");
    EXPECT_EQ(coins(), coinsBefore + 300);
    EXPECT_EQ(stock(1, 3), cornBefore + 3);
    EXPECT_EQ(messagesOf(2), 1) << "the gift notice from 鮮果園";

    const std::string after = snapshot();
    const auto again = claim("ZKTRQB7");
    EXPECT_EQ(codeOf(again), 1);
    EXPECT_EQ(messageOf(again), kRefusal);
    EXPECT_EQ(snapshot(), after);
}

TEST_F(PromotionCodeTest, ATypedCodeMayHaveSpacesAroundItAndLowerCaseLetters) {
    const std::int64_t diamondsBefore = diamonds();
    const auto reply = claim("+happyFarm%20");  // " happyFarm " form-encoded
    ASSERT_EQ(codeOf(reply), 0) << messageOf(reply);
    EXPECT_STREQ(reply["data"]["type"].GetString(), "gift");
    EXPECT_EQ(diamonds(), diamondsBefore + 5);
    EXPECT_EQ(stock(5, 2), 2 + 2) << "two middle fertilisers on top of the starting two";
}

TEST_F(PromotionCodeTest, ACouponCodeSendsTheOnlineCouponWithItsOwnCode) {
    ASSERT_EQ(codeOf(claim("CAFEFARM")), 0);
    EXPECT_EQ(messagesOf(3), 1);
    EXPECT_EQ(number("SELECT LENGTH(sponsor_code) FROM messages WHERE account_id = ?1 AND company_id = 3"), 10);
}

TEST_F(PromotionCodeTest, WrongCodesAreRefusedAndChangeNothing) {
    const std::string before = snapshot();
    for (const char* code : {"NOPE", "ZKTRQB", "ZKTRQB77", "", "%00ZKTRQB7", "ZKTR%20QB7", "Z%C3%84KTRQB7"}) {
        SCOPED_TRACE(code);
        const auto reply = claim(code);
        EXPECT_EQ(codeOf(reply), 1);
        EXPECT_EQ(messageOf(reply), kRefusal);
    }
    EXPECT_EQ(codeOf(act("promotion/claim_promotion_code_s")), 5) << "no code at all";
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PromotionCodeTest, EachPlayerClaimsACodeOnce) {
    const TestPlayer other = server.quickRegister();
    ASSERT_EQ(codeOf(claim("HAPPYFARM")), 0);
    const auto theirs = server.api("promotion/claim_promotion_code_s",
                                   TestServer::sessionFields(other) + "&code=HAPPYFARM&pky=" + TestServer::kAccessKey);
    EXPECT_EQ(codeOf(theirs), 0) << "another player's claim is their own";
}

TEST_F(PromotionCodeTest, TwentyParallelClaimsGrantOnce) {
    const std::int64_t diamondsBefore = diamonds();
    EXPECT_EQ(actAtOnce("promotion/claim_promotion_code_s", "code=HAPPYFARM", 20),
              (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(diamonds(), diamondsBefore + 5);
}

}  // namespace
}  // namespace farmserver::testing
