// The shop's two tabs are the seed and the consumable catalogs. A seed card shows its harvest's
// picture, the buy pane its seed bag; a consumable shows its own picture in both.
#include "game/ui/shop/ShopLayer.h"

#include <optional>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/shop/ShopPrice.h"
#include "game/ui/trade/ItemCard.h"
#include "game/ui/trade/ItemGrid.h"

namespace {

constexpr const char* kLayoutPath = "studio/UI/GameShop/GameShop.json";
constexpr const char* kSeedBox = "CheckBox_seed";
constexpr const char* kConsumeBox = "CheckBox_consume";
constexpr const char* kSeedPane = "Panel_seed";
constexpr const char* kConsumePane = "Panel_consume";
constexpr const char* kSeedView = "Panel_seed/ScrollView_seed";
constexpr const char* kConsumeView = "Panel_consume/ScrollView_consume";
constexpr const char* kBuyButton = "Button_buy";
constexpr const char* kMaxButton = "Button_all";
constexpr const char* kBuyPaneCloseButton = "Button_BuyClose";
constexpr const char* kAddButton = "Button_add";
constexpr const char* kCutButton = "Button_cut";
constexpr const char* kCurrencyImage = "Panel_buy/Image_coin";
constexpr const char* kSeedCardIcon = "studio/UI/GameShop/farm/shop/money2.png";

const TradePaneNames kPaneNames{"Panel_buy", "AtlasLabel_buyNum", {85, 26}};

// The buy pane finds its widgets through this same contract, so the names it needs are added to
// the layer's own.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{
        {"Button_close", "Button"}, {kSeedBox, "CheckBox"},     {kConsumeBox, "CheckBox"},
        {kSeedPane, "Panel"},       {kConsumePane, "Panel"},     {kSeedView, "ScrollView"},
        {kConsumeView, "ScrollView"}, {kBuyButton, "Button"},    {kMaxButton, "Button"},
        {kBuyPaneCloseButton, "Button"},   {kAddButton, "Button"},      {kCutButton, "Button"},
        {kCurrencyImage, "ImageView"}};
    for (engine::ui::LayoutName& name : TradePane::contractNames(kPaneNames)) names.push_back(std::move(name));
    return names;
}

// Objects at namespace scope are initialised in the order they stand in the file, and layoutNames
// reads kPaneNames, so kPaneNames has to stay above this line.
const engine::ui::LayoutContract kLayout{kLayoutPath, layoutNames()};

// The tab boxes' tags: the index of the tab.
constexpr int kSeedTab = 0;
// The numbers also index `tabs` and `panes`, so the lists built in onEnter must keep seeds first
// and consumables second.
constexpr int kConsumeTab = 1;

int kindOfTab(int tab) { return tab == kSeedTab ? kItemSeed : kItemConsume; }

ItemCardFace seedFace(const SeedStaticData& seed) {
    return {seed.id, TextureMapper::getElementTextureWithId(kItemOutCome, seed.id), seed.name, std::to_string(seed.price),
            kSeedCardIcon};
}

// Unlike a seed's fixed icon, the currency picture depends on the record's price type; it is empty
// when that type is neither coins nor diamonds.
ItemCardFace consumeFace(const ConsumeStaticData& consumable) {
    std::optional<ShopPrice> price = ShopPrice::of(kItemConsume, consumable.id);
    return {consumable.id, TextureMapper::getElementTextureWithId(kItemConsume, consumable.id), consumable.name,
            std::to_string(consumable.price), price ? price->currencyIcon() : std::string()};
}

bool ended(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Ended; }

}  // namespace

engine::Ptr<ShopLayer> ShopLayer::create() { return initialised(engine::Ptr<ShopLayer>(new ShopLayer())); }

ShopLayer::ShopLayer() : PanelLayer(MenuShop) { initData(); }

ShopLayer::~ShopLayer() { releaseData(); }

// Shared by the constructor and, through releaseData, the destructor. itemKind and currentTab have
// to agree, here as in openTab, because a tapped card takes its kind from itemKind.
void ShopLayer::initData() {
    itemKind = kItemSeed;
    selectedItemId = 0;
    selectedKind = 0;
    buyQuantity = 0;
    buyTotal = 0;
    currentTab = kSeedTab;
}

