// Coupons of the message panel: what each partner company's message opens, the redemption at a counter
// (its marks, the moment shown, the five-minute countdown on the server's clock, a clock set forward or
// back), the online code, and the list after a coupon closes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "fixtures/PartnerFixture.h"
#include "game/ui/mail/GameEmailLayer.h"

namespace {

using Strings = std::vector<std::string>;
// These paths are compared as whole strings and in order, so a request sent twice or in another
// order fails a test.
constexpr const char* kRead = "Message/mark_exchange_message_read_status";
constexpr const char* kDeleted = "Message/mark_exchange_message_deleted_status";
constexpr const char* kList = "Message/get_exchange_message_s";

// Every coupon here is the message with id 4, opened by a touch on its row, so each test starts
// from the panel's own touch handling. What follows is judged by the widgets on show and by the
// requests sent since a count the test took beforehand.
class CouponTest : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        // Kept so that a test can change the server offset on the player record after it has been
        // filed.
        player = filePlayer();
    }

    // Opens the panel with one message of `companyId` and taps it (right of the tick column).
    engine::Ptr<EmailLayer> openCoupon(int companyId, const std::string& code = "") {
        engine::Ptr<EmailLayer> mail =
            openMail({messageJson(4, {.companyId = companyId, .itemId = 2, .text = "全店商品八折", .sponsorCode = code})});
        auto* list = findAs<engine::ui::ScrollView>("scrollview_email");
        // A single row stands at y 120 and is 120 high, so y 180 is its middle. At x 300 the touch
        // opens the message, where x 30 would tick it.
        tapAt(list->getInnerContainer()->convertToWorldSpace({300, 180}));
        return mail;
    }
    // The API requests sent from `from` on, without the picture archive a missing picture asks for.
    Strings apiPathsSince(size_t from) const {
        Strings paths;
        for (const std::string& path : pathsSince(from))
            if (path != kArchiveUrl) paths.push_back(path);
        return paths;
    }
    std::string shown(const char* name) const { return findAs<engine::ui::TextField>(name)->getString(); }
    bool visible(const char* name) const { return find(name)->isVisible(); }
    // Half-second ticks of the panel's countdown, the device clock going with them.
    void passSeconds(double seconds) {
        // One turn is half a second: 0.5 gives one turn, 175 gives 350, and a value between two
        // halves rounds up. The clock moves before the frames run, so the tick inside those frames
        // already reads the later time.
        for (int i = 0; i < seconds * 2; ++i) {
            engine::DeviceClock::advance(0.5);
            frames(30);
        }
    }

    std::shared_ptr<UserData> player;
};

}  // namespace

TEST_F(CouponTest, EachCompanysMessageOpensItsKindOfCoupon) {
    // There are three outcomes: companies 1, 4 and 5 ask for confirmation first, 3 opens the
    // coupon at once and marks it read, and 2 and 7 open neither panel.
    struct Case {
        int companyId;
        bool confirmation;
        bool view;
        Strings sent;
    } cases[] = {
        {1, true, false, {}}, {4, true, false, {}}, {5, true, false, {}},
        {3, false, true, {kRead}},
        {2, false, false, {}}, {7, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companyId);
        settle();
        // Taken before the panel opens, so the request at this index is the panel's own list
        // request. The comparison starts one further on and sees just what the tap sent.
        size_t before = sentCount();
        openCoupon(c.companyId);
        EXPECT_EQ(visible("Panel_confirm_redeem"), c.confirmation);
        EXPECT_EQ(visible("panel_viewcoupon"), c.view);
        EXPECT_EQ(apiPathsSince(before + 1), c.sent);
    }
}

TEST_F(CouponTest, RedeemingAtTheCounterMarksTheCouponUsedAndShowsTheMomentAndFiveMinutes) {
    struct Case {
        int companyId;
        const char* instruction;
    } cases[] = {{1, "請向vavu職員展示此優惠券"}, {4, "請向vez或voz職員展示此優惠券"}, {5, "這是教學遊件"}};
    // 2023-11-15 06:13:20 in Taipei, the device clock of the tests.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companyId);
        settle();
        openCoupon(c.companyId);
        // Taken after the coupon is open, so index `before` is the deletion and the read mark
        // follows it.
        size_t before = sentCount();
        tapNamed("Panel_confirm_redeem/Button_sure");
        EXPECT_FALSE(visible("Panel_confirm_redeem"));
        EXPECT_TRUE(visible("panel_viewcoupon"));
        EXPECT_EQ(apiPathsSince(before), (Strings{kDeleted, kRead}));
        // Thirteen characters reach through the ampersand, which proves that the id is exactly 4.
        EXPECT_EQ(bodyOf(before).substr(0, 13), "message_id=4&");
        EXPECT_EQ(shown("coupon_message"), "全店商品八折");
        EXPECT_EQ(shown("coupon_code"), c.instruction);
        EXPECT_EQ(shown("coupon_timer"), "時間尚餘 5 分 0 秒");
        EXPECT_EQ(shown("coupon_date_time"), "2023年11月15日6時13分20秒");
        EXPECT_TRUE(visible("coupon_date_time"));
        EXPECT_EQ(findAs<engine::ui::ImageView>("coupon_image")->getScale(), 1.5f);
    }
}

TEST_F(CouponTest, CancellingTheConfirmationSendsNothing) {
    for (const char* button : {"Panel_confirm_redeem/Button_cancel", "Panel_confirm_redeem/Button_close"}) {
        SCOPED_TRACE(button);
        settle();
        openCoupon(1);
        // Counted with the confirmation already open, so even a read mark sent by the button would
        // show up.
        size_t before = sentCount();
        tapNamed(button);
        EXPECT_FALSE(visible("Panel_confirm_redeem"));
        EXPECT_FALSE(visible("panel_viewcoupon"));
        EXPECT_EQ(sentCount(), before);
    }
}

