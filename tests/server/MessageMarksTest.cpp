// The read and deleted marks: only on the player's own messages, a deleted message leaves the
// list, and a coupon (whose deletion is its redemption) is deleted once.
#include "server/PlayerFixture.h"

namespace farmserver::testing {
namespace {

class MessageMarksTest : public PlayerFixture {
protected:
    std::int64_t welcomeId() { return number("SELECT MIN(id) FROM messages WHERE account_id = ?1"); }
    rapidjson::Document mark(const char* which, std::int64_t messageId) {
        const std::string flag = std::string(which) == "read" ? "is_read" : "is_deleted";
        return act("Message/mark_exchange_message_" + std::string(which) + "_status",
                   "message_id=" + std::to_string(messageId) + "&" + flag + "=1");
    }
    rapidjson::Document list() { return act("Message/get_exchange_message_s", "is_deleted=false"); }
};

TEST_F(MessageMarksTest, ReadShowsInTheListAndDeletedLeavesIt) {
    const std::int64_t id = welcomeId();
    ASSERT_GT(id, 0);
    EXPECT_STREQ(list()["data"][0]["is_read"].GetString(), "0");
    ASSERT_EQ(codeOf(mark("read", id)), 0);
    EXPECT_STREQ(list()["data"][0]["is_read"].GetString(), "1");
    EXPECT_EQ(codeOf(mark("read", id)), 0) << "marking it read again is harmless";
    ASSERT_EQ(codeOf(mark("deleted", id)), 0);
    EXPECT_EQ(list()["data"].Size(), 0u);
}

TEST_F(MessageMarksTest, ARedeemedCouponIsDeletedThenReadAndCannotBeRedeemedAgain) {
    const std::int64_t id = welcomeId();  // the tutorial coupon of company 5
    ASSERT_EQ(codeOf(mark("deleted", id)), 0);
    ASSERT_EQ(codeOf(mark("read", id)), 0);
    EXPECT_EQ(number("SELECT is_read + is_deleted FROM messages WHERE account_id = ?1"), 2);
    const std::string after = snapshot();
    const auto again = mark("deleted", id);
    EXPECT_EQ(codeOf(again), 1);
    EXPECT_NE(messageOf(again).find("已經刪除"), std::string::npos);
    EXPECT_EQ(snapshot(), after);
}

TEST_F(MessageMarksTest, AnotherPlayersMessageIsNeitherReadNorDeleted) {
    const TestPlayer other = server.quickRegister();
    const std::int64_t theirs = number("SELECT MAX(id) FROM messages WHERE account_id = ?1", other.id);
    ASSERT_NE(theirs, welcomeId());
    for (const char* which : {"read", "deleted"}) {
        SCOPED_TRACE(which);
        EXPECT_EQ(codeOf(mark(which, theirs)), 1);
        EXPECT_EQ(codeOf(mark(which, theirs + 1000)), 1) << "no such message";
    }
    EXPECT_EQ(number("SELECT is_read + is_deleted FROM messages WHERE id = " + std::to_string(theirs) + " OR ?1 = 0"),
              0);
}

}  // namespace
}  // namespace farmserver::testing
