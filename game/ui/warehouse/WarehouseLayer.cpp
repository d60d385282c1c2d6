// The four tabs differ only in their kind, widget names and empty text: one table holds them. A
// record without stock still takes its slot, so the cards of the others keep their places.
#include "game/ui/warehouse/WarehouseLayer.h"

#include <algorithm>
#include <climits>

#include "engine/render/Label.h"
#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/trade/ItemCard.h"
#include "game/ui/trade/ItemGrid.h"
#include "game/ui/warehouse/WarehouseStock.h"

// One tab: its item kind (also the kind of its pictures), its widgets and what it says when empty.
struct WarehouseTab {
    int kind;
    const char* box;
    const char* pane;
    // A path inside the pane above, so hiding the pane hides its list too.
    const char* view;
    const char* emptyText;
};

namespace {

constexpr const char* kLayoutPath = "studio/UI/GameWareHouse/GameWareHouse.json";
// The position here is also the index into tabs, panes and views. Handlers keep references to
// these entries and initTab works out the index from an entry's address, so entries are passed by
// reference and not copied.
constexpr WarehouseTab kTabs[] = {
    {kItemSeed, "CheckBox_seed", "Panel_seed", "Panel_seed/ScrollView_seed", "沒有種子......"},
    {kItemOutCome, "CheckBox_outcome", "Panel_outCome", "Panel_outCome/ScrollView_outcome", "沒有農作物......"},
    {kItemConsume, "CheckBox_consume", "Panel_consume", "Panel_consume/ScrollView_consume", "沒有消耗品......"},
    {kItemFactoryOutCome, "CheckBox_factoryOutCome", "Panel_factoryOutCome",
     "Panel_factoryOutCome/ScrollView_factoryoutcome", "沒有加工品......"},
};
constexpr const char* kSellButton = "Button_sell";
constexpr const char* kMaxButton = "Button_all";
constexpr const char* kSellPaneCloseButton = "Button_SellClose";
constexpr const char* kAddButton = "Button_add";
constexpr const char* kCutButton = "Button_cut";

constexpr float kEmptyTextSize = 40;
constexpr engine::Vec2 kEmptyTextAt{320, 120};

const TradePaneNames kPaneNames{"Panel_Sell", "AtlasLabel_sellNum", {115, 26}};

std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{{"Button_close", "Button"}, {kSellButton, "Button"},
                                              {kMaxButton, "Button"},     {kSellPaneCloseButton, "Button"},
                                              {kAddButton, "Button"},     {kCutButton, "Button"}};
    for (const WarehouseTab& tab : kTabs) {
        names.emplace_back(tab.box, "CheckBox");
        names.emplace_back(tab.pane, "Panel");
        names.emplace_back(tab.view, "ScrollView");
    }
    for (engine::ui::LayoutName& name : TradePane::contractNames(kPaneNames)) names.push_back(std::move(name));
    return names;
}

// Has to stand below kTabs and kPaneNames, which layoutNames reads during static initialisation:
// within one file, objects are initialised in the order they are defined.
const engine::ui::LayoutContract kLayout{kLayoutPath, layoutNames()};

bool ended(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Ended; }

// Multiplied in 64 bits and then clamped, so a large sale cannot overflow int: 50000 at a price of
// 50000 is 2500000000 and shows as 2147483647.
int totalOf(int count, int unitPrice) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) * unitPrice, INT_MIN, INT_MAX));
}

}  // namespace

engine::Ptr<WarehouseLayer> WarehouseLayer::create() {
    return initialised(engine::Ptr<WarehouseLayer>(new WarehouseLayer()));
}

WarehouseLayer::WarehouseLayer() : PanelLayer(MenuWarehouse) { initData(); }

WarehouseLayer::~WarehouseLayer() { releaseData(); }

void WarehouseLayer::initData() {
    currentKind = kItemSeed;
    selectedItemId = 0;
    selectedKind = 0;
    sellQuantity = 0;
    sellTotal = 0;
}

void WarehouseLayer::releaseData() { initData(); }

