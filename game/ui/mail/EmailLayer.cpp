// The list: rows stacked from the bottom in id order, one row shown at the top of the view, the empty
// text in its middle. A touch is read in the list's content: left of the tick column it ticks a row,
// elsewhere it opens the row's message. Ticks survive a rebuild of the rows, so a delete never takes a
// message the player does not see ticked.
#include "game/ui/mail/EmailLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/NotificationNames.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/mail/GameEmailLayer.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kList = "scrollview_email";
constexpr const char* kCouponTab = "CheckBox_mail_coupon";
constexpr const char* kSystemTab = "CheckBox_mail_system";
constexpr const char* kFriendTab = "CheckBox_mail_friend";
constexpr const char* kDeleteButton = "Button_delete";
constexpr const char* kWriteButton = "Button_write";
constexpr const char* kDeleteConfirmation = "Panel_confirm_delete";
constexpr const char* kDeleteClose = "Panel_confirm_delete/Button_close";
constexpr const char* kDeleteCancel = "Panel_confirm_delete/Button_cancel";
constexpr const char* kDeleteSure = "Panel_confirm_delete/Button_sure";
constexpr const char* kRedeemClose = "Panel_confirm_redeem/Button_close";
constexpr const char* kRedeemCancel = "Panel_confirm_redeem/Button_cancel";
constexpr const char* kRedeemSure = "Panel_confirm_redeem/Button_sure";
constexpr const char* kCouponOk = "panel_viewcoupon/button_ok";
// Slashes in these names step from a panel to its child. The handlers look widgets up through this
// contract, so a renamed widget in the layout has to be renamed here too.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuEmail),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kList, "ScrollView"},
                                          {kCouponTab, "CheckBox"},
                                          {kSystemTab, "CheckBox"},
                                          {kFriendTab, "CheckBox"},
                                          {kDeleteButton, "Button"},
                                          {kWriteButton, "Button"},
                                          {kDeleteConfirmation, "Panel"},
                                          {kDeleteClose, "Button"},
                                          {kDeleteCancel, "Button"},
                                          {kDeleteSure, "Button"},
                                          {kRedeemClose, "Button"},
                                          {kRedeemCancel, "Button"},
                                          {kRedeemSure, "Button"},
                                          {kCouponOk, "Button"}}};

constexpr uint8_t kEmailDimOpacity = 30;
constexpr const char* kFont = "font/wa_hong.TTF";
constexpr engine::Vec2 kTabCaptionPosition{59, 37};
constexpr engine::Vec2 kNoMailPosition{320, 120};
constexpr int kListZOrder = 10;

// A missing node is passed over, so callers can hand on a findNode result unchecked.
void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A single row sits at the top of the two-row view; more start at its bottom.
float rowOffset(int count) { return count == 1 ? EmailLayer::kRowHeight : 0; }

}  // namespace

engine::Ptr<EmailLayer> EmailLayer::create() { return initialised(engine::Ptr<EmailLayer>(new EmailLayer())); }

EmailLayer::EmailLayer() : PanelLayer(MenuEmail, {.dimmed = true, .dimOpacity = kEmailDimOpacity}) { initData(); }

EmailLayer::~EmailLayer() { releaseData(); }

// The constructor and the destructor both come here, by way of releaseData for the latter. The
// ticks and the coupon state are not touched: they start from the member initialisers and are
// reset in onEnter and onExit.
void EmailLayer::initData() {
    emailType = EmailMail;
    tabCaption = nullptr;
}

void EmailLayer::releaseData() { initData(); }

