// The message panel's list: what it asks for when it opens, its rows in id order with their texts,
// which row a touch is on, ticking, deleting several messages at once, and what it leaves behind.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "fixtures/PartnerFixture.h"
#include "game/data/GameDataManage.h"
#include "game/data/NotificationNames.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/mail/GameEmailLayer.h"

namespace {

using Strings = std::vector<std::string>;

// The tests touch the list by content coordinates and then look at the rows, the selected ids and
// the requests sent. Rows are 120 high, which is where the y values come from: with two messages y
// 60 is the lower row and y 180 the upper one.
class EmailLayerTest : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        filePlayer();
    }

    // Looked up on each call, so in a test that opens several panels it finds the list that is on
    // the scene now.
    engine::ui::ScrollView& list() const { return *findAs<engine::ui::ScrollView>("scrollview_email"); }
    // A touch at a point of the list's content.
    void touchList(engine::Vec2 inner, float moveUp = 0) const {
        // The director takes world points, so the content point is converted first. That keeps a
        // test's coordinates independent of where the list stands or how far it is scrolled.
        const engine::Vec2 at = list().getInnerContainer()->convertToWorldSpace(inner);
        engine::Director::getInstance()->touchBegan(at);
        engine::Director::getInstance()->touchEnded({at.x, at.y + moveUp});
    }
    std::vector<GameEmailLayer*> rows() const {
        // Rows come in the order in which they were added to the list, which lets a test compare
        // that order with the ids. Children of another type, such as the label of an empty list,
        // are skipped.
        std::vector<GameEmailLayer*> found;
        for (const auto& child : list().getChildren())
            if (auto* row = engine::nodeCast<GameEmailLayer>(child.get())) found.push_back(row);
        return found;
    }
    // The search starts at the row, because the rows all use the same child names.
    static std::string textIn(GameEmailLayer& row, const char* name) {
        return engine::ui::Widget::seek<engine::ui::TextField>(&row, name)->getString();
    }
    static bool ticked(GameEmailLayer& row) {
        return engine::ui::Widget::seek<engine::ui::CheckBox>(&row, "CheckBox_email")->isSelected();
    }
};

}  // namespace

