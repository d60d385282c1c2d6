// Promotion codes: the data file's table, typed in any case, each granting its rewards and
// messages once per player; a wrong code and a used one get the same Traditional Chinese refusal.
#include "server/PlayerActionTest.h"

namespace farmserver::testing {
namespace {

// The path is shared by the single, the refused and the parallel claims, so they all exercise the
// same route.
const char* const kPath = "promotion/claim_promotion_code_s";
const char* const kRefusal = "推廣碼錯誤或已被使用";

class PromotionCodeTest : public PlayerActionTest {
protected:
    // The fields as the client writes them, the code form-encoded.
    static std::string codeFields(const std::string& encodedCode) { return "code=" + encodedCode + "&" + kKey; }
    // Takes the code already form-encoded and sends it as it is, so a test decides itself which
    // bytes reach the server.
    rapidjson::Document claim(const std::string& encodedCode) { return act(kPath, codeFields(encodedCode)); }
    // Counts messages whatever their read or deleted flags say, straight from the table and not
    // through the message route.
    std::int64_t messagesOf(int companyId) {
        return value("SELECT COUNT(*) FROM messages WHERE account_id = ?1 AND company_id = " +
                     std::to_string(companyId));
    }
};

TEST_F(PromotionCodeTest, TheWelcomeCodeAnswersTheTypeWithoutAnAlertAndGrantsOnce) {
    // Balances are noted before the claim and compared as differences, so the test does not depend
    // on what a new player starts with.
    const std::int64_t coinsBefore = coins();
    const std::int64_t cornBefore = held(1, 3);
    const auto reply = claim("ZKTRQB7");
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["type"].GetString(), "OPRP_YYGJRVI");
    EXPECT_EQ(coins(), coinsBefore + 300);
    EXPECT_EQ(held(1, 3), cornBefore + 3);
    EXPECT_EQ(messagesOf(2), 1) << "the gift notice from 鮮果園";
    // The second claim must be refused with code 1 and leave the player's state as the first one
    // left it.
    expectAllRefusedUnchanged(kPath, {{"claimed again", codeFields("ZKTRQB7"), 1, kRefusal}});
}

TEST_F(PromotionCodeTest, ATypedCodeMayHaveSpacesAroundItAndLowerCaseLetters) {
    const std::int64_t diamondsBefore = diamonds();
    // Both "+" and "%20" decode to a space in a form body, so one request covers the two
    // spellings.
    const auto reply = claim("+happyFarm%20");  // " happyFarm " form-encoded
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["type"].GetString(), "gift");
    EXPECT_EQ(diamonds(), diamondsBefore + 5);
    EXPECT_EQ(held(5, 2), 2 + 2) << "two middle fertilisers on top of the starting two";
}

TEST_F(PromotionCodeTest, ACouponCodeSendsTheOnlineCouponWithItsOwnCode) {
    expectSuccess(claim("CAFEFARM"));
    EXPECT_EQ(messagesOf(3), 1);
    // The coupon's code differs from the typed one, CAFEFARM, which has 8 characters; here only
    // its length of 10 is checked.
    EXPECT_EQ(value("SELECT LENGTH(sponsor_code) FROM messages WHERE account_id = ?1 AND company_id = 3"), 10);
}

TEST_F(PromotionCodeTest, WrongCodesAreRefusedAndChangeNothing) {
    // Several rows are near misses of a valid code, one character short, one too many or one
    // foreign byte in it, so matching a prefix or skipping odd characters would let them through.
    // An empty code is a wrong code (1), whereas a request without the field is malformed (5).
    expectAllRefusedUnchanged(kPath, {
                                         {"unknown", codeFields("NOPE"), 1, kRefusal},
                                         {"a code cut short", codeFields("ZKTRQB"), 1, kRefusal},
                                         {"a code with more", codeFields("ZKTRQB77"), 1, kRefusal},
                                         {"empty", codeFields(""), 1, kRefusal},
                                         {"a NUL in front", codeFields("%00ZKTRQB7"), 1, kRefusal},
                                         {"a space inside", codeFields("ZKTR%20QB7"), 1, kRefusal},
                                         {"a letter outside ASCII", codeFields("Z%C3%84KTRQB7"), 1, kRefusal},
                                         {"no code at all", kKey, 5, nullptr},
                                     });
}

TEST_F(PromotionCodeTest, EachPlayerClaimsACodeOnce) {
    const TestPlayer other = server.quickRegister();
    expectSuccess(claim("HAPPYFARM"));
    // The same code succeeds for a second player, so a use has to be recorded per player and not
    // per code.
    expectSuccess(actAs(other, kPath, codeFields("HAPPYFARM")));  // another player's claim is their own
}

TEST_F(PromotionCodeTest, TwentyParallelClaimsGrantOnce) {
    const std::int64_t diamondsBefore = diamonds();
    // The map goes from reply code to how often it came: one success and 19 refusals. If checking
    // and recording a claim could interleave, more than one request would get code 0 and the
    // diamonds would rise by more than 5.
    EXPECT_EQ(actInParallel(kPath, codeFields("HAPPYFARM"), 20), (std::map<int, int>{{0, 1}, {1, 19}}));
    EXPECT_EQ(diamonds(), diamondsBefore + 5);
}

}  // namespace
}  // namespace farmserver::testing
