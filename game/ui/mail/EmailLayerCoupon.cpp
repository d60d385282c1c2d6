// Coupons of the message panel. A message's company decides its coupon: at a partner's counter (1, 4,
// 5) it is redeemed after a confirmation, marked deleted and read at once (so it is used once) and its
// view counts five minutes down on the server's clock; online (3) it shows its code and where to use
// it, marked read only; the others open nothing. Setting the device clock back never shows more than
// the coupon's five minutes.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/DeviceClock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/PartnerFile.h"
#include "game/data/ServerClock.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/LocalTime.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/mail/EmailLayer.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kRedeemConfirmation = "Panel_confirm_redeem";
constexpr const char* kCouponView = "panel_viewcoupon";
constexpr const char* kCouponImage = "panel_viewcoupon/coupon_image";
constexpr const char* kCouponTimer = "panel_viewcoupon/coupon_timer";
constexpr const char* kCouponDateTime = "panel_viewcoupon/coupon_date_time";
constexpr const char* kCouponMessage = "panel_viewcoupon/coupon_message";
constexpr const char* kCouponCode = "panel_viewcoupon/coupon_code";
// The coupon view's own widgets, from the same layout as the list. The buttons of these dialogs
// are bound by bindDialogs in onEnter.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuEmail),
                                         {{kRedeemConfirmation, "Panel"},
                                          {kCouponView, "Panel"},
                                          {kCouponImage, "ImageView"},
                                          {kCouponTimer, "TextField"},
                                          {kCouponDateTime, "TextField"},
                                          {kCouponMessage, "TextField"},
                                          {kCouponCode, "TextField"}}};

// The key under which the timer is scheduled; closeCouponPanel and hideCouponDialogs stop it by
// the same key.
constexpr const char* kCountDown = "countDown";
// The blink flips once per tick, so a full blink takes one second.
constexpr float kCountDownInterval = 0.5f;
constexpr float kCouponImageScale = 1.5f;
constexpr float kBlinkScale = 1.2f;
constexpr engine::Color4 kBlinkColour{218, 66, 66, 255};
constexpr engine::Color4 kInk{0, 0, 0, 255};

enum class CouponKind { None, Counter, Online };

struct CouponRule {
    int companyId;
    CouponKind kind;
    const char* codeText;  // the counter's instruction, or what precedes the online code
};

// Both the behaviour and the wording of a coupon come from this table. A company without a row,
// such as 2, gets CouponKind::None. updateCouponInfo treats a rule that is not Counter as an
// online one, so a further kind would need its own branch there.
constexpr CouponRule kCouponRules[] = {
    {1, CouponKind::Counter, "請向vavu職員展示此優惠券"},
    {3, CouponKind::Online, "優惠碼："},
    {4, CouponKind::Counter, "請向vez或voz職員展示此優惠券"},
    {5, CouponKind::Counter, "這是教學遊件"},
};

const CouponRule* ruleOf(int companyId) {
    for (const CouponRule& rule : kCouponRules)
        if (rule.companyId == companyId) return &rule;
    return nullptr;
}

CouponKind kindOf(int companyId) {
    const CouponRule* rule = ruleOf(companyId);
    return rule ? rule->kind : CouponKind::None;
}

// 125 seconds read as 2 minutes 5 seconds: (125 - 5) / 60 = 2, and 125 % 60 = 5. A full coupon of
// 300 reads 5 and 0.
std::string timeLeftText(int seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "時間尚餘 %d 分 %d 秒", (seconds - seconds % 60) / 60, seconds % 60);
    return text;
}

// The online partner's web site, from its partner file.
std::string websiteOf(int companyId) {
    // Without a partner file the result is empty, and the texts built around it simply have no
    // site name.
    std::optional<PartnerFile> file = PartnerFile::load(companyId);
    return file ? file->website : std::string();
}

}  // namespace