// The base comes first because the rest needs the layout tree, and without a tree nothing is bound
// or requested. No rows are built here: askForList empties the store and sends the request, and
// reloadEmail draws the rows when the change notification arrives.
void EmailLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    remainingSeconds = kCouponSeconds;
    bindDialogs();
    bindTabs();
    bindTouch(kDeleteButton, &EmailLayer::deleteMultipleEmail);
    showNode(kLayout.findNode(getTree(), kDeleteButton), true);
    showNode(kLayout.findNode(getTree(), kWriteButton), false);
    bindTouch(kList, &EmailLayer::scrollViewDidTouch);
    askForList();
    deleting = false;
    observeNotification(kEmailChangedNotify, [this] { reloadEmail(); });
}

// The rows, dialogs and caption are undone before the base leaves, while their nodes can still be
// looked up in the tree. The ticks are dropped as well, so the panel opens next time with none.
void EmailLayer::onExit() {
    clearEmail();
    selectedIds.clear();
    hideCouponDialogs();
    removeTabCaption();
    PanelLayer::onExit();
}

void EmailLayer::bindDialogs() {
    // One handler serves the three buttons and tells them apart by tag. It singles out DeleteSure,
    // so close and cancel behave alike.
    const std::pair<const char*, int> deleteButtons[] = {
        {kDeleteClose, DeleteClose}, {kDeleteCancel, DeleteCancel}, {kDeleteSure, DeleteSure}};
    for (auto [name, tag] : deleteButtons)
        if (engine::ui::Widget* button = bindTouch(name, &EmailLayer::deletePanelController)) button->setTag(tag);
    bindTouch(kRedeemClose, &EmailLayer::closeRedeemPanelOnClick);
    bindTouch(kRedeemCancel, &EmailLayer::closeRedeemPanelOnClick);
    bindTouch(kRedeemSure, &EmailLayer::openRedeemPanelOnClick);
    bindTouch(kCouponOk, &EmailLayer::closeCouponPanelOnClick);
}

void EmailLayer::bindTabs() {
    engine::ui::CheckBox* coupon = bindSelect(kCouponTab, &EmailLayer::openMessageExchangeTab);
    engine::ui::CheckBox* system = bindSelect(kSystemTab, &EmailLayer::openMessageGiftTab);
    engine::ui::CheckBox* friends = bindSelect(kFriendTab, &EmailLayer::openMessageMailTab);
    if (coupon) {
        coupon->setSelected(true);
        coupon->setVisible(true);
        // A caption from an earlier entry is taken off first; otherwise a second onEnter would lay
        // another label over it.
        removeTabCaption();
        tabCaption = engine::Label::createWithTTF(kCouponTabCaption, kFont, 20);
        tabCaption->setColor(engine::colors::kBlack);
        tabCaption->setPosition(kTabCaptionPosition);
        coupon->addChild(tabCaption);
    }
    for (engine::ui::CheckBox* hidden : {system, friends}) {
        if (!hidden) continue;
        hidden->setSelected(false);
        hidden->setVisible(false);
    }
    // This has to agree with the box selected above, because selectTab compares a newly chosen tab
    // with it.
    currentTab = 1;
}

// With no caption this does nothing, so both bindTabs and onExit may call it whatever the state.
void EmailLayer::removeTabCaption() {
    if (tabCaption) tabCaption->removeFromParent();
    tabCaption = nullptr;
}

// [SECTION] the rows

void EmailLayer::askForList() {
    // The store is emptied before the request, so the old messages cannot be tapped in the
    // meantime: getOnClickMessage finds an empty map and returns null. The reloading flag stays
    // set until reloadEmail has rebuilt the rows, and until then a confirmed delete is refused.
    GameDataManage::getInstance()->clearEmail();
    reloading = true;
    LinkSever::getInstance()->onHttpMessageExchangeRequestNoStartLayer();
}