void ShopLayer::releaseData() { initData(); }

void ShopLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    seedView = kLayout.find<engine::ui::ScrollView>(tree, kSeedView);
    consumeView = kLayout.find<engine::ui::ScrollView>(tree, kConsumeView);
    panes = {kLayout.findNode(tree, kSeedPane), kLayout.findNode(tree, kConsumePane)};
    tabs.clear();
    // A box that is not found still takes its place as null, so a position in the vector stays the
    // tab's number.
    for (const char* box : {kSeedBox, kConsumeBox}) tabs.push_back(bindSelect(box, &ShopLayer::openTab));
    initSeedPanel();
    initConsumePanel();
    initBuyPanel();
    // A kept tree may still show the tab of the last opening, so both boxes and both panes are
    // set, not just the current ones. openTab reads the tag given here to tell which box was
    // tapped.
    for (int tab : {kSeedTab, kConsumeTab}) {
        if (tabs[tab]) {
            tabs[tab]->setSelected(tab == currentTab);
            tabs[tab]->setTag(tab);
        }
        if (panes[tab]) panes[tab]->setVisible(tab == currentTab);
    }
}

void ShopLayer::onExit() {
    buyPane.detach();
    // The card handlers capture `this`, and a kept tree can outlast the layer, so the cards are
    // taken out before the layer leaves.
    for (engine::ui::ScrollView* view : {seedView, consumeView})
        if (view) view->removeAllChildren();
    PanelLayer::onExit();
}

// [SECTION] grids

template <class Catalog, class Face>
void ShopLayer::fillGrid(engine::ui::ScrollView* view, const Catalog& catalog, Face faceOf) {
    if (!view) return;
    view->removeAllChildren();
    // Every record counts for the grid's height, shown or not.
    const ItemGrid grid(static_cast<int>(catalog.size()), view->getContentSize());
    grid.sizeContentOf(*view);
    // Counts the cards placed, not the records passed, so skipped records leave no gap: with
    // records A, B and C and B not sellable, C takes slot 1, while the height is still that of
    // three.
    int card = 0;
    for (const auto& [id, record] : catalog) {
        if (record->isSellable != 1) continue;
        engine::Ptr<engine::ui::Button> button = ItemCard::create(
            faceOf(*record), [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { selectItem(sender, event); });
        button->setPosition(grid.slot(card++));
        view->addChild(button, kPanelZOrder);
    }
}

void ShopLayer::initSeedPanel() { fillGrid(seedView, GameDataManage::getInstance()->getSeedStaticData(), seedFace); }

void ShopLayer::initConsumePanel() {
    fillGrid(consumeView, GameDataManage::getInstance()->getConsumeStaticData(), consumeFace);
}

// Makes the two check boxes work as one choice. A tap that clears the current tab's box is undone
// by selecting it again, so one tab stays chosen; a tap that selects the other box clears the old
// one and swaps the panes.
void ShopLayer::openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
    const int tab = sender->getTag();
    if (event == engine::ui::CheckBoxEventType::Unselected) {
        if (tab == currentTab) sender->setSelected(true);
        return;
    }
    MusicManage::getInstance()->playEffect(kEffectClose);
    // The tag serves as an index below, so a value outside 0 to 1 stops here.
    if (tab == currentTab || tab < kSeedTab || tab > kConsumeTab) return;
    sender->setSelected(true);
    if (tabs[currentTab]) tabs[currentTab]->setSelected(false);
    if (panes[tab]) panes[tab]->setVisible(true);
    if (panes[currentTab]) panes[currentTab]->setVisible(false);
    // Changed last: the lines above still need currentTab to find the old tab's box and pane.
    currentTab = tab;
    itemKind = kindOfTab(tab);
}

// [SECTION] the buy pane

void ShopLayer::initBuyPanel() {
    buyPane.attach(kLayout, getTree(), kPaneNames);
    bindTouch(kBuyButton, &ShopLayer::buy);
    bindTouch(kMaxButton, &ShopLayer::buyMax);
    bindTouch(kBuyPaneCloseButton, &ShopLayer::hideBuyPane);
    bindTouch(kAddButton, &ShopLayer::addNumButton);
    bindTouch(kCutButton, &ShopLayer::cutNumButton);
    buyPane.enableCut(false);
}