// A counter coupon waits for its confirmation while its view is filled unseen; an online one opens
// at once.
void EmailLayer::openMessage(const MessageExchangeStaticData& message) {
    switch (kindOf(message.companyId)) {
        case CouponKind::Online: openRedeemPanelOnClickEffect(); break;
        case CouponKind::Counter: openConfirmRedeemPanel(); break;
        case CouponKind::None: break;
    }
    // This runs after the effect, so for an online coupon the timer text written here replaces the
    // one the effect has just set.
    updateCouponInfo(&message);
}

void EmailLayer::openConfirmRedeemPanel() {
    engine::Node* panel = kLayout.findNode(getTree(), kRedeemConfirmation);
    if (panel && !panel->isVisible()) panel->setVisible(true);
}

void EmailLayer::closeConfirmRedeemPanel() {
    engine::Node* panel = kLayout.findNode(getTree(), kRedeemConfirmation);
    if (panel && panel->isVisible()) panel->setVisible(false);
}

void EmailLayer::openCouponPanel() {
    engine::Node* panel = kLayout.findNode(getTree(), kCouponView);
    if (panel && !panel->isVisible()) panel->setVisible(true);
}

// The visibility check keeps a close without an open view from fetching the list for nothing.
// After a coupon the list is asked for again because the server's marks on the message have
// changed.
void EmailLayer::closeCouponPanel() {
    engine::Node* panel = kLayout.findNode(getTree(), kCouponView);
    if (!panel || !panel->isVisible()) return;
    deleteEmail(0);
    unschedule(kCountDown);
    panel->setVisible(false);
}

// Used when the panel leaves. Unlike closeCouponPanel it does not ask for the list again, as there
// is no longer a panel to show it.
void EmailLayer::hideCouponDialogs() {
    unschedule(kCountDown);
    closeConfirmRedeemPanel();
    if (engine::Node* panel = kLayout.findNode(getTree(), kCouponView)) panel->setVisible(false);
}

void EmailLayer::updateCouponInfo(const MessageExchangeStaticData* message) {
    engine::Node* tree = getTree();
    auto* text = kLayout.find<engine::ui::TextField>(tree, kCouponMessage);
    if (!message || !text) return;
    if (auto* picture = kLayout.find<engine::ui::ImageView>(tree, kCouponImage)) {
        picture->loadTexture(TextureMapper::getExchangeItemTextureWithId(message->companyId, message->itemId));
        picture->setScale(kCouponImageScale);
    }
    text->setString(message->message);
    // The picture and the message are set for any company; the code and timer lines need a rule
    // and are left as they were without one.
    const CouponRule* rule = ruleOf(message->companyId);
    auto* code = kLayout.find<engine::ui::TextField>(tree, kCouponCode);
    auto* timer = kLayout.find<engine::ui::TextField>(tree, kCouponTimer);
    if (!rule || !code || !timer) return;
    if (rule->kind == CouponKind::Counter) {
        code->setString(rule->codeText);
        // Before the redemption this is the value left in remainingSeconds;
        // openRedeemPanelOnClickEffect sets both it and the text back to the full five minutes.
        timer->setString(timeLeftText(remainingSeconds));
    } else {
        code->setString(rule->codeText + message->sponsorCode);
        timer->setString("請到 " + websiteOf(message->companyId) + " 使用此優惠代碼");
    }
}

void EmailLayer::updateCouponTimeStamp() {
    auto* dateTime = kLayout.find<engine::ui::TextField>(getTree(), kCouponDateTime);
    if (!dateTime) return;
    // Fetching the text also sets couponDeadline, so the call must come before the countdown
    // starts, even where the text is not shown.
    const std::string now = getCurrentTimeString();
    // Company 0 stands for no chosen message: it has no rule, so the date field is left alone.
    switch (kindOf(selectedMessage ? selectedMessage->companyId : 0)) {
        case CouponKind::Counter:
            dateTime->setString(now);
            dateTime->setVisible(true);
            break;
        case CouponKind::Online: dateTime->setVisible(false); break;
        case CouponKind::None: break;
    }
}

