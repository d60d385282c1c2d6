// Only the first item of a day counts, for the calendar and for the award. The kept tree keeps what the
// last opening showed, so every opening sets each day's stamps and the buttons afresh. The day claimed
// is the count of days in a row, at most the seventh.
#include "game/ui/signin/SignLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kSignInButton = "Button_signin";
constexpr const char* kShine = "Image_shine";
constexpr const char* kAwardPanel = "Panel_getAward";
constexpr const char* kAwardPicture = "Panel_getAward/Image_award_2";
constexpr const char* kAwardNumber = "Panel_getAward/AtlasLabel_num_2";
constexpr const char* kAwardButton = "Panel_getAward/Button_get";
// In each day's card.
constexpr const char* kDayPicture = "Image_award";
constexpr const char* kDayNumber = "AtlasLabel_num";
constexpr const char* kDaySigned = "Image_get";
constexpr const char* kDayToday = "Image_unget";

std::string dayCard(int day) { return "Image_signin_" + std::to_string(day); }
std::string inDay(int day, const char* name) { return dayCard(day) + "/" + name; }

std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{{PanelLayer::kCloseButton, "Button"}, {kSignInButton, "Button"},
                                              {kShine, "ImageView"},           {kAwardPanel, "Panel"},
                                              {kAwardPicture, "ImageView"},    {kAwardNumber, "TextAtlas"},
                                              {kAwardButton, "Button"}};
    for (int day = 1; day <= SignLayer::kDayCount; ++day) {
        names.emplace_back(dayCard(day), "ImageView");
        names.emplace_back(inDay(day, kDayPicture), "ImageView");
        names.emplace_back(inDay(day, kDayNumber), "TextAtlas");
        names.emplace_back(inDay(day, kDaySigned), "ImageView");
        names.emplace_back(inDay(day, kDayToday), "ImageView");
    }
    return names;
}
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuSignIn), layoutNames()};

constexpr float kShineSeconds = 3;

// What a reward is, by its kind: the pictures of the calendar and of the award panel, and what
// claiming it changes on the client. Kinds not listed show and grant nothing.
const char* kMoneyPicture = "picture/award/money.png";
const char* kJewelPicture = "picture/award/jewel.png";

std::string calendarPicture(const SignInRewardStaticDailyItemData& item) {
    switch (item.type) {
        case kItemSeed:
        case kItemOutCome:
        case kItemConsume: return TextureMapper::getElementTextureWithId(item.type, item.itemId);
        case kPriceCoin: return kMoneyPicture;
        case kPriceDiamond: return kJewelPicture;
        default: return "";
    }
}

std::string awardPicture(const SignInRewardStaticDailyItemData& item) {
    switch (item.type) {
        // A consumable shows its own picture, as on the calendar, so the award matches the day's card.
        case kItemSeed:
        case kItemConsume: return TextureMapper::getElementTextureWithId(item.type, item.itemId);
        case kItemOutCome: return TextureMapper::getDrawingTextureWithId(item.itemId);
        case kPriceCoin: return kMoneyPicture;
        case kPriceDiamond: return kJewelPicture;
        default: return "";
    }
}

// The stock of an item reward is fetched again (the server put it there); coins and diamonds are added
// here, as the server added them.
void grant(const SignInRewardStaticDailyItemData& item) {
    GameDataManage& store = *GameDataManage::getInstance();
    switch (item.type) {
        case kItemSeed:
        case kItemOutCome:
        case kItemConsume: store.updateWareHouseDynamicData(item.type); break;
        case kPriceCoin: store.modifyUserInfo(UserInfoCoin, item.quantity, 0); break;
        case kPriceDiamond: store.modifyUserInfo(UserInfoDiamond, item.quantity, 0); break;
        default: break;
    }
}

// The first item of a day's reward, or null when the table has no such day or it names no item.
const SignInRewardStaticDailyItemData* rewardOf(int day) {
    auto reward = GameDataManage::getInstance()->getSignInRewardByDay(day);
    return reward ? reward->rewards.at(0).get() : nullptr;
}

void setShown(engine::Node* tree, const std::string& name, bool shown) {
    if (engine::Node* node = kLayout.find(tree, name)) node->setVisible(shown);
}