TEST_F(EmailLayerTest, OpeningEmptiesTheMessagesAsksForTheListAndShowsOnlyTheCouponTab) {
    // Filed before the panel exists, so that the count of 0 further down can come just from the
    // opening.
    auto held = std::make_shared<MessageExchangeStaticData>();
    held->id = 4;
    store().setMessageExchangeStaticData(held);
    // The list request is left unanswered here, so the panel is seen while it is still reloading.
    engine::Ptr<EmailLayer> mail = show(EmailLayer::create());

    EXPECT_EQ(store().getMessageExchangeCount(), 0) << "the panel's list replaces what the store held";
    ASSERT_EQ(pathsSince(0), Strings{"Message/get_exchange_message_s"});
    EXPECT_TRUE(mail->isReloading());
    auto* coupon = findAs<engine::ui::CheckBox>("CheckBox_mail_coupon");
    EXPECT_TRUE(coupon->isSelected());
    EXPECT_TRUE(coupon->isVisible());
    ASSERT_EQ(coupon->getChildren().size(), 1u);
    EXPECT_EQ(engine::nodeCast<engine::Label>(coupon->getChildren()[0].get())->getString(), "優惠券");
    for (const char* hidden : {"CheckBox_mail_system", "CheckBox_mail_friend", "Button_write"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(find(hidden)->isVisible());
    }
    EXPECT_TRUE(find("Button_delete")->isVisible());
}

TEST_F(EmailLayerTest, RowsStandInIdOrderFromTheBottomAndASingleRowAtTheTop) {
    // Two or more rows start at y 0 with the lowest id and go up by 120: ids 12, 3 and 8 give 3 at
    // 0, 8 at 120 and 12 at 240. A single row stands at 120, the upper of the two places in view.
    struct Case {
        std::vector<int> ids;
        std::vector<float> rowY;  // in id order
    } cases[] = {
        {{7}, {120}},
        {{9, 4}, {0, 120}},
        {{12, 3, 8}, {0, 120, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        settle();
        std::vector<std::string> messages;
        for (int id : c.ids) messages.push_back(messageJson(id));
        openMail(messages);
        // The messages are sent in the case's own order, so the sorting has to be the panel's
        // work.
        std::vector<int> sorted = c.ids;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(rows().size(), sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i) {
            // The tag of a row is its message id, which is also how a row can be found among the
            // list's children.
            EXPECT_EQ(rows()[i]->getTag(), sorted[i]);
            EXPECT_EQ(rows()[i]->getPosition(), engine::Vec2(0, c.rowY[i]));
        }
    }
}

TEST_F(EmailLayerTest, NoMessagesShowTheEmptyTextAndNoRow) {
    engine::Ptr<EmailLayer> mail = openMail({});
    EXPECT_TRUE(rows().empty());
    // The label is a child of the list itself, so it has to go when rows are built, and a count of
    // one rules out a second copy.
    ASSERT_EQ(list().getChildren().size(), 1u);
    auto* empty = engine::nodeCast<engine::Label>(list().getChildren()[0].get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "沒有郵件......");
    EXPECT_EQ(empty->getPosition(), engine::Vec2(320, 120));
    EXPECT_FALSE(mail->isReloading());
}

TEST_F(EmailLayerTest, ARowShowsItsSenderTheFirstTwentyCharactersItsValidityAndWhetherItWasRead) {
    // 2025-03-04 12:00 in Taipei, the time zone of the tests.
    constexpr int kExpiry = 1741060800;
    // The first text has exactly 20 characters and is shown whole; the second has 21 and is cut to
    // 20 with three dots. The limit counts characters, not bytes: each of these takes three bytes
    // in UTF-8.
    openMail({messageJson(1, {.text = "一二三四五六七八九十一二三四五六七八九十", .isRead = 1, .expireTime = kExpiry}),
              messageJson(2, {.text = "一二三四五六七八九十一二三四五六七八九十多", .companyName = "Tillora"})});
    ASSERT_EQ(rows().size(), 2u);
    GameEmailLayer& read = *rows()[0];
    GameEmailLayer& unread = *rows()[1];
    EXPECT_EQ(textIn(read, "email_sender"), "甜心烘焙");
    EXPECT_EQ(textIn(read, "email_content"), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(textIn(unread, "email_content"), "一二三四五六七八九十一二三四五六七八九十...");
    EXPECT_EQ(textIn(read, "valid"), "有效日期至2025年3月4日");
    // A message without an expiry time gets a single space here, not an empty string and not a
    // date of 1970.
    EXPECT_EQ(textIn(unread, "valid"), " ");
    EXPECT_EQ(textIn(unread, "email_sender"), "Tillora");
    EXPECT_TRUE(engine::ui::Widget::seekByName(&read, "Image_state")->isVisible());
    EXPECT_FALSE(engine::ui::Widget::seekByName(&unread, "Image_state")->isVisible());
    EXPECT_EQ(engine::ui::Widget::seek<engine::ui::ImageView>(&read, "Image_head")->getPicture(),
              "picture/exchangeItems/1_2.png");
}

TEST_F(EmailLayerTest, ATouchIsOnTheRowWhoseBandHoldsItAndNowhereBelowOrAboveTheRows) {
    // A row holds the touches from its own y up to the next row's: with three rows 119 is still
    // message 1 and 250 is message 3, while 370 is above them all. A single row covers 120 to 240,
    // so 100 below it and 250 above it hit nothing.
    struct Case {
        int messages;
        float y;  // in the list's content
        int message;  // the one touched, 0 for none
    } cases[] = {
        {1, 150, 1}, {1, 130, 1}, {1, 100, 0}, {1, 250, 0},
        {2, 10, 1},  {2, 130, 2}, {2, 239, 2},
        {3, 250, 3}, {3, 119, 1}, {3, 370, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.messages) + " messages, y " + std::to_string(c.y));
        settle();
        std::vector<std::string> messages;
        for (int id = 1; id <= c.messages; ++id) messages.push_back(messageJson(id));
        engine::Ptr<EmailLayer> mail = openMail(messages);
        // Two steps are tested as one: the point becomes an index, and the index becomes a message
        // or null. Null is mapped to 0, which is free because the ids start at 1.
        auto touched = mail->emailOnClick(mail->calculateTouchIndex({300, c.y}));
        EXPECT_EQ(touched ? touched->id : 0, c.message);
    }
}

TEST_F(EmailLayerTest, ATouchInTheFirstColumnTicksItsRowAndASecondUnticksIt) {
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3), messageJson(5)});
    // Message 5 has the higher id and so the upper row, which y 180 touches; x 30 lies in the tick
    // column.
    touchList({30, 180});
    EXPECT_EQ(mail->getSelectedIds(), std::vector<int>{5});
    EXPECT_TRUE(ticked(*rows()[1]));
    touchList({30, 60});
    // Selected ids keep the order of ticking, not of ids. The order of the deletion requests
    // follows from it.
    EXPECT_EQ(mail->getSelectedIds(), (std::vector<int>{5, 3}));
    touchList({30, 180});
    EXPECT_EQ(mail->getSelectedIds(), std::vector<int>{3});
    EXPECT_FALSE(ticked(*rows()[1]));
    EXPECT_EQ(sentCount(), 1u) << "ticking sends nothing";
}