// A negative n counts as 0; cast to unsigned it would become a huge length. The byte sizes tell
// whether anything was cut, so a text that fits gets no dots.
std::string WarehouseLayer::string_trim(const std::string& text, int n) {
    std::string head = GameDataManage::utf8_substr(text, 0, static_cast<unsigned>(std::max(n, 0)));
    if (head.size() < text.size()) head += "...";
    return head;
}

void WarehouseLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    tabs.clear();
    panes.clear();
    views.clear();
    // A missing widget still takes its place as null, so that index i means the same tab in all
    // three vectors. They have to be complete before initTab runs, since it reads views by index.
    // The handlers may capture tab by reference because kTabs outlives the loop.
    for (const WarehouseTab& tab : kTabs) {
        tabs.push_back(bindSelect(tab.box, [this, &tab](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
            openTab(tab, sender, event);
        }));
        panes.push_back(kLayout.findNode(tree, tab.pane));
        views.push_back(kLayout.find<engine::ui::ScrollView>(tree, tab.view));
    }
    for (const WarehouseTab& tab : kTabs) initTab(tab);
    initSellPanel();
    // currentKind is not reset on entry, so a panel entered again shows the tab that was open
    // last.
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        if (tabs[i]) tabs[i]->setSelected(kTabs[i].kind == currentKind);
        if (panes[i]) panes[i]->setVisible(kTabs[i].kind == currentKind);
    }
    observeNotification(kSellItemSucessNotify, [this] { sellSucess(); });
}

void WarehouseLayer::onExit() {
    PanelLayer::onExit();
    // The layout is kept between openings, so cards left in it would keep handlers that point to
    // this layer.
    for (engine::ui::ScrollView* view : views)
        if (view) view->removeAllChildren();
    sellPane.detach();
}

// [SECTION] tabs

void WarehouseLayer::sellSucess() {
    // The notification does not tell which kind was sold, so all four lists are rebuilt from the
    // current stock.
    for (const WarehouseTab& tab : kTabs) initTab(tab);
}

void WarehouseLayer::initTab(const WarehouseTab& tab) {
    // The kItemConsume entry, for one, gives 2.
    engine::ui::ScrollView* view = views[static_cast<size_t>(&tab - kTabs)];
    if (!view) return;
    view->removeAllChildren();
    const std::vector<HeldItem> held = WarehouseStock::of(tab.kind);
    const ItemGrid grid(static_cast<int>(held.size()), view->getContentSize());
    grid.sizeContentOf(*view);
    if (held.empty()) {
        engine::Ptr<engine::Label> empty = engine::Label::createWithTTF(tab.emptyText, ItemCard::kFont, kEmptyTextSize);
        empty->setColor({0, 0, 0});
        empty->setPosition(kEmptyTextAt);
        view->addChild(empty, kPanelZOrder);
        return;
    }
    for (size_t slot = 0; slot < held.size(); ++slot) {
        const HeldItem& item = held[slot];
        // With quantities 3, 0 and 5 the cards go to slots 0 and 2, and slot 1 stays blank.
        if (item.quantity <= 0) continue;
        ItemCardFace face{item.itemId, TextureMapper::getElementTextureWithId(tab.kind, item.itemId),
                          string_trim(WarehouseStock::infoOf(tab.kind, item.itemId).name, kNameLength),
                          std::to_string(item.quantity), {}};
        engine::Ptr<engine::ui::Button> card =
            ItemCard::create(face, [this, &tab](engine::ui::Widget* sender, engine::ui::TouchEventType event) {
                selectItem(tab, sender, event);
            });
        card->setPosition(grid.slot(static_cast<int>(slot)));
        view->addChild(card, kPanelZOrder);
    }
}

void WarehouseLayer::openTab(const WarehouseTab& tab, engine::ui::CheckBox* sender,
                             engine::ui::CheckBoxEventType event) {
    // A tap on the open tab's box unselects it; setting it back keeps one tab chosen. Further
    // down, currentKind changes before the other boxes are cleared, so an unselect event from the
    // old box would not select it again.
    if (event == engine::ui::CheckBoxEventType::Unselected) {
        if (currentKind == tab.kind) sender->setSelected(true);
        return;
    }
    if (currentKind == tab.kind) return;
    currentKind = tab.kind;
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const bool open = &kTabs[i] == &tab;
        if (panes[i]) panes[i]->setVisible(open);
        if (!open && tabs[i]) tabs[i]->setSelected(false);
    }
}