// Rebuilds the rows from the store, which it only reads. The ticks live in selectedIds and not in
// the rows, so they can be put back on the new ones.
void EmailLayer::reloadEmail() {
    engine::ui::ScrollView* view = list();
    if (!view) return;
    clearEmail();
    const auto& messages = GameDataManage::getInstance()->getMessageExchangeStaticData();
    const int count = static_cast<int>(messages.size());
    // The content is as tall as its rows: three messages give 360. With none the height is 0 and
    // the empty text is placed by its own fixed position.
    view->setInnerContainerSize({view->getContentSize().width, count * kRowHeight});
    if (count == 0) {
        // The text is a child of the list like the rows, so the next clearEmail removes it too.
        engine::Ptr<engine::Label> empty = engine::Label::createWithTTF(kNoMailText, kFont, 40);
        empty->setColor(engine::colors::kBlack);
        empty->setPosition(kNoMailPosition);
        view->addChild(empty, kListZOrder);
    }
    // Ids no longer listed are ticked no more.
    std::erase_if(selectedIds, [&messages](int id) { return !messages.contains(id); });
    int row = 0;
    // The map is walked in ascending id, which puts the lowest id at the bottom. Three messages
    // land at y 0, 120 and 240; a single one is lifted to 120. calculateTouchIndex reverses this
    // sum, so the two must change together.
    for (const auto& [id, message] : messages) {
        engine::Ptr<GameEmailLayer> line = GameEmailLayer::create();
        line->setPosition({0, row++ * kRowHeight + rowOffset(count)});
        line->setMessageExchangeData(message);
        // The tag is the key by which rowOf finds the row again.
        line->setTag(id);
        view->addChild(line, kListZOrder);
        line->setTicked(std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end());
    }
    reloading = false;
}

// Takes away what is drawn and nothing else: the store and selectedIds keep their contents.
void EmailLayer::clearEmail() {
    if (engine::ui::ScrollView* view = list()) view->removeAllChildren();
}

// No delete request is sent from here and the argument is ignored. closeCouponPanel uses it to
// fetch the list afresh after a coupon has been shown.
void EmailLayer::deleteEmail(int) {
    clearEmail();
    askForList();
}

GameEmailLayer* EmailLayer::rowOf(int messageId) const {
    engine::ui::ScrollView* view = list();
    return view ? engine::nodeCast<GameEmailLayer>(view->getChildByTag(messageId)) : nullptr;
}

// The rows' own places: the touch is on the row whose band holds it, and below the lowest row on none.
int EmailLayer::calculateTouchIndex(engine::Vec2 point) const {
    // With three messages a touch at y 130 gives floor(130 / 120) + 1 = 2, the second row from the
    // bottom. With one message, y 150 gives floor(30 / 120) + 1 = 1, while y 100 gives floor(-20 /
    // 120) + 1 = 0, no row. A plain cast would round -0.17 up to 0 and wrongly hit row 1, hence
    // floor.
    const int count = GameDataManage::getInstance()->getMessageExchangeCount();
    return static_cast<int>(std::floor((point.y - rowOffset(count)) / kRowHeight)) + 1;
}

std::shared_ptr<MessageExchangeStaticData> EmailLayer::emailOnClick(int index) const {
    return getOnClickMessage(emailType, index);
}

// The type is accepted but not used, so the index counts through the whole store whatever the tab.
std::shared_ptr<MessageExchangeStaticData> EmailLayer::getOnClickMessage(EmailTypeEnum, int index) const {
    const auto& messages = GameDataManage::getInstance()->getMessageExchangeStaticData();
    // The range is checked before std::next, which must not step past the end of the map. Index 1
    // is the first entry, so the walk takes index - 1 steps.
    if (index <= 0 || index > static_cast<int>(messages.size())) return nullptr;
    return std::next(messages.begin(), index - 1)->second;
}

