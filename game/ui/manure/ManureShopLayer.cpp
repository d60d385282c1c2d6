// The fertiliser shop is a panel of the running scene, over the HUD like every other panel. Its buy
// reply reaches it through Global's manureShopLayer slot while it is on stage.
#include "game/ui/manure/ManureShopLayer.h"

#include <optional>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/shop/ShopPrice.h"

namespace {

constexpr const char* kLayoutPath = "studio/UI/ManureShopLayer/ManureShopLayer.json";
constexpr const char* kBuyButton = "Button_buy";
constexpr const char* kBag = "Image_manure";
constexpr const char* kCard = "Image_des";
constexpr const char* kPrice = "AtlasLabel_coin";

const engine::ui::LayoutContract kLayout{kLayoutPath,
                                         {{"Button_close", "Button"},
                                          {kBuyButton, "Button"},
                                          {kBag, "ImageView"},
                                          {kCard, "ImageView"},
                                          {kPrice, "TextAtlas"}}};

// The bag and the card that says what the fertiliser does, in ManureTypeEnum order.
struct FertiliserPictures {
    const char* bag;
    const char* card;
};
// Indexed with the fertiliser's enum value less one, so the rows must stay in enum order and there
// must be one for each value.
constexpr FertiliserPictures kPictures[] = {
    {"picture/shopManure/small.png", "picture/shopManure/smallManureDes.png"},
    {"picture/shopManure/middle.png", "picture/shopManure/middleManureDes.png"},
    {"picture/shopManure/high.png", "picture/shopManure/highManureDes.png"},
};

// The balance check and the purchase request both use this count, so what is checked is what is
// bought.
constexpr int kOneBag = 1;

}  // namespace

engine::Ptr<ManureShopLayer> ManureShopLayer::create() {
    return initialised(engine::Ptr<ManureShopLayer>(new ManureShopLayer()));
}

ManureShopLayer::ManureShopLayer() : PanelLayer(MenuManureShop) { initData(); }

ManureShopLayer::~ManureShopLayer() { releaseData(); }

void ManureShopLayer::initData() {
    manureType = ManureBasic;
    seedId = 1;
    landId = 1;
}

void ManureShopLayer::releaseData() { initData(); }

void ManureShopLayer::setManureType(ManureTypeEnum manure, int seed, int land) {
    // A value outside 1 to 3 becomes ManureBasic. onEnter indexes kPictures with the type less
    // one, so a 0 or a 4 let through here would read outside the table.
    manureType = manure >= ManureBasic && manure <= ManureHigh ? manure : ManureBasic;
    seedId = seed;
    landId = land;
}

void ManureShopLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    // The slot is taken only once the layout is there, so a shop that could not build its tree
    // never receives a buy reply through it.
    Global::getInstance()->manureShopLayer = this;
    bindTouch(kBuyButton, &ManureShopLayer::buy);
    const FertiliserPictures& pictures = kPictures[manureType - 1];
    if (auto* bag = kLayout.find<engine::ui::ImageView>(tree, kBag)) bag->loadTexture(pictures.bag);
    if (auto* card = kLayout.find<engine::ui::ImageView>(tree, kCard)) card->loadTexture(pictures.card);
    // An item with no price shows 0 on the label.
    std::optional<ShopPrice> price = ShopPrice::of(kItemConsume, manureType);
    if (auto* label = kLayout.find<engine::ui::TextAtlas>(tree, kPrice))
        label->setString(std::to_string(price ? price->unit : 0));
}

void ManureShopLayer::onExit() {
    // The slot is emptied only if it still points to this shop. If another one has taken it in the
    // meantime, that one goes on receiving its reply.
    if (Global::getInstance()->manureShopLayer == this) Global::getInstance()->manureShopLayer = nullptr;
    PanelLayer::onExit();
}

// The shop stays open after the request: it is buySucess(), called with the reply, that plants and
// closes. The touch must have ended on the button, and a shop already closing ignores it.
void ManureShopLayer::buy(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended || isClosing()) return;
    MusicManage::getInstance()->playEffect(kEffectOpen);
    std::optional<ShopPrice> price = ShopPrice::of(kItemConsume, manureType);
    // Only a known price that the balance cannot pay stops the purchase. The alert then names
    // diamonds when the price is in diamonds and coins for any other currency, and the shop stays
    // open for another try.
    if (price && !price->pays(kOneBag)) {
        GameAlert::showOnRunningScene(AlertMessage, price->currency == kPriceDiamond ? kNotEnoughDiamonds : kNotEnoughCoins,
                                      0);
        return;
    }
    LinkSever::getInstance()->onHttpBuyItemRequest(kItemConsume, manureType, kOneBag);
}

void ManureShopLayer::buySucess() {
    // The planting goes out first because it reads the land, seed and type kept in this panel;
    // closing comes after they have been used. The land goes before the seed, the reverse of
    // setManureType.
    LinkSever::getInstance()->onHttpAddCropRequest(landId, seedId, manureType);
    markClosing();
    closePanel();
}