// [SECTION] the sell pane

void WarehouseLayer::initSellPanel() {
    sellPane.attach(kLayout, getTree(), kPaneNames);
    bindTouch(kSellButton, &WarehouseLayer::sell);
    bindTouch(kMaxButton, &WarehouseLayer::sellMax);
    bindTouch(kSellPaneCloseButton, &WarehouseLayer::hideSellPane);
    bindTouch(kAddButton, &WarehouseLayer::addNumButton);
    bindTouch(kCutButton, &WarehouseLayer::cutNumButton);
    sellPane.enableCut(false);
}

void WarehouseLayer::initSellDetail() { setCount(0); }

// The one place where the count changes after construction, so count, total and display stay
// together. It turns the minus button off at 0 but not on again; the handlers that raise the count
// do that themselves.
void WarehouseLayer::setCount(int count) {
    sellQuantity = count;
    sellTotal = totalOf(count, unitPriceOfSelection());
    sellPane.showCount(sellQuantity, sellTotal);
    if (count == 0) sellPane.enableCut(false);
}

int WarehouseLayer::heldOfSelection() const { return WarehouseStock::quantityOf(selectedKind, selectedItemId); }

// An id of 0 means that nothing is selected; the price is then 0 and no lookup is made.
int WarehouseLayer::unitPriceOfSelection() const {
    return selectedItemId ? WarehouseStock::infoOf(selectedKind, selectedItemId).unitPrice : 0;
}

void WarehouseLayer::selectItem(const WarehouseTab& tab, engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    // ItemCard stored the catalog id as the button's tag. The id and kind are set before the count
    // is reset, because setCount looks the price up through them.
    selectedItemId = sender->getTag();
    selectedKind = tab.kind;
    // A count chosen for another item does not carry over to this one.
    initSellDetail();
    const WarehouseItemInfo info = WarehouseStock::infoOf(tab.kind, selectedItemId);
    sellPane.showItem(TextureMapper::getElementTextureWithId(tab.kind, selectedItemId), info.name, info.unitPrice,
                      info.description);
    sellPane.setVisible(true);
}

// Stock is read anew on each tap and caps the count: with 3 held, a tap at 3 does nothing.
void WarehouseLayer::addNumButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event) || heldOfSelection() <= sellQuantity) return;
    setCount(sellQuantity + 1);
    sellPane.enableCut(true);
}

// No call to enableCut is needed here: going from 1 to 0 makes setCount turn the button off.
void WarehouseLayer::cutNumButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event) || sellQuantity <= 0) return;
    setCount(sellQuantity - 1);
}

void WarehouseLayer::sellMax(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    const int held = heldOfSelection();
    // With 12 held and 5 chosen the count jumps to 12; a count already at the stock is left alone.
    if (held > sellQuantity) setCount(held);
    sellPane.showCount(sellQuantity, sellTotal);
    sellPane.enableCut(true);
}

// The sold kind's cards stay until its stock has come back and "SellItemSucessNotify" rebuilds them:
// after a refusal they still show what is held.
void WarehouseLayer::sell(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    // At a count of 0 nothing is sent and the pane stays open with its item.
    if (sellQuantity <= 0) return;
    // The request goes out first, as the lines after it clear the id and the count it is built
    // from.
    LinkSever::getInstance()->onHttpSellItemRequest(selectedKind, selectedItemId, sellQuantity);
    selectedItemId = 0;
    sellPane.setVisible(false);
    initSellDetail();
}

// Ends like sell but sends nothing: the chosen item and count are dropped, and the next card
// tapped starts from 0.
void WarehouseLayer::hideSellPane(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    selectedItemId = 0;
    sellPane.setVisible(false);
    initSellDetail();
}