TEST_F(EmailLayerTest, ATouchThatMovesFiveUnitsUpOrDownIsAScroll) {
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3)});
    // The touch ends 5 units higher than it began and no longer counts as a tap. With 4.5 the same
    // touch still ticks the row, so the limit itself already belongs to scrolling.
    touchList({30, 180}, 5);
    EXPECT_TRUE(mail->getSelectedIds().empty());
    touchList({30, 180}, 4.5f);
    EXPECT_EQ(mail->getSelectedIds(), std::vector<int>{3});
}

TEST_F(EmailLayerTest, TicksOutliveARebuildOfTheRowsButNotTheirMessages) {
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3), messageJson(5)});
    touchList({30, 60});
    touchList({30, 180});
    // The store is emptied and the list asked for again while the panel stays open, so its rows
    // are built anew from the second reply.
    store().clearEmail();
    link().onHttpMessageExchangeRequestNoStartLayer();
    replyLast(success("[" + messageJson(3) + "," + messageJson(8) + "]"));
    ASSERT_EQ(rows().size(), 2u);
    // Message 3 is in both lists and keeps its tick. Message 8 takes the upper row, where the
    // ticked message 5 stood, and must not inherit that tick, so ticks go by id and not by
    // position.
    EXPECT_TRUE(ticked(*rows()[0]));
    EXPECT_FALSE(ticked(*rows()[1]));
    EXPECT_EQ(mail->getSelectedIds(), std::vector<int>{3});
}

TEST_F(EmailLayerTest, ConfirmingWithNothingTickedKeepsTheConfirmationAndSendsNothing) {
    openMail({messageJson(3)});
    tapNamed("Button_delete");
    EXPECT_TRUE(find("Panel_confirm_delete")->isVisible());
    tapNamed("Panel_confirm_delete/Button_sure");
    EXPECT_TRUE(find("Panel_confirm_delete")->isVisible());
    // The single request is the list asked for on opening.
    EXPECT_EQ(sentCount(), 1u);
    for (const char* button : {"Panel_confirm_delete/Button_cancel", "Panel_confirm_delete/Button_close"}) {
        tapNamed("Button_delete");
        tapNamed(button);
        EXPECT_FALSE(find("Panel_confirm_delete")->isVisible()) << button;
    }
}