void EmailLayer::scrollViewDidTouch(engine::ui::Widget* sender, TouchEventType event) {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(sender);
    if (!view) return;
    if (event == TouchEventType::Began) {
        touchBeganY = view->getInnerContainer()->convertToNodeSpace(sender->getTouchBeganPosition()).y;
        return;
    }
    if (event != TouchEventType::Ended) return;
    // The point is taken in the content's coordinates, the ones the rows are placed in, so the row
    // found does not depend on how far the list is scrolled.
    const engine::Vec2 point = view->getInnerContainer()->convertToNodeSpace(sender->getTouchEndPosition());
    if (std::abs(point.y - touchBeganY) >= kScrollDistance) return;
    // The shared pointer keeps the message alive after askForList empties the store, which the
    // redemption steps rely on. A tap on no row sets it to null.
    selectedMessage = emailOnClick(calculateTouchIndex(point));
    if (!selectedMessage) return;
    // An x of 59 ticks the row and an x of 60 opens it.
    if (point.x < kTickColumnWidth)
        toggleTick(*selectedMessage);
    else
        openMessage(*selectedMessage);
}

// selectedIds is the record that the delete and the rebuild go by; the row is merely told to
// change its box. Both have to change in the same call or the player would see a tick that does
// not count.
void EmailLayer::toggleTick(const MessageExchangeStaticData& message) {
    if (GameEmailLayer* row = rowOf(message.id)) row->checkBoxDidClicked();
    // Looking the id up first keeps it in the list at most once: a tap on message 7 adds 7, the
    // next tap takes it out again.
    auto ticked = std::find(selectedIds.begin(), selectedIds.end(), message.id);
    if (ticked != selectedIds.end())
        selectedIds.erase(ticked);
    else
        selectedIds.push_back(message.id);
}

// [SECTION] deleting

void EmailLayer::deleteMultipleEmail(engine::ui::Widget*, TouchEventType event) {
    // The confirmation opens even when nothing is ticked; that case is dealt with in
    // deletePanelController.
    if (event == TouchEventType::Ended) showNode(kLayout.findNode(getTree(), kDeleteConfirmation), true);
}

void EmailLayer::deletePanelController(engine::ui::Widget* sender, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    if (sender->getTag() != DeleteSure) {
        showNode(kLayout.findNode(getTree(), kDeleteConfirmation), false);
        return;
    }
    // In these cases no request goes out and the confirmation stays open. While reloading, the
    // rows on screen may not match the store yet.
    if (selectedIds.empty() || reloading || deleting) return;
    deleting = true;
    // One request is sent for each ticked id, and the ids are dropped afterwards so that a second
    // confirmation cannot send them again. The list is asked for after the deletes have been
    // issued.
    for (int id : selectedIds) LinkSever::getInstance()->onHttpMessageExchangeDeleteRequest(id);
    selectedIds.clear();
    clearEmail();
    askForList();
    // The flag covers this call alone; from askForList onwards, reloading does the blocking until
    // the new rows are in place.
    deleting = false;
    showNode(kLayout.findNode(getTree(), kDeleteConfirmation), false);
}

// [SECTION] tabs: only the coupon tab is shown; the tabs do not change the rows

void EmailLayer::openMessageExchangeTab(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) {
    selectTab(1, event);
}

void EmailLayer::openMessageGiftTab(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) { selectTab(2, event); }

void EmailLayer::openMessageMailTab(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) { selectTab(3, event); }

void EmailLayer::selectTab(int tab, engine::ui::CheckBoxEventType event) {
    // The order follows the tab numbers 1 to 3, hence the k - 1 below.
    const char* boxes[] = {kCouponTab, kSystemTab, kFriendTab};
    if (event == engine::ui::CheckBoxEventType::Selected && tab != currentTab) currentTab = tab;
    // The boxes are set again on every event, which makes them act as a radio group. Unticking the
    // coupon box while currentTab is 1 leaves currentTab alone, and the loop ticks the box again.
    for (int k = 1; k <= 3; ++k)
        if (auto* box = kLayout.find<engine::ui::CheckBox>(getTree(), boxes[k - 1])) box->setSelected(k == currentTab);
}

// [SECTION] helpers

engine::ui::ScrollView* EmailLayer::list() const { return kLayout.find<engine::ui::ScrollView>(getTree(), kList); }
