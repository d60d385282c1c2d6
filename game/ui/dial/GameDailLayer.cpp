// The wheel turns clockwise by whole slots: slot n sits 36 x n degrees clockwise from the pointer, so
// a total turn of -36 x n (mod 360) brings it under the pointer. The wheel keeps its turn between
// spins; wheelOffset remembers where it stopped.
#include "game/ui/dial/GameDailLayer.h"

#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

// Node names in the dial's layout. A slash leads from a parent to its child, which tells apart
// nodes of the same name, such as the AtlasLabel_num found under the award and under every slot.
constexpr const char* kWheel = "Image_dail";
constexpr const char* kSpinButton = "Button_dail";
constexpr const char* kGlow = "Image_back";
constexpr const char* kResult = "Panel_get";
constexpr const char* kAward = "Panel_get/Image_award";
constexpr const char* kAwardAmount = "Panel_get/Image_award/AtlasLabel_num";
constexpr const char* kAwardName = "Panel_get/Image_award/itemName";
// Unique in the layout, so the handlers are bound by these names.
constexpr const char* kSpinAgainButton = "Button_dailAgain";
constexpr const char* kBackButton = "Button_back";

// Lists each node the panel uses with the widget type it expects: ten fixed names, then a picture
// and an amount for each of the ten slots, 30 entries in all.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names = {
        {kWheel, "ImageView"}, {kSpinButton, "Button"}, {PanelLayer::kCloseButton, "Button"}, {kGlow, "ImageView"},
        {kResult, "Panel"},     {kAward, "ImageView"},  {kAwardAmount, "TextAtlas"},         {kAwardName, "Text"},
        {kSpinAgainButton, "Button"}, {kBackButton, "Button"}};
    // Slots are numbered from 1, both in the layout's node names and in the slot passed to
    // startRotate.
    for (int slot = 1; slot <= GameDailLayer::kSlotCount; ++slot) {
        std::string image = "Image_" + std::to_string(slot);
        names.push_back({image, "ImageView"});
        names.push_back({image + "/AtlasLabel_num", "TextAtlas"});
    }
    return names;
}

// Built during static initialisation, which works because layoutPathOf reads a table that is
// constant-initialised.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuDial), layoutNames()};

constexpr const char* kCoinPicture = "picture/award/money.png";
constexpr const char* kDiamondPicture = "picture/award/jewel.png";
// Coins and diamonds have no item name; their picture and amount say it all.
constexpr const char* kCurrencyName = " ";

}  // namespace

engine::Ptr<GameDailLayer> GameDailLayer::create() {
    return initialised(engine::Ptr<GameDailLayer>(new GameDailLayer()));
}

GameDailLayer::GameDailLayer() : PanelLayer(MenuDial, PanelOptions{.dimmed = true, .playsOpen = false}) { initData(); }

GameDailLayer::~GameDailLayer() { releaseData(); }

// An offset of 0 stands for a wheel at rotation 0, the position showIdle gives it. The prize
// fields hold nothing useful until loadDrawingResult fills them.
void GameDailLayer::initData() {
    wheelOffset = 0;
    prizeItemId = prizeAmount = prizeType = remainDiamond = 0;
    canSpin = true;
}

void GameDailLayer::releaseData() { initData(); }

// Publishes the panel in Global, then prepares the tree. The prizes are filled in on each opening
// because the tree may be a kept one that still shows older data.
void GameDailLayer::onEnter() {
    PanelLayer::onEnter();
    Global::getInstance()->dailLayer = this;
    if (!getTree()) return;
    initDrawingData();
    bindTouch(kSpinButton, &GameDailLayer::start);
    bindTouch(kBackButton, &GameDailLayer::back);
    bindTouch(kSpinAgainButton, &GameDailLayer::resume);
    showIdle();
}

// Clears the shared pointer only if it still names this panel; otherwise leaving late would
// unregister another dial that entered in the meantime.
void GameDailLayer::onExit() {
    if (Global::getInstance()->dailLayer == this) Global::getInstance()->dailLayer = nullptr;
    PanelLayer::onExit();
}