// Shows `item` on a picture and a number; without an item both are hidden, and a kind without a
// picture leaves the layout's.
void showItem(engine::Node* tree, const std::string& pictureName, const std::string& numberName,
              const SignInRewardStaticDailyItemData* item, const std::string& picture) {
    auto* image = kLayout.find<engine::ui::ImageView>(tree, pictureName);
    auto* number = kLayout.find<engine::ui::TextAtlas>(tree, numberName);
    if (image) image->setVisible(item != nullptr);
    if (number) number->setVisible(item != nullptr);
    if (!item) return;
    if (number) number->setString(std::to_string(item->quantity));
    if (image && !picture.empty()) image->loadTexture(picture);
}

}  // namespace

engine::Ptr<SignLayer> SignLayer::create() { return initialised(engine::Ptr<SignLayer>(new SignLayer())); }

SignLayer::SignLayer() : PanelLayer(MenuSignIn, {.dimmed = false, .playsOpen = false}) { initData(); }

SignLayer::~SignLayer() { releaseData(); }

void SignLayer::initData() { dim = nullptr; }

void SignLayer::releaseData() { initData(); }

void SignLayer::onEnter() {
    PanelLayer::onEnter();
    dimWholeWindow();
    engine::Node* tree = getTree();
    if (!tree) return;
    Global::getInstance()->signLayer = this;
    bindTouch(kCloseButton, &SignLayer::closeCalendar);
    bindTouch(kSignInButton, &SignLayer::signIn);
    bindTouch(kAwardButton, &SignLayer::getAward);
    if (engine::Node* shine = kLayout.find(tree, kShine)) {
        shine->setVisible(true);
        shine->runAction(engine::RepeatForever::create(engine::RotateBy::create(kShineSeconds, 360)));
    }
    showRewards();
    auto player = GameDataManage::getInstance()->getUserDynamicData();
    const bool claimedToday = player && player->claimedSignInReward != 0;
    showStamps(player ? player->consecutiveSignInDay : 0, claimedToday);
    setShown(tree, kAwardPanel, false);
    setShown(tree, kSignInButton, !claimedToday);
}

void SignLayer::onExit() {
    if (engine::Node* shine = kLayout.find(getTree(), kShine)) shine->stopAllActions();
    if (Global::getInstance()->signLayer == this) Global::getInstance()->signLayer = nullptr;
    PanelLayer::onExit();
}

void SignLayer::dimWholeWindow() {
    if (dim) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    dim = engine::LayerColor::create(engine::Color4{0, 0, 0, PanelLayer::kDimOpacity}, window.width, window.height);
    dim->setPosition({-getPosition().x, -getPosition().y});
    addChild(dim, -1);
}

void SignLayer::showRewards() {
    for (int day = 1; day <= kDayCount; ++day) {
        const SignInRewardStaticDailyItemData* item = rewardOf(day);
        showItem(getTree(), inDay(day, kDayPicture), inDay(day, kDayNumber), item, item ? calendarPicture(*item) : "");
    }
}

void SignLayer::showStamps(int signedDays, bool claimedToday) {
    // A count beyond the calendar is its last day, as for the claim.
    const int today = std::min(signedDays, kDayCount);
    for (int day = 1; day <= kDayCount; ++day) {
        const bool isToday = day == today && !claimedToday;
        setShown(getTree(), inDay(day, kDaySigned), day <= today && !isToday);
        setShown(getTree(), inDay(day, kDayToday), isToday);
    }
}

void SignLayer::signIn(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    sender->setVisible(false);
    LinkSever::getInstance()->onHttpClaimSignInRequest();
}

void SignLayer::signInOk() {
    engine::Node* tree = getTree();
    if (!tree) return;
    setShown(tree, kAwardPanel, true);
    auto player = GameDataManage::getInstance()->getUserDynamicData();
    const SignInRewardStaticDailyItemData* item = rewardOf(std::min(player ? player->consecutiveSignInDay : 0, kDayCount));
    showItem(tree, kAwardPicture, kAwardNumber, item, item ? awardPicture(*item) : "");
    if (item) grant(*item);
}

void SignLayer::getAward(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended || isClosing()) return;
    closeAtNextFrame();
    // The day's announcements follow the award, as they open the game for a player who claimed earlier.
    LinkSever::getInstance()->onHttpGameNoticeRequest();
}

void SignLayer::closeCalendar(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended && !isClosing()) closeAtNextFrame();
}
