// The read and deleted marks: only on the player's own messages, a deleted message leaves the
// list, and a coupon (whose deletion is its redemption) is deleted once.
#include "server/PlayerActionTest.h"

namespace farmserver::testing {
namespace {

const char* const kReadPath = "Message/mark_exchange_message_read_status";
const char* const kDeletedPath = "Message/mark_exchange_message_deleted_status";

class MessageMarksTest : public PlayerActionTest {
protected:
    // The lowest id is the player's oldest message, taken to be the one received on registration.
    std::int64_t welcomeId() { return value("SELECT MIN(id) FROM messages WHERE account_id = ?1"); }
    static std::string readFields(std::int64_t id) { return "message_id=" + std::to_string(id) + "&is_read=1&" + kKey; }
    static std::string deletedFields(std::int64_t id) {
        return "message_id=" + std::to_string(id) + "&is_deleted=1&" + kKey;
    }
    // Read through the API and not from the table, so the tests see what the client would see.
    rapidjson::Document list() { return act("Message/get_exchange_message_s", "is_deleted=false&" + kKey); }
};

TEST_F(MessageMarksTest, ReadShowsInTheListAndDeletedLeavesIt) {
    const std::int64_t id = welcomeId();
    // MIN over no rows is NULL, so this makes sure there is a message before its id is used.
    ASSERT_GT(id, 0);
    EXPECT_STREQ(list()["data"][0]["is_read"].GetString(), "0");
    expectSuccess(act(kReadPath, readFields(id)));
    EXPECT_STREQ(list()["data"][0]["is_read"].GetString(), "1");
    expectSuccess(act(kReadPath, readFields(id)));  // marking it read again is harmless
    expectSuccess(act(kDeletedPath, deletedFields(id)));
    // The list is empty now, so the welcome message was the one entry in it.
    EXPECT_EQ(list()["data"].Size(), 0u);
}

TEST_F(MessageMarksTest, ARedeemedCouponIsDeletedThenReadAndCannotBeRedeemedAgain) {
    const std::int64_t id = welcomeId();  // the tutorial coupon of company 5
    expectSuccess(act(kDeletedPath, deletedFields(id)));
    // A deleted message still accepts the read mark, so the client may send the two requests in
    // this order.
    expectSuccess(act(kReadPath, readFields(id)));
    // Both marks are 0 or 1, so a sum of 2 means that both are set.
    EXPECT_EQ(value("SELECT is_read + is_deleted FROM messages WHERE account_id = ?1"), 2);
    // Unlike the read mark, which can be set twice, a second deletion is refused with code 1;
    // otherwise the coupon could be redeemed twice.
    expectAllRefusedUnchanged(kDeletedPath, {{"redeemed again", deletedFields(id), 1, "這封郵件已經刪除或不存在"}});
}

TEST_F(MessageMarksTest, AnotherPlayersMessageIsNeitherReadNorDeleted) {
    const TestPlayer other = server.quickRegister();
    const std::int64_t theirs = value("SELECT MAX(id) FROM messages WHERE account_id = " + std::to_string(other.id));
    // If both ids were the same, the refusals below would say nothing about ownership.
    ASSERT_NE(theirs, welcomeId());
    // A foreign message and an id that does not exist get the same answer, so a player cannot find
    // out which ids are in use.
    expectAllRefusedUnchanged(kReadPath, {{"another player's", readFields(theirs), 1, "找不到這封郵件"},
                                          {"no such message", readFields(theirs + 1000), 1, "找不到這封郵件"}});
    expectAllRefusedUnchanged(kDeletedPath,
                              {{"another player's", deletedFields(theirs), 1, "這封郵件已經刪除或不存在"},
                               {"no such message", deletedFields(theirs + 1000), 1, "這封郵件已經刪除或不存在"}});
    // Looks at the other player's row itself, by message id: a sum of 0 means that neither mark
    // was set.
    EXPECT_EQ(value("SELECT is_read + is_deleted FROM messages WHERE id = " + std::to_string(theirs)), 0);
}

}  // namespace
}  // namespace farmserver::testing