// The kept tree may come back turned and with the last result up: every opening starts from rest.
void GameDailLayer::showIdle() {
    engine::Node* tree = getTree();
    if (engine::Node* button = kLayout.findNode(tree, kSpinButton)) button->setVisible(true);
    if (engine::Node* glow = kLayout.findNode(tree, kGlow)) {
        glow->setVisible(true);
        // A kept tree can still carry the glow's endless rotation from the last opening. Without
        // this stop a second one would be added and the glow would turn faster each time.
        glow->stopAllActions();
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurnSeconds, 360)));
    }
    if (engine::Node* result = kLayout.findNode(tree, kResult)) result->setVisible(false);
    if (engine::Node* wheel = kLayout.findNode(tree, kWheel)) {
        // Stopping comes before the reset: a spin cut short by closing would otherwise go on
        // turning the wheel away from 0 and still run its final callback.
        wheel->stopAllActions();
        wheel->setRotation(0);
    }
}

// Slots follow the order of the stored prizes, not their ids: the first prize goes to Image_1,
// whatever its key. With fewer than ten prizes the remaining slots keep what the tree already
// shows.
void GameDailLayer::initDrawingData() {
    int slot = 0;
    for (const auto& [id, prize] : GameDataManage::getInstance()->getDrawingItemStaticData()) {
        // The count is raised before the test, so the tenth prize is still placed and an eleventh
        // ends the loop.
        if (++slot > kSlotCount) break;
        engine::Node* image = kLayout.findNode(getTree(), "Image_" + std::to_string(slot));
        std::string picture = prizePicture(prize->type, prize->itemId);
        // The cast yields null for a missing node or one of another type, and an empty path means
        // no known picture; in both cases the slot's picture stays as it is.
        if (auto* view = dynamic_cast<engine::ui::ImageView*>(image); view && !picture.empty()) view->loadTexture(picture);
        if (auto* amount = engine::ui::Widget::seek<engine::ui::TextAtlas>(image, "AtlasLabel_num"))
            amount->setString(std::to_string(prize->number));
    }
}

// Maps a prize type to a texture path. An unknown type gives an empty string, which both callers
// take as a sign to leave the picture alone.
std::string GameDailLayer::prizePicture(int type, int itemId) {
    switch (type) {
        // A consumable shows its own picture, so a basic fertiliser never looks like a stronger one.
        case kItemSeed:
        case kItemConsume: return TextureMapper::getElementTextureWithId(type, itemId);
        case kItemOutCome: return TextureMapper::getDrawingTextureWithId(itemId);
        case kPriceCoin: return kCoinPicture;
        case kPriceDiamond: return kDiamondPicture;
        default: return {};
    }
}

std::string GameDailLayer::prizeName(int type, int itemId) {
    GameDataManage* store = GameDataManage::getInstance();
    // Generic because the three record types differ; a record that is not in the store gives an
    // empty name instead of a null access.
    auto nameOf = [](const auto& record) { return record ? record->name : std::string(); };
    switch (type) {
        case kItemSeed: return nameOf(store->getSeedStaticData(itemId));
        case kItemOutCome: return nameOf(store->getOutComeStaticData(itemId));
        case kItemConsume: return nameOf(store->getConsumeStaticData(itemId));
        case kPriceCoin:
        case kPriceDiamond: return kCurrencyName;
        default: return {};
    }
}

void GameDailLayer::start(engine::ui::Widget*, TouchEventType event) { spin(event); }

void GameDailLayer::resume(engine::ui::Widget*, TouchEventType event) { spin(event); }

// Shared by both spin buttons. It only checks and asks the server; the wheel starts to turn in
// startRotate, and the cost is taken there too, so a request that brings no spin takes no diamonds
// from the local count.
void GameDailLayer::spin(TouchEventType event) {
    if (event != TouchEventType::Ended || !canSpin) return;
    MusicManage::getInstance()->playEffect(kEffectDial);
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    // Exactly 5 diamonds are enough. When the player's data is absent, the panel answers as if
    // there were too few.
    if (player && player->diamond >= kSpinCost) {
        LinkSever::getInstance()->onHttpDailRequest();
        return;
    }
    GameAlert::showOnRunningScene(AlertMessage, kNotEnoughDiamonds, 0);
}