void ShopLayer::initBuyDetail() { setCount(0, 0); }

// Keeps the count, the total and the labels in step: 3 units at 20 make a total of 60. It dims the
// minus button at 0 but does not light it above 0; addNumButton and buyMax do that.
void ShopLayer::setCount(int count, int unitPrice) {
    buyQuantity = count;
    buyTotal = count * unitPrice;
    buyPane.showCount(buyQuantity, buyTotal);
    if (count == 0) buyPane.enableCut(false);
}

void ShopLayer::selectItem(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    GameDataManage* store = GameDataManage::getInstance();
    selectedItemId = sender->getTag();
    selectedKind = itemKind;
    // A count chosen for another item does not carry over to this one.
    initBuyDetail();
    // selectedPrice reads the id and the kind set above, so it has to come after them.
    std::optional<ShopPrice> price = selectedPrice();
    auto* currency = kLayout.find<engine::ui::ImageView>(getTree(), kCurrencyImage);
    if (itemKind == kItemSeed) {
        std::shared_ptr<SeedStaticData> seed = store->getSeedStaticData(selectedItemId);
        if (!seed) return;
        buyPane.showItem(TextureMapper::getElementTextureWithId(kItemSeed, seed->id), seed->name, seed->price,
                         seed->description);
    } else if (itemKind == kItemConsume) {
        std::shared_ptr<ConsumeStaticData> consumable = store->getConsumeStaticData(selectedItemId);
        if (!consumable) return;
        buyPane.showItem(TextureMapper::getElementTextureWithId(kItemConsume, consumable->id), consumable->name,
                         consumable->price, consumable->description);
    } else {
        return;
    }
    if (currency && price && !price->currencyIcon().empty()) currency->loadTexture(price->currencyIcon());
    buyPane.enableCut(false);
    buyPane.setVisible(true);
}

std::optional<ShopPrice> ShopLayer::selectedPrice() const { return ShopPrice::of(selectedKind, selectedItemId); }

void ShopLayer::addNumButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    std::optional<ShopPrice> price = selectedPrice();
    if (!price) return;
    // The count is widened before 1 is added, so this sum cannot overflow an int. With a balance
    // of 50 and a price of 20, a second unit passes at 40 and a third is refused at 60.
    if (!price->pays(static_cast<long long>(buyQuantity) + 1)) return;
    setCount(buyQuantity + 1, price->unit);
    buyPane.enableCut(true);
}

void ShopLayer::cutNumButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    std::optional<ShopPrice> price = selectedPrice();
    // When the price is gone the count still goes down, and the total shows 0.
    if (buyQuantity > 0) setCount(buyQuantity - 1, price ? price->unit : 0);
}

// A free item has no most the balance pays for: its count stays as it is.
void ShopLayer::buyMax(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    std::optional<ShopPrice> price = selectedPrice();
    if (!price) return;
    // Integer division drops the rest: a balance of 50 at a price of 20 gives 2 units and a total
    // of 40. A price above the balance leaves the count as it was.
    if (price->unit > 0 && price->balance >= price->unit) setCount(price->balance / price->unit, price->unit);
    buyPane.showCount(buyQuantity, buyTotal);
    buyPane.enableCut(true);
}

void ShopLayer::buy(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    // The price is read again at this tap, because the balance or the catalog may have changed
    // since the count was chosen.
    std::optional<ShopPrice> price = selectedPrice();
    if (price && buyQuantity > 0 && price->pays(buyQuantity)) {
        MusicManage::getInstance()->playEffect(kEffectOpen);
        LinkSever::getInstance()->onHttpBuyItemRequest(selectedKind, selectedItemId, buyQuantity);
        buyPane.setVisible(false);
    }
    // Comes after the request, which needs buyQuantity. It also runs when the purchase is refused,
    // so the pane then stays open with a count of 0.
    initBuyDetail();
}

void ShopLayer::hideBuyPane(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    selectedItemId = 0;
    buyPane.setVisible(false);
    initBuyDetail();
}
