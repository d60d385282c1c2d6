// The tree is kept between openings: the panel puts its tabs back to the recipes on entry and, on
// leaving, removes the rows, buttons and tab captions it added. The rows build themselves when they
// enter the views.
#include "game/ui/factory/FactoryLayer.h"

#include <string>

#include "engine/ui/LayoutContract.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/NotificationNames.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/factory/FactoryItemLayer.h"
#include "game/ui/factory/FactoryOutComeItemLayer.h"

namespace {

constexpr const char* kFactoryCloseButton = "ButtonClose";
constexpr const char* kRecipeView = "ScrollViewFactory";
constexpr const char* kProductionView = "ScrollViewProducing";
constexpr const char* kRecipeTab = "CheckBox_FactoryList";
constexpr const char* kProductionTab = "CheckBox_Producing";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuFactory),
                                         {{kFactoryCloseButton, "Button"},
                                          {kRecipeView, "ScrollView"},
                                          {kProductionView, "ScrollView"},
                                          {kRecipeTab, "CheckBox"},
                                          {kProductionTab, "CheckBox"}}};

constexpr const char* kProduceNormal = "picture/buttons/shengchan/shengchan.png";
constexpr const char* kProducePressed = "picture/buttons/shengchan/shengchan2.png";
constexpr const char* kProduceDisabled = "picture/buttons/shengchan/shengchangrey.png";
constexpr const char* kClaimPicture = "picture/buttons/claim/clain_active.png";

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr float kTabTextSize = 16;
constexpr engine::Vec2 kTabTextAt{59, 37};
constexpr const char* kRecipeTabText = "加工列表";
constexpr const char* kQueueText = "生產佇列:";
constexpr const char* kLimitText = "你已達到最大生產上限 : ";
constexpr const char* kNoRecipesText = "目前沒有可以生產的配方";
constexpr const char* kNoProductionsText = "目前沒有生產中的加工品";
constexpr float kEmptyTextSize = 24;
constexpr engine::Color3 kEmptyTextColour{138, 106, 74};

// The research item whose level raises the production limit.
constexpr int kQueueResearchId = 3;
constexpr int kButtonZOrder = 100;
constexpr int kRowZOrder = 10;

// These values are the boxes' tags and also the places in `panes` and `boxes`, so the order in
// both arrays has to follow them.
constexpr int kRecipeTabIndex = 0;
constexpr int kProductionTabIndex = 1;

// The caption becomes a child of its box, and the returned pointer lets the queue caption be
// rewritten later. A missing box gives null, which users of the label check for.
engine::Ptr<engine::Label> addTabLabel(engine::Node* box, const std::string& text) {
    if (!box) return nullptr;
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, kTabTextSize);
    label->setColor(engine::colors::kBlack);
    label->setPosition(kTabTextAt);
    box->addChild(label);
    return label;
}

// The first row's offset from the bottom of the view, so that a short list starts at the top.
float topOffset(const engine::ui::ScrollView& view, float listHeight) {
    // In a view 400 high, two rows (168) start 232 up, while six rows (504) fill the view and get
    // no offset.
    const float viewHeight = view.getContentSize().height;
    return viewHeight > listHeight ? viewHeight - listHeight : 0;
}

bool ended(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Ended; }

}  // namespace

engine::Ptr<FactoryLayer> FactoryLayer::create() { return initialised(engine::Ptr<FactoryLayer>(new FactoryLayer())); }

FactoryLayer::FactoryLayer() : PanelLayer(MenuFactory, {.backButton = kFactoryCloseButton}) { initData(); }

FactoryLayer::~FactoryLayer() { releaseData(); }

void FactoryLayer::initData() {
    factoryView = nullptr;
    producingView = nullptr;
    currentTab = kRecipeTabIndex;
}

void FactoryLayer::releaseData() { initData(); }

int FactoryLayer::productionLimit() {
    // A player without a record of the research has not researched it: level 0.
    auto research = GameDataManage::getInstance()->getResearchData(kQueueResearchId);
    // The + 1 leaves one production to a player without research; level 2 allows three.
    return (research ? research->level : 0) + 1;
}

// [SECTION] entering and leaving

void FactoryLayer::onEnter() {
    // Done before the tree is checked, so the panel is registered even when it has nothing to
    // show. onExit takes the entry back.
    Global::getInstance()->factoryLayer = this;
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    factoryView = kLayout.find<engine::ui::ScrollView>(tree, kRecipeView);
    producingView = kLayout.find<engine::ui::ScrollView>(tree, kProductionView);
    // Same order as the tab indices: the recipes at 0, the productions at 1.
    panes = {factoryView, producingView};
    // The tabs come before the lists, because initFactoryProductScrollView writes the queue count
    // into the caption that initTabs creates.
    initTabs();
    bindTouch(kFactoryCloseButton, &FactoryLayer::close);
    initFactoryExchangeScrollView();
    initFactoryProductScrollView();
    observeNotification(kReloadFactoryNotify, [this] { reloadFactory(); });
}

