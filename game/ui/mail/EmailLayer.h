// The message panel: the player's messages, one row each in id order (the oldest at the bottom), ticked
// in the first column and deleted together after a confirmation, or tapped to open as a coupon. A
// coupon shown at a partner's counter is redeemed after a confirmation and counts five minutes down on
// the server's clock; an online coupon shows its code. The server keeps the messages: the list is
// reloaded after every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/mail/EmailTypeEnum.h"

class GameEmailLayer;
class MessageExchangeStaticData;

class EmailLayer : public PanelLayer {
public:
    static constexpr float kRowHeight = 120;
    // Touches left of this in the list tick a row; the others open it.
    static constexpr float kTickColumnWidth = 60;
    // A touch that travels this far up or down is a scroll, not a tap.
    static constexpr float kScrollDistance = 5;
    static constexpr int kCouponSeconds = 300;
    static constexpr const char* kNoMailText = "沒有郵件......";
    static constexpr const char* kCouponTabCaption = "優惠券";
    // The delete confirmation's buttons, told apart by their tags.
    enum DeleteButton { DeleteClose = 1, DeleteCancel = 2, DeleteSure = 3 };

    static engine::Ptr<EmailLayer> create();
    const char* className() const override { return "EmailLayer"; }

    void onEnter() override;
    void onExit() override;

    // [SECTION] the list (EmailLayer.cpp)
    // Observer of the message list: the rows again, from the store.
    void reloadEmail();
    // Removes every row.
    void clearEmail();
    // Removes every row, empties the store's messages and asks for the list again.
    void deleteEmail(int unused);
    // The message a touch at `point` (in the list's content) is on, counted from 1; 0 or beyond the
    // count for none.
    int calculateTouchIndex(engine::Vec2 point) const;
    std::shared_ptr<MessageExchangeStaticData> emailOnClick(int index) const;
    // The index-th message (from 1) in id order; none for an index of 0 or below, or past the end.
    std::shared_ptr<MessageExchangeStaticData> getOnClickMessage(EmailTypeEnum type, int index) const;
    void scrollViewDidTouch(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The delete button, on touch ended: the delete confirmation.
    void deleteMultipleEmail(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The delete confirmation's buttons, on touch ended: close and cancel hide it; confirm deletes the
    // ticked messages, unless none is ticked or the list is being reloaded.
    void deletePanelController(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void openMessageExchangeTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void openMessageGiftTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void openMessageMailTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);

    // [SECTION] coupons (EmailLayerCoupon.cpp)
    void openConfirmRedeemPanel();
    void closeConfirmRedeemPanel();
    void openCouponPanel();
    // When the coupon view is shown: the list again, the countdown stopped, the view hidden.
    void closeCouponPanel();
    // Fills the coupon view from a message.
    void updateCouponInfo(const MessageExchangeStaticData* message);
    // The moment of redemption on the coupon view, and the countdown's deadline.
    void updateCouponTimeStamp();
    // The device's time, "<y>年<m>月<d>日<h>時<m>分<s>秒"; sets the deadline five minutes on the server's clock.
    std::string getCurrentTimeString();
    // The redemption of the chosen message: its coupon view, its marks on the server, the countdown.
    void openRedeemPanelOnClickEffect();
    // Every half second while a coupon counts down.
    void countDown(float dt);
    void openRedeemPanelOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void closeRedeemPanelOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void closeCouponPanelOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getCurrentTab() const { return currentTab; }
    const std::vector<int>& getSelectedIds() const { return selectedIds; }
    bool isReloading() const { return reloading; }
    int getRemainingSeconds() const { return remainingSeconds; }
    int getCouponDeadline() const { return couponDeadline; }
    // The row of a message, or null.
    GameEmailLayer* rowOf(int messageId) const;

private:
    EmailLayer();
    ~EmailLayer() override;
    void initData();
    void releaseData();

    void bindDialogs();
    void bindTabs();
    void removeTabCaption();
    void selectTab(int tab, engine::ui::CheckBoxEventType event);
    void toggleTick(const MessageExchangeStaticData& message);
    // Opens a message: its confirmation or its coupon view, as its company's coupon kind says.
    void openMessage(const MessageExchangeStaticData& message);
    void askForList();
    // Both coupon dialogs hidden, the countdown stopped.
    void hideCouponDialogs();
    engine::ui::ScrollView* list() const;

    EmailTypeEnum emailType = EmailMail;
    int currentTab = 1;
    std::shared_ptr<MessageExchangeStaticData> selectedMessage;
    std::vector<int> selectedIds;
    bool reloading = false;
    bool deleting = false;
    float touchBeganY = 0;
    engine::Ptr<engine::Label> tabCaption;

    // The coupon's state: seconds left, its deadline on the server's clock, the timer's blink.
    int remainingSeconds = kCouponSeconds;
    int couponDeadline = 0;
    bool blinkOn = false;
};