TEST_F(CouponTest, TheCountdownRunsOnTheServersClockWhateverTheDevicesOffset) {
    for (int offset : {0, 60, -45}) {
        SCOPED_TRACE(offset);
        settle();
        // The offset has to be in place before the redemption, because the deadline is computed
        // then: device time plus offset plus 300 seconds.
        player->serverTimeOffset = offset;
        engine::Ptr<EmailLayer> mail = openCoupon(1);
        const int64_t deviceNow = engine::DeviceClock::now();
        tapNamed("Panel_confirm_redeem/Button_sure");
        EXPECT_EQ(mail->getCouponDeadline(), deviceNow + offset + 300);
        passSeconds(175);
        // The same offset goes into the deadline and into the current server time, so it cancels
        // out: 300 - 175 leaves 125 seconds, or 2 minutes 5, for 0, 60 and -45 alike.
        EXPECT_EQ(shown("coupon_timer"), "時間尚餘 2 分 5 秒");
        EXPECT_EQ(mail->getRemainingSeconds(), 125);
    }
}

TEST_F(CouponTest, TheTimerBlinksBetweenRedAndInk) {
    openCoupon(1);
    tapNamed("Panel_confirm_redeem/Button_sure");
    auto* timer = findAs<engine::ui::TextField>("coupon_timer");
    std::vector<float> scales;
    for (int tick = 0; tick < 4; ++tick) {
        passSeconds(0.5);
        scales.push_back(timer->getScale());
    }
    // The scale changes on every tick, starting with 1.0. The colour below is read after the
    // fourth tick, so red belongs to the enlarged half of the blink.
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 1.2f, 1.0f, 1.2f}));
    EXPECT_EQ(timer->getTextColor(), (engine::Color4{218, 66, 66, 255}));
}

TEST_F(CouponTest, AtTheDeadlineTheViewClosesAndTheNextListNoLongerHasTheCoupon) {
    openCoupon(1);
    tapNamed("Panel_confirm_redeem/Button_sure");
    // The redemption sent two requests, the deletion and then the read mark, so the deletion is
    // second from the end. Its reply is held back until the view has closed.
    const size_t deletion = sentCount() - 2;
    passSeconds(299);
    EXPECT_TRUE(visible("panel_viewcoupon"));
    EXPECT_EQ(shown("coupon_timer"), "時間尚餘 0 分 1 秒");
    passSeconds(1);
    EXPECT_FALSE(visible("panel_viewcoupon"));
    const size_t afterClose = sentCount();
    // Just the deletion is answered. The list request that follows shows that the panel waits for
    // this reply and not for the one to the read mark.
    reply(deletion, success("{}"));
    ASSERT_EQ(pathsSince(afterClose), Strings{kList}) << "the list once the coupon is deleted";
    replyLast(success("[]"));
    EXPECT_EQ(store().getMessageExchangeCount(), 0);
    EXPECT_EQ(findAs<engine::ui::ScrollView>("scrollview_email")->getChildByTag(4), nullptr);
}

TEST_F(CouponTest, AClockSetForwardEndsTheCouponAndOneSetBackNeverShowsMoreThanItsFiveMinutes) {
    engine::Ptr<EmailLayer> mail = openCoupon(1);
    tapNamed("Panel_confirm_redeem/Button_sure");
    passSeconds(100);
    // 200 seconds were left, so an hour back would make it about 3800. The text stays at the full
    // five minutes instead.
    engine::DeviceClock::advance(-3600);
    passSeconds(0.5);
    EXPECT_EQ(shown("coupon_timer"), "時間尚餘 5 分 0 秒");
    EXPECT_TRUE(visible("panel_viewcoupon"));

    // 3600 undoes the step back and 400 goes beyond the 200 seconds that were left, so the next
    // tick finds the deadline passed.
    engine::DeviceClock::advance(3600 + 400);
    passSeconds(0.5);
    EXPECT_FALSE(visible("panel_viewcoupon"));
    EXPECT_TRUE(mail->isReloading()) << "the list is asked for again";
}

TEST_F(CouponTest, AnOnlineCouponShowsItsCodeAndWhereToUseItWithoutCountdownOrMoment) {
    engine::Ptr<EmailLayer> mail = openCoupon(3, "K7Q2M9X4WB");
    EXPECT_EQ(shown("coupon_code"), "優惠碼：K7Q2M9X4WB");
    EXPECT_EQ(shown("coupon_timer"), "請到 https://coffee-stop.example/ 使用此優惠代碼");
    EXPECT_TRUE(visible("coupon_timer"));
    EXPECT_FALSE(visible("coupon_date_time"));
    // Longer than the 300 seconds of a counter coupon, so a countdown started by mistake would
    // have closed the view.
    passSeconds(400);
    EXPECT_TRUE(visible("panel_viewcoupon")) << "no countdown closes it";

    const size_t before = sentCount();
    tapNamed("panel_viewcoupon/button_ok");
    EXPECT_FALSE(visible("panel_viewcoupon"));
    // No deletion is pending for an online coupon, so closing asks for the list at once, without
    // waiting for a reply.
    EXPECT_EQ(pathsSince(before), Strings{kList});
    replyLast(success("[" + messageJson(4, {.companyId = 3, .isRead = 1}) + "]"));
    auto* row = engine::nodeCast<GameEmailLayer>(findAs<engine::ui::ScrollView>("scrollview_email")->getChildByTag(4));
    ASSERT_NE(row, nullptr) << "an online coupon is read, not used up";
    EXPECT_TRUE(engine::ui::Widget::seekByName(row, "Image_state")->isVisible());
}