// The kept tree still has the tab of the last opening selected and its pane showing, so both boxes
// and both panes are set afresh.
void FactoryLayer::initTabs() {
    currentTab = kRecipeTabIndex;
    boxes = {bindSelect(kRecipeTab, &FactoryLayer::openTab), bindSelect(kProductionTab, &FactoryLayer::openTab)};
    for (int tab : {kRecipeTabIndex, kProductionTabIndex}) {
        if (boxes[tab]) {
            // openTab learns which tab was tapped from this tag alone.
            boxes[tab]->setTag(tab);
            boxes[tab]->setSelected(tab == currentTab);
        }
        if (panes[tab]) panes[tab]->setVisible(tab == currentTab);
    }
    recipeTabLabel = addTabLabel(boxes[kRecipeTabIndex], kRecipeTabText);
    // This text stands only until initFactoryProductScrollView writes the queue count over it.
    queueLabel = addTabLabel(boxes[kProductionTabIndex], kRecipeTabText);
}

void FactoryLayer::onExit() {
    PanelLayer::onExit();
    for (engine::ui::ScrollView* view : panes)
        if (view) view->removeAllChildren();
    // initTabs adds new captions on every entry, so any left on the kept boxes would pile up on
    // each other.
    for (engine::ui::CheckBox* box : boxes)
        if (box) box->removeAllChildren();
    // With the label gone, getQueueText answers with an empty string until the next entry.
    recipeTabLabel = queueLabel = nullptr;
    // Cleared only while it still points to this panel, so that another one registered in the
    // meantime keeps its place.
    if (Global::getInstance()->factoryLayer == this) Global::getInstance()->factoryLayer = nullptr;
}

// [SECTION] tabs

void FactoryLayer::openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
    const int tab = sender->getTag();
    if (event == engine::ui::CheckBoxEventType::Unselected) {
        // Tapping the open tab has just unticked its box; ticking it again keeps one tab selected.
        if (tab == currentTab) sender->setSelected(true);
        return;
    }
    // The range check comes before the tag is used as an index into the two arrays.
    if (tab == currentTab || tab < 0 || tab >= static_cast<int>(panes.size())) return;
    sender->setSelected(true);
    if (boxes[currentTab]) boxes[currentTab]->setSelected(false);
    if (panes[tab]) panes[tab]->setVisible(true);
    if (panes[currentTab]) panes[currentTab]->setVisible(false);
    // Changed last, since the lines above still need the old value to find the box and pane being
    // left.
    currentTab = tab;
}

// [SECTION] lists

void FactoryLayer::initFactoryExchangeScrollView() {
    if (!factoryView) return;
    factoryView->removeAllChildren();
    GameDataManage& store = *GameDataManage::getInstance();
    // The store's count sets the height before any row is placed, because rows are measured down
    // from the top. Three rows make 252.
    const float height = kRowHeight * store.getFactoryItemsCount();
    const float width = factoryView->getContentSize().width;
    const float offset = topOffset(*factoryView, height);
    factoryView->setInnerContainerSize({width, height});
    int c = 0;
    for (const auto& [id, recipe] : store.getFactoryStaticData()) {
        // Positions count upwards from the bottom, so the first recipe gets the highest y. With
        // three rows in a view 400 high the offset is 148 and the rows lie at 316, 232 and 148;
        // the first one's top edge, 316 + 84, meets the view's top.
        const float y = height - (c + 1) * kRowHeight + offset;
        engine::Ptr<FactoryItemLayer> row = FactoryItemLayer::create();
        row->setPosition(0, y);
        row->setFactoryItemData(recipe);
        // Half a row is added so that the button's centre lies on the row's middle line, 42 above
        // its lower edge.
        engine::Ptr<engine::ui::Button> button = createBuyButton(width - kProduceButtonInset, y + kRowHeight / 2, recipe->id);
        // The row needs both recipe and button before addChild, since it fills itself and checks
        // the ingredients on entering.
        row->setProduceButton(button);
        // The button is the row's sibling, not its child; the higher z-order keeps it above the
        // row although it is added first.
        factoryView->addChild(button, kButtonZOrder);
        factoryView->addChild(row, kRowZOrder);
        ++c;
    }
    if (c == 0) showEmptyText(*factoryView, kNoRecipesText);
}