// Blocks further spins until setDailState and hides the close button along with the result, so the
// panel offers no close button while the wheel turns.
void GameDailLayer::startRotate(int slot) {
    canSpin = false;
    engine::Node* tree = getTree();
    for (const char* name : {kResult, kSpinButton, kGlow, kCloseButton})
        if (engine::Node* node = kLayout.findNode(tree, name)) node->setVisible(false);

    // Undoes the previous stop and adds the new one on top of two turns. First spin to slot 3: 720
    // + 36 x 7 = 972, which is -108 mod 360, as slot 3 needs. Then to slot 5 with wheelOffset -3:
    // 720 + 36 x 8 = 1008, making 1980 in total, or -180 mod 360. The turn is never under 720,
    // since slot is at most 10 and wheelOffset is never positive.
    float angle = 2 * 360 + kSlotDegrees * static_cast<float>(kSlotCount - slot - wheelOffset);
    // Stored negative, so subtracting it in the next spin adds the old slot back.
    wheelOffset = -slot;
    if (engine::Node* wheel = kLayout.findNode(tree, kWheel)) {
        // The callback follows the rotation in the sequence, so the prize is revealed only once
        // the wheel has come to rest.
        wheel->runAction(engine::Sequence::create(
            {engine::EaseSineOut::create(engine::RotateBy::create(kSpinSeconds, angle)),
             engine::CallFunc::create([this] { setDailState(); })}));
    }
    // Shows the cost at once. setDailState later overwrites the count with the server's, so the 5
    // diamonds are not taken twice.
    GameDataManage::getInstance()->modifyUserInfo(UserInfoDiamond, -kSpinCost, 0);
}

// Only stores the drawn prize. It has to be called before the wheel stops, because setDailState
// reads these fields then.
void GameDailLayer::loadDrawingResult(int type, int amount, int itemId, int remainingDiamonds) {
    prizeType = type;
    prizeAmount = amount;
    prizeItemId = itemId;
    remainDiamond = remainingDiamonds;
}

// Ends the spin that startRotate began. The first spin button stays hidden, as the next spin
// starts from the spin-again button; showIdle brings the first one back at the next opening.
void GameDailLayer::setDailState() {
    canSpin = true;
    engine::Node* tree = getTree();
    for (const char* name : {kResult, kGlow, kCloseButton})
        if (engine::Node* node = kLayout.findNode(tree, name)) node->setVisible(true);

    GameDataManage* store = GameDataManage::getInstance();
    std::string picture = prizePicture(prizeType, prizeItemId);
    if (auto* award = kLayout.find<engine::ui::ImageView>(tree, kAward); award && !picture.empty())
        award->loadTexture(picture);
    if (auto* name = kLayout.find<engine::ui::Text>(tree, kAwardName)) name->setString(prizeName(prizeType, prizeItemId));
    // Items refresh the warehouse data of their type, while coins are added to the local count.
    // Diamonds must not be added here: with 20 diamonds and a prize of 10, the server's count is
    // already 20 - 5 + 10 = 25.
    switch (prizeType) {
        case kItemSeed:
        case kItemOutCome:
        case kItemConsume: store->updateWareHouseDynamicData(prizeType); break;
        case kPriceCoin: store->modifyUserInfo(UserInfoCoin, prizeAmount, 0); break;
        default: break;  // a diamond prize is in the server's count of the diamonds left
    }
    if (auto* amount = kLayout.find<engine::ui::TextAtlas>(tree, kAwardAmount))
        amount->setString(std::to_string(prizeAmount));
    // Replaces the count instead of changing it by a difference, which also settles the cost taken
    // in startRotate.
    store->modifyDiamond(remainDiamond);
}

void GameDailLayer::back(engine::ui::Widget*, TouchEventType event) {
    // Touches report several phases; acting on the release alone makes one press close the panel
    // once.
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    markClosing();
    closePanel();
}