TEST_F(EmailLayerTest, SeveralTickedMessagesAreDeletedTogetherAndGoneFromTheNextList) {
    // Three rows: the view shows the top two.
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3), messageJson(5), messageJson(6)});
    // The rows stand at 0, 120 and 240, so y 300 ticks message 6 and y 180 message 5. Message 3 is
    // left alone and has to survive the deletion.
    touchList({30, 300});
    touchList({30, 180});
    tapNamed("Button_delete");
    tapNamed("Panel_confirm_delete/Button_sure");

    EXPECT_EQ(pathsSince(1), (Strings{"Message/mark_exchange_message_deleted_status",
                                       "Message/mark_exchange_message_deleted_status"}));
    // The deletions go out in the order of ticking, 6 before 5.
    EXPECT_EQ(bodyOf(1).substr(0, 13), "message_id=6&");
    EXPECT_EQ(bodyOf(2).substr(0, 13), "message_id=5&");
    EXPECT_FALSE(find("Panel_confirm_delete")->isVisible());
    // Rows, stored messages and ticks are gone as soon as the requests are sent, before the server
    // has answered either of them.
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(store().getMessageExchangeCount(), 0);
    EXPECT_TRUE(mail->getSelectedIds().empty());

    reply(1, success("{}"));
    reply(2, success("{}"));
    // Exactly one list request follows the two replies. Asking after the first one could bring
    // back a message whose deletion is still under way.
    ASSERT_EQ(pathsSince(3), Strings{"Message/get_exchange_message_s"}) << "the list once both are deleted";
    replyLast(success("[" + messageJson(3) + "]"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getTag(), 3);
}

TEST_F(EmailLayerTest, WhileARefusedListLeavesThePanelReloadingNothingIsDeleted) {
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3)});
    touchList({30, 180});
    mail->deleteEmail(0);
    replyLast(refusal(1, "請重新登入"));
    EXPECT_TRUE(mail->isReloading());
    for (GameAlert* alert : alerts()) alert->removeFromParent();
    // Counted after the refusal has been dealt with, so that requests sent on its account are not
    // taken for a deletion.
    size_t sent = sentCount();
    tapNamed("Button_delete");
    tapNamed("Panel_confirm_delete/Button_sure");
    EXPECT_EQ(sentCount(), sent);
    // The confirmation stays open just as it does with nothing ticked: the press is ignored, not
    // queued for later.
    EXPECT_TRUE(find("Panel_confirm_delete")->isVisible());
}

TEST_F(EmailLayerTest, TappingTheChosenTabKeepsItChosen) {
    engine::Ptr<EmailLayer> mail = openMail({});
    // A check box left to itself would turn off on this tap; a tab has to stay on.
    tapNamed("CheckBox_mail_coupon");
    EXPECT_TRUE(findAs<engine::ui::CheckBox>("CheckBox_mail_coupon")->isSelected());
    EXPECT_EQ(mail->getCurrentTab(), 1);
}

TEST_F(EmailLayerTest, LeavingTakesTheRowsTicksDialogsAndCaptionAwayFromTheKeptTree) {
    engine::Ptr<EmailLayer> mail = openMail({messageJson(3)});
    touchList({30, 180});
    tapNamed("Button_delete");
    // Fetched while the panel is still on the scene. `mail` keeps the layer alive after its
    // removal, so the tree can still be searched.
    engine::Node* tree = mail->getTree();
    mail->removeFromParent();
    EXPECT_TRUE(engine::ui::Widget::seek<engine::ui::ScrollView>(tree, "scrollview_email")->getChildren().empty());
    EXPECT_TRUE(mail->getSelectedIds().empty());

    // The second panel gets the same tree, so whatever the first one left in it would turn up here
    // as an extra caption, a ticked row or an open dialog.
    engine::Ptr<EmailLayer> again = openMail({messageJson(3)});
    EXPECT_EQ(again->getTree(), mail->getTree()) << "the kept tree";
    EXPECT_EQ(find("CheckBox_mail_coupon")->getChildren().size(), 1u) << "one caption";
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(ticked(*rows()[0]));
    EXPECT_FALSE(find("panel_viewcoupon")->isVisible());
}