std::string EmailLayer::getCurrentTimeString() {
    const std::tm local = LocalTime::of(engine::DeviceClock::now());
    // The text shows the device's time but the deadline is counted on the server's clock: a
    // redemption at server second 1000 ends at 1300. countDown must compare against the same
    // clock.
    couponDeadline = ServerClock::now() + kCouponSeconds;
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as year 2024, month 1.
    std::snprintf(text, sizeof text, "%d年%d月%d日%d時%d分%d秒", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Reached from the confirmation for a counter coupon and straight from openMessage for an online
// one, where closing the confirmation has no effect. It works on selectedMessage, which the tap
// must have set beforehand.
void EmailLayer::openRedeemPanelOnClickEffect() {
    MusicManage::getInstance()->playEffect(kEffectClose);
    closeConfirmRedeemPanel();
    openCouponPanel();
    // The deadline is set here, ahead of the schedule call below; countDown would otherwise
    // measure against the previous coupon's deadline.
    updateCouponTimeStamp();
    auto* timer = kLayout.find<engine::ui::TextField>(getTree(), kCouponTimer);
    if (timer) timer->setVisible(true);
    if (!selectedMessage) return;
    LinkSever* link = LinkSever::getInstance();
    switch (kindOf(selectedMessage->companyId)) {
        case CouponKind::Counter:
            link->onHttpMessageExchangeDeleteRequest(selectedMessage->id);
            // The callback holds this panel's bare pointer, so the timer has to be stopped before
            // the panel goes; onExit does that through hideCouponDialogs.
            schedule([this](float dt) { countDown(dt); }, kCountDownInterval, kCountDown);
            remainingSeconds = kCouponSeconds;
            if (timer) {
                // The timer field is shared between coupons, and a blink may have left it red and
                // enlarged, so text, colour and scale are all put back.
                timer->setString(timeLeftText(kCouponSeconds));
                timer->setTextColor(kInk);
                timer->setScale(1.0f);
            }
            break;
        case CouponKind::Online:
            if (timer) {
                timer->setTextColor(kInk);
                timer->setScale(1.0f);
                timer->setString("只限使用一次,請到" + websiteOf(selectedMessage->companyId));
            }
            break;
        case CouponKind::None: break;
    }
    link->onHttpMessageExchangeReadRequest(selectedMessage->id);
}

// The time left is worked out from the deadline on each tick and not counted down, so late or
// skipped ticks do not lengthen the coupon.
void EmailLayer::countDown(float) {
    const int now = ServerClock::now();
    // At the deadline itself the view closes, so the lines below always have at least one second
    // to show. closeCouponPanel also stops this timer, hence the return.
    if (now >= couponDeadline) {
        closeCouponPanel();
        return;
    }
    // With a deadline of 1300, a clock at 1180 leaves 120 seconds. If the clock went back to 900
    // the difference would be 400, and the cap holds it at 300.
    remainingSeconds = std::min(couponDeadline - now, kCouponSeconds);
    auto* timer = kLayout.find<engine::ui::TextField>(getTree(), kCouponTimer);
    if (!timer) return;
    timer->setString(timeLeftText(remainingSeconds));
    timer->setTextColor(blinkOn ? kBlinkColour : kInk);
    timer->setScale(blinkOn ? kBlinkScale : 1.0f);
    // The flip comes last, so the ticks alternate between plain ink and the enlarged red.
    blinkOn = !blinkOn;
}

void EmailLayer::openRedeemPanelOnClick(engine::ui::Widget*, TouchEventType event) {
    if (event == TouchEventType::Ended) openRedeemPanelOnClickEffect();
}

// Nothing is sent to the server here, so the coupon stays unused and can be opened again.
void EmailLayer::closeRedeemPanelOnClick(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    closeConfirmRedeemPanel();
}

// The same closing path as when the time runs out, with the sound added.
void EmailLayer::closeCouponPanelOnClick(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    closeCouponPanel();
}
