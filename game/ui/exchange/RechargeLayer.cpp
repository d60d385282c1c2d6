// The labels always show the counts the buttons act on: from the first frame (the buy button asks for
// the counted coins, so a label reading 0 while it asks for 800 would mislead) and after every press,
// the diamond count in each of its three places.
#include "game/ui/exchange/RechargeLayer.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutContract.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/GameDataManage.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/UIManage.h"

namespace {

// The coin and the water side each have their own buttons and quantity label, but both show the
// same diamond count.
constexpr const char* kCoinAdd = "Button_coinAdd";
constexpr const char* kCoinCut = "Button_coinCut";
constexpr const char* kCoinBuy = "Button_coinBuy";
constexpr const char* kCoinBuy20 = "Button_coinBuy_20";
constexpr const char* kCoinBuy80 = "Button_coinBuy_80";
constexpr const char* kWaterAdd = "Button_waterAdd";
constexpr const char* kWaterCut = "Button_waterCut";
constexpr const char* kWaterBuy = "Button_waterBuy";
constexpr const char* kCoinNum = "Label_coinNum";
constexpr const char* kWaterNum = "Label_waterNum";
constexpr const char* kCoinDiamond = "Label_coinDiamond";
constexpr const char* kWaterDiamond = "Label_waterDiamond";
constexpr const char* kDiamondAtlas = "AtlasLabel_coinDiamond";
// Gives each node's expected widget type. The diamond count appears in two Text labels and one
// TextAtlas, which is why showCounts has to look it up in two ways.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuRecharge),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kCoinAdd, "Button"},
                                          {kCoinCut, "Button"},
                                          {kCoinBuy, "Button"},
                                          {kCoinBuy20, "Button"},
                                          {kCoinBuy80, "Button"},
                                          {kWaterAdd, "Button"},
                                          {kWaterCut, "Button"},
                                          {kWaterBuy, "Button"},
                                          {kCoinNum, "Text"},
                                          {kWaterNum, "Text"},
                                          {kCoinDiamond, "Text"},
                                          {kWaterDiamond, "Text"},
                                          {kDiamondAtlas, "TextAtlas"}}};

// Each press reports several touch phases; the handlers act on the release only, so one press
// changes a count by one step.
bool ended(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Ended; }

}  // namespace

engine::Ptr<RechargeLayer> RechargeLayer::create() {
    return initialised(engine::Ptr<RechargeLayer>(new RechargeLayer()));
}

RechargeLayer::RechargeLayer() : PanelLayer(MenuRecharge) { initData(); }

RechargeLayer::~RechargeLayer() { releaseData(); }

// Starting counts and rates. The quantities are stored values that later move by one rate per
// press; they are never recomputed from diamondCount, so a handler must change both together.
void RechargeLayer::initData() {
    diamondCount = 50;
    coinsPerDiamond = 100;
    waterPerDiamond = 1;
    coinQuantity = 800;
    waterQuantity = 50;
}

void RechargeLayer::releaseData() { initData(); }

// The counts are shown last, when the tree is known to exist. This also overwrites whatever labels
// a kept tree brings back from its last opening.
void RechargeLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    bindTouch(kCloseButton, &RechargeLayer::close);
    bindTouch(kCoinAdd, &RechargeLayer::addCoin);
    bindTouch(kCoinCut, &RechargeLayer::cutCoin);
    bindTouch(kCoinBuy, &RechargeLayer::buyCoin);
    bindTouch(kCoinBuy20, &RechargeLayer::buyCoin_20);
    bindTouch(kCoinBuy80, &RechargeLayer::buyCoin_80);
    bindTouch(kWaterAdd, &RechargeLayer::addWater);
    bindTouch(kWaterCut, &RechargeLayer::cutWater);
    bindTouch(kWaterBuy, &RechargeLayer::buyWater);
    showCounts();
}

// Writes every label from the fields, so a handler needs no knowledge of which labels its change
// touches. A label missing from the layout is skipped and the others are still written.
void RechargeLayer::showCounts() {
    engine::Node* tree = getTree();
    const std::string diamonds = std::to_string(diamondCount);
    for (auto [name, value] : {std::pair{kCoinNum, std::to_string(coinQuantity)},
                               std::pair{kWaterNum, std::to_string(waterQuantity)}, std::pair{kCoinDiamond, diamonds},
                               std::pair{kWaterDiamond, diamonds}})
        if (auto* label = kLayout.find<engine::ui::Text>(tree, name)) label->setString(value);
    if (auto* atlas = kLayout.find<engine::ui::TextAtlas>(tree, kDiamondAtlas)) atlas->setString(diamonds);
}

void RechargeLayer::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The panel leaves at the next frame, not at once, so a further press could come first;
    // isClosing keeps it from asking twice.
    if (ended(event) && !isClosing()) closeAtNextFrame();
}

// Raises the diamond count by one unless it has reached what the player owns. With 52 diamonds the
// starting 50 can be raised twice, and the third call returns false. Without player data nothing
// is counted. Callers add coins or water only on true, which keeps a refused press from changing
// the quantity.
bool RechargeLayer::countOneMoreDiamond() {
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    if (!player || diamondCount >= player->diamond) return false;
    ++diamondCount;
    return true;
}

void RechargeLayer::addCoin(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The order matters: countOneMoreDiamond changes the count, so it must not run for the other
    // touch phases.
    if (!ended(event) || !countOneMoreDiamond()) return;
    // One diamond more adds 100 coins: the first press takes 800 to 900.
    coinQuantity += coinsPerDiamond;
    showCounts();
}

// Gives back one diamond and its coins. The limit is the coin quantity: from 800, eight presses in
// steps of 100 reach exactly 0, and a ninth does nothing.
void RechargeLayer::cutCoin(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event) || coinQuantity <= 0) return;
    --diamondCount;
    coinQuantity -= coinsPerDiamond;
    showCounts();
}

// Works like addCoin and draws on the same diamond count, so diamonds added for coins leave fewer
// to add for water.
void RechargeLayer::addWater(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event) || !countOneMoreDiamond()) return;
    waterQuantity += waterPerDiamond;
    showCounts();
}

// Mirrors cutCoin at one unit of water per diamond: the first press takes 50 to 49, and the
// presses stop having an effect at 0.
void RechargeLayer::cutWater(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event) || waterQuantity <= 0) return;
    --diamondCount;
    waterQuantity -= waterPerDiamond;
    showCounts();
}

// The test looks at the counted coins, not at the amount asked for, so the fixed packages too send
// nothing while the counter stands at 0. Only the request is sent; no count changes here.
void RechargeLayer::buyCoinsIfCounted(int coins) {
    if (coinQuantity > 0) LinkSever::getInstance()->onHttpBuyCoinRequest(coins);
}

void RechargeLayer::buyCoin(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // Asks for the amount on the label, 800 if the counter was not touched.
    if (ended(event)) buyCoinsIfCounted(coinQuantity);
}

void RechargeLayer::buyCoin_20(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // A package asks for its own fixed amount; the counter decides only whether the request is
    // sent.
    if (ended(event)) buyCoinsIfCounted(kPackage20Coins);
}

void RechargeLayer::buyCoin_80(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (ended(event)) buyCoinsIfCounted(kPackage80Coins);
}

// Water cannot be bought: the button is there, dimmed, and does nothing.
void RechargeLayer::buyWater(engine::ui::Widget*, engine::ui::TouchEventType) {}