void FactoryLayer::initFactoryProductScrollView() {
    if (!producingView) return;
    producingView->removeAllChildren();
    GameDataManage& store = *GameDataManage::getInstance();
    const int count = store.getFactoryOutComeItemsCount();
    // Written before any row is made, so an empty queue shows 0 as well.
    if (queueLabel) queueLabel->setString(kQueueText + std::to_string(count));
    const float height = kRowHeight * count;
    const float offset = topOffset(*producingView, height);
    producingView->setInnerContainerSize({producingView->getContentSize().width, height});
    // Counts from 1 here, so `i` stands where the recipe list has c + 1 and the rows fall at the
    // same heights.
    int i = 1;
    for (const auto& [id, production] : store.getFactoryDynamicData()) {
        const float y = height - i * kRowHeight + offset;
        engine::Ptr<FactoryOutComeItemLayer> row = FactoryOutComeItemLayer::create();
        row->setPosition(0, y);
        row->setFactoryItemData(production);
        engine::Ptr<engine::ui::Button> button = createClaimButton(kClaimButtonX, y + kRowHeight / 2, production->id);
        // The row hides this button while seconds remain and shows it when its countdown ends, so
        // it too must be set before the row enters.
        row->setClaimButton(button);
        producingView->addChild(button, kButtonZOrder);
        producingView->addChild(row, kRowZOrder);
        ++i;
    }
    if (count == 0) showEmptyText(*producingView, kNoProductionsText);
}

void FactoryLayer::showEmptyText(engine::ui::ScrollView& view, const char* text) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, kEmptyTextSize);
    label->setColor(kEmptyTextColour);
    // The text is centred on the inner container, not on the view, so callers size the container
    // first.
    const engine::Size size = view.getInnerContainerSize();
    label->setPosition(size.width / 2, size.height / 2);
    view.addChild(label);
}

// Both lists are rebuilt because productions, coins and ingredients bear on each other: the queue
// has its own rows, and the stock decides which recipes are dimmed. New buttons also drop the
// dimming of the earlier check.
void FactoryLayer::reloadFactory() {
    initFactoryExchangeScrollView();
    initFactoryProductScrollView();
}

// [SECTION] buttons

engine::Ptr<engine::ui::Button> FactoryLayer::createBuyButton(float x, float y, int recipeId) {
    engine::Ptr<engine::ui::Button> button = engine::ui::Button::create(kProduceNormal, kProducePressed, kProduceDisabled);
    button->setTouchEnabled(true);
    button->setPosition(x, y);
    // The tag carries the recipe's id to buyOnClick, so one handler serves all the rows.
    button->setTag(recipeId);
    // The listener keeps a plain `this`. onExit removes the buttons from the view along with the
    // rows.
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { buyOnClick(sender, event); });
    return button;
}

engine::Ptr<engine::ui::Button> FactoryLayer::createClaimButton(float x, float y, int productionId) {
    // One picture serves the normal, pressed and disabled states, so this button looks the same in
    // all three.
    engine::Ptr<engine::ui::Button> button = engine::ui::Button::create(kClaimPicture, kClaimPicture, kClaimPicture);
    button->setTouchEnabled(true);
    button->setPosition(x, y);
    // This is the production's own id, not the id of the recipe it was made from.
    button->setTag(productionId);
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { claimOnClick(sender, event); });
    return button;
}

void FactoryLayer::buyOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    // A touch reports several stages; acting on the last one alone gives one request per tap.
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectOpen);
    const int limit = productionLimit();
    // The limit is checked before the brightness, so a full queue brings the alert even from a
    // dimmed button. With a limit of 2, two productions already refuse a third, and finished ones
    // count until they leave the store.
    if (GameDataManage::getInstance()->getFactoryOutComeItemsCount() >= limit) {
        GameAlert::showOnRunningScene(AlertMessage, kLimitText + std::to_string(limit), 0);
        return;
    }
    // A dimmed button still delivers its touch, so the shortage found by the row's reloadCriteria
    // is enforced here: the sound plays and no request goes out.
    if (sender->isBright()) buyFactoryItem(sender->getTag());
}

// The time is not checked again here, because the row shows the button only once its countdown is
// over.
void FactoryLayer::claimOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (!ended(event)) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    claimFactoryItem(sender->getTag());
}

// Only the request is sent. No coins, stock or rows change here; the lists are redrawn when the
// reload notification runs reloadFactory.
void FactoryLayer::buyFactoryItem(int recipeId) { LinkSever::getInstance()->onHttpAddFactoryOutComeDynamicRequest(recipeId); }

void FactoryLayer::claimFactoryItem(int productionId) {
    LinkSever::getInstance()->onHttpGetFactoryOutComeDynamicRequest(productionId);
}
