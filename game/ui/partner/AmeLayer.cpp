// The list, its tab box and the title are the panel's own and leave the kept tree on exit. Rows are
// built bottom up (item 0 lowest) and a short list sits at the top of the view; the top item is shown
// first. Only the first cost line of an item is shown; the server takes every one.
#include "game/ui/partner/AmeLayer.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/CouponPartnerGroupStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/PartnerFile.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/PanelTitle.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/partner/PartnerShop.h"
#include "game/ui/partner/Tutorial.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kTutorialButton = "tutorial";
constexpr const char* kTitleHolder = "titleHolder";
constexpr const char* kLogoButton = "externalButton";
constexpr const char* kProductText = "ame_product_description";
constexpr const char* kDiscountText = "ame_product_discount_description";
constexpr const char* kExchangeButton = "button_exchange";
constexpr const char* kCriterionTitle = "criteriaNumDes";
constexpr const char* kCriterionCount = "exchangCriteriaNum";
constexpr const char* kCriterionPicture = "criteria";
constexpr const char* kPointsDigits = "Text_Ame_Point";
constexpr const char* kPointsHolder = "AmePt";
constexpr const char* kSlider = "ame_slider";
constexpr const char* kListPanel = "Panel_Ame";
constexpr const char* kTabHolder = "tabHolder";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuAme),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kTutorialButton, "Button"},
                                          {kTitleHolder, "Panel"},
                                          {kLogoButton, "Button"},
                                          {kProductText, "TextField"},
                                          {kDiscountText, "TextField"},
                                          {kExchangeButton, "Button"},
                                          {kCriterionTitle, "TextField"},
                                          {kCriterionCount, "TextField"},
                                          {kCriterionPicture, "ImageView"},
                                          {kPointsDigits, "TextAtlas"},
                                          {kPointsHolder},
                                          {kSlider, "Slider"},
                                          {kListPanel, "Panel"},
                                          {kTabHolder, "Panel"}}};

constexpr uint8_t kAmeDimOpacity = 30;
constexpr const char* kFont = "font/wa_hong.TTF";
constexpr engine::Vec2 kTitlePosition{125, 25};
constexpr int kListZOrder = 10;

// An item row: its picture and three one-line texts from x 100, cut with "…" at the row's end.
constexpr engine::Vec2 kRowPicturePosition{50, 42};
// The texts start at 100 and may be 262 wide, so they end at 362 from the row's left edge. Keep
// the sum inside the row's picture when changing either number.
constexpr float kRowTextX = 100;
constexpr float kRowTextWidth = 262;
// The three lines' sizes and heights, spaced so that none touches the next or the row's rim.
struct RowLine {
    float size;
    float y;
};
constexpr RowLine kRowName{20, 62};
constexpr RowLine kRowDiscount{17, 41};
constexpr RowLine kRowProduct{14, 20};
constexpr engine::Color3 kCompanyOneDiscount{175, 21, 21};
constexpr int kCompanyWithRedDiscounts = 1;
// The chosen row is lit; the others keep their picture's own look.
constexpr engine::Color3 kChosenRowTint{255, 236, 160};

// The tab box: the light face when chosen, its caption on it.
constexpr const char* kTabPicture = "studio/UI/AmeLayer/farm/shop/light.png";
constexpr const char* kTabChosenPicture = "studio/UI/AmeLayer/farm/shop/light2.png";
constexpr engine::Vec2 kTabPosition{60, 35};
constexpr engine::Vec2 kTabCaptionPosition{59, 37};

constexpr engine::Color4 kDiscountColour{202, 2, 2, 255};
constexpr engine::Color4 kEnoughColour{0, 0, 0, 255};
constexpr engine::Color4 kShortColour{202, 2, 2, 255};

// The title of a cost line by what it asks for.
const char* criterionTitle(int type) {
    // The type of a cost line may be an item kind or a price kind, so one switch covers both.
    // heldOf() below knows the same four; a new kind needs a case in each.
    switch (type) {
        case kItemFactoryOutCome: return "加工品需求";
        case kPriceCoin: return "金幣需求";
        case kPriceDiamond: return "鑽石需求";
        case kPriceEssence: return "植物精華需求";
        default: return "";
    }
}

// What the player holds of what a cost line asks for; -1 for a kind the client does not know.
int heldOf(const CouponPartnerItemCriteriaStaticData& criterion) {
    GameDataManage& store = *GameDataManage::getInstance();
    std::shared_ptr<UserData> player = store.getUserDynamicData();
    switch (criterion.type) {
        case kItemFactoryOutCome: {
            auto stock = store.getWareHouseFactoryOutComeDynamicDataByStaticId(criterion.getProductId());
            // No stock record means 0, not -1: the kind is known and the player simply has none,
            // so the count still shows, as in "0/5".
            return stock ? stock->quantity : 0;
        }
        // Without player data a balance counts as 0, which shows the cost as not met rather than
        // as unknown.
        case kPriceCoin: return player ? player->coin : 0;
        case kPriceDiamond: return player ? player->diamond : 0;
        case kPriceEssence: return player ? player->amePoint : 0;
        default: return -1;
    }
}

engine::Ptr<engine::Label> rowLabel(const std::string& text, float size, engine::Color3 colour, float y) {
    // A fixed width with height 0 bounds the text sideways only, and the limit of one line below
    // stops it from wrapping into the next text.
    engine::Ptr<engine::Label> label =
        engine::Label::createWithTTF(text, kFont, size, {kRowTextWidth, 0}, engine::TextHAlignment::Left);
    label->setMaxLines(1);
    // Anchored at the middle of its left edge, so texts of different lengths start at the same x,
    // and y is the centre of the line.
    label->setAnchorPoint({0.0f, 0.5f});
    label->setColor(colour);
    label->setPosition({kRowTextX, y});
    return label;
}

std::string countText(int held, int required) {
    // Two ints take at most 11 characters each, with the sign; the slash and the final zero make
    // 24, so 48 cannot overflow.
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", held, required);
    return text;
}

}  // namespace

engine::Ptr<AmeLayer> AmeLayer::create() { return initialised(engine::Ptr<AmeLayer>(new AmeLayer())); }

AmeLayer::AmeLayer() : PanelLayer(MenuAme, {.dimmed = true, .dimOpacity = kAmeDimOpacity}) { initData(); }

AmeLayer::~AmeLayer() { releaseData(); }

// Run by both the constructor and the destructor. The tabs and the title hold counted references
// that are let go here, while the slider is a plain pointer into the layout tree.
void AmeLayer::initData() {
    companyId = 1;
    selectedIndex = selectedItemId = currentTab = 0;
    tabs.clear();
    titleLabel = nullptr;
    slider = nullptr;
}

void AmeLayer::releaseData() { initData(); }

// The title, the logo and the item list are all built from companyId here, so the company must be
// set before the panel enters. A change made later would reach the detail side through
// reloadSource() but not the rows already built.
void AmeLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    bindWidgets();
    addTitle();
    if (auto* logo = kLayout.find<engine::ui::Button>(tree, kLogoButton)) {
        // The button gets the same picture for its three states, so pressing it does not change
        // its look.
        const std::string picture = TextureMapper::getPartnerShopPicWithId(companyId);
        logo->loadTextures(picture, picture, picture);
    }
    showPoints();
    if (engine::Node* points = kLayout.findNode(tree, kPointsHolder)) points->setVisible(false);
    // When the essence balance changes, both the digits and the cost line of the chosen item may
    // be out of date; amePtChange() refreshes the two.
    observeNotification(kEssenceChangeNotify, [this] { amePtChange(); });
    slider = kLayout.find<engine::ui::Slider>(tree, kSlider);
    if (slider) {
        // The slider is part of the kept tree, so a position left by an earlier visit is cleared
        // here.
        slider->setPercent(0);
        slider->setVisible(false);
        slider->addEventListener([this](engine::ui::Slider* sender, engine::ui::SliderEventType event) {
            sliderDidTouch(sender, event);
        });
    }
    if (auto* list = kLayout.find(tree, kListPanel)) list->setTouchEnabled(true);
    // Comes last, as it also chooses an item and fills the texts, discount and cost line that
    // belong to it.
    buildItemTab();
}

void AmeLayer::onExit() {
    // Rows and tab boxes carry listeners that point to this panel, and they hang in a tree that
    // outlives it. Left there, they would call a panel that is gone, and the next visit would add
    // a second list over them.
    for (ItemTab& tab : tabs) {
        if (tab.view) {
            tab.view->removeAllChildren();
            tab.view->removeFromParent();
        }
        if (tab.box) tab.box->removeFromParent();
    }
    // Emptying the list lets the next onEnter build its tab at index 0 again, which is the tag its
    // box is given.
    tabs.clear();
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
    // The slider itself stays in the tree, so its listener, which captures this panel, is replaced
    // by an empty one.
    if (slider) slider->addEventListener({});
    slider = nullptr;
    PanelLayer::onExit();
}

void AmeLayer::bindWidgets() {
    // These handlers receive all phases of a touch and act when it has ended, so a press that has
    // only begun does nothing yet.
    bindTouch(kCloseButton, &AmeLayer::close);
    bindTouch(kTutorialButton, &AmeLayer::tutorial);
    bindTouch(kLogoButton, &AmeLayer::externalButtonLink);
    bindTouch(kExchangeButton, &AmeLayer::exchangeItem);
}

// The company's name from its partner file; without a name and a description there is no title.
void AmeLayer::addTitle() {
    std::optional<PartnerFile> file = PartnerFile::load(companyId);
    // The label is kept in titleLabel so that onExit can take it out of the tree.
    if (file && file->hasDescription())
        titleLabel = PanelTitle::add(kLayout.findNode(getTree(), kTitleHolder), file->partner, kTitlePosition);
}

void AmeLayer::showPoints() {
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    if (auto* points = kLayout.find<engine::ui::TextAtlas>(getTree(), kPointsDigits))
        points->setString(std::to_string(player ? player->amePoint : 0));
}

void AmeLayer::buildItemTab() {
    auto* list = kLayout.findNode(getTree(), kListPanel);
    // A company without an item group gives a count of 0: the list is then empty, but its view and
    // tab box are still made.
    std::shared_ptr<CouponPartnerGroupStaticData> group = GameDataManage::getInstance()->getPartnerItemStaticData(companyId);
    if (!list) return;
    tabs.emplace_back();
    // This reference points into the vector, so no other tab may be added while it is in use;
    // growth could move the element.
    ItemTab& tab = tabs.back();
    tab.view = engine::ui::ScrollView::create();
    tab.view->setTouchEnabled(true);
    tab.view->setContentSize({kListWidth, kListHeight});
    list->addChild(tab.view, kListZOrder);
    const int count = group ? group->items.count() : 0;
    const float height = count * kRowStep;
    // The gap left under a short list, cut to a whole number. For example, if rows were 80 apart
    // and the view 300 high, two items would take 160 and start 140 up. A list as high as the view
    // or higher starts at 0.
    const float offset = height < kListHeight ? static_cast<float>(static_cast<int>(kListHeight - height)) : 0;
    for (int i = 0; i < count; ++i) addItemRow(tab, *group, i, offset);
    // addItemRow() records one id for each row, so the number of ids is the number of rows.
    tab.listHeight = tab.itemIds.size() * kRowStep;
    tab.view->setInnerContainerSize({kListWidth, tab.listHeight});
    addTabBox(tab, 0);
    tab.view->setVisible(true);
    if (count == 0) return;
    // Rows are built upwards, so the top one has the highest index: with 5 items it is 4. The
    // detail side is filled for it, which also sets the id an exchange would send.
    reloadSource(count - 1);
    // Must be set before markSelectedRow(), which lights the row whose tag equals it.
    selectedIndex = count - 1;
    markSelectedRow();
}

void AmeLayer::addItemRow(ItemTab& tab, const CouponPartnerGroupStaticData& group, int index, float offset) {
    std::shared_ptr<CouponPartnerItemStaticData> item = group.items.at(index);
    engine::Ptr<engine::ui::Button> row = engine::ui::Button::create(kRowPicture, kRowPicture, kRowPicture);
    const engine::Size size = row->getContentSize();
    // The tag is the item's index in its group. updateProduct() reads it back to find the item,
    // and markSelectedRow() to find the row.
    row->setTag(index);
    // A button is placed by its centre, so half its size is added: row 0 has its lower edge at the
    // offset, and each further row is one step higher.
    row->setPosition({size.width * 0.5f, index * kRowStep + size.height * 0.5f + offset});
    row->addTouchEventListener([this](engine::ui::Widget* sender, TouchEventType event) { updateProduct(sender, event); });
    engine::Ptr<engine::Sprite> picture =
        engine::Sprite::create(TextureMapper::getExchangeItemTextureWithId(companyId, item->id));
    picture->setPosition(kRowPicturePosition);
    row->addChild(picture);
    // The discount line is red for company 1 and black for the others; the name and the product
    // line are black for all.
    const engine::Color3 discountColour =
        companyId == kCompanyWithRedDiscounts ? kCompanyOneDiscount : engine::colors::kBlack;
    row->addChild(rowLabel(item->name, kRowName.size, engine::colors::kBlack, kRowName.y));
    row->addChild(rowLabel(item->discountDescription, kRowDiscount.size, discountColour, kRowDiscount.y));
    row->addChild(rowLabel(item->productDescription, kRowProduct.size, engine::colors::kBlack, kRowProduct.y));
    tab.view->addChild(row, kListZOrder);
    // Ids are added in the order of the rows, so the id at position i belongs to the row tagged i.
    tab.itemIds.push_back(item->id);
}

void AmeLayer::addTabBox(ItemTab& tab, int tag) {
    engine::Node* holder = kLayout.findNode(getTree(), kTabHolder);
    if (!holder) return;
    tab.box = engine::ui::CheckBox::create(
        {kTabPicture, kTabPicture, kTabChosenPicture, kTabPicture, kTabChosenPicture});
    tab.box->setPosition(kTabPosition);
    // The tag is the tab's index in the tabs list, and openTab() uses it as such.
    tab.box->setTag(tag);
    // Set by hand to match currentTab, which starts at 0; no event is needed for the first tab to
    // show as chosen.
    tab.box->setSelected(true);
    tab.box->addEventListener(
        [this](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) { openTab(sender, event); });
    engine::Ptr<engine::Label> caption = engine::Label::createWithTTF(kTabCaption, kFont, 20);
    caption->setColor(engine::colors::kBlack);
    caption->setPosition(kTabCaptionPosition);
    tab.box->addChild(caption);
    holder->addChild(tab.box);
}

// Gives null for an index outside the list, so the slider's handler needs no check of its own on
// currentTab.
engine::ui::ScrollView* AmeLayer::getTabView(int tab) const {
    return tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[tab].view.get() : nullptr;
}

void AmeLayer::reloadSource(int index) {
    std::shared_ptr<CouponPartnerGroupStaticData> group = GameDataManage::getInstance()->getPartnerItemStaticData(companyId);
    // An index out of range, or a company without items, leaves the detail side and selectedItemId
    // as they were.
    if (!group || index < 0 || index >= group->items.count()) return;
    std::shared_ptr<CouponPartnerItemStaticData> item = group->items.at(index);
    // Remembered here so that the exchange button sends the item whose details are on show.
    selectedItemId = item->id;
    setText(kProductText, item->productDescription);
    if (auto* discount = kLayout.find<engine::ui::TextField>(getTree(), kDiscountText)) {
        discount->setString(item->discountDescription);
        discount->setTextColor(kDiscountColour);
        // The field is hidden when there is no discount text and shown again by the next item that
        // has one.
        discount->setVisible(!item->discountDescription.empty());
    }
    // An item without cost lines passes null, which clears the title and count that the item shown
    // before has left.
    showCriterion(item->criteria.count() > 0 ? item->criteria.at(0).get() : nullptr);
}

// A cost line of a kind the client does not know, or none, shows nothing rather than another item's.
void AmeLayer::showCriterion(const CouponPartnerItemCriteriaStaticData* criterion) {
    // Here -1 covers both no cost line and an unknown kind. A held value of 0 or more therefore
    // proves that the criterion is not null, and the tests below rely on it before reading its
    // quantity.
    const int held = criterion ? heldOf(*criterion) : -1;
    setText(kCriterionTitle, criterion ? criterionTitle(criterion->type) : "");
    auto* count = kLayout.find<engine::ui::TextField>(getTree(), kCriterionCount);
    if (count) {
        count->setString(held >= 0 ? countText(held, criterion->quantity) : "");
        // Nothing asked is always enough, and never a division by zero.
        const bool enough = held >= 0 && (criterion->quantity <= 0 || held / criterion->quantity >= 1);
        // The whole-number division gives at least 1 once the amount is reached: 7 held of 5 asked
        // is 7 / 5 = 1, shown in black, while 4 of 5 is 0, shown in red.
        count->setTextColor(enough ? kEnoughColour : kShortColour);
    }
    if (auto* picture = kLayout.find<engine::ui::ImageView>(getTree(), kCriterionPicture)) {
        picture->setVisible(criterion != nullptr);
        if (criterion)
            picture->loadTexture(TextureMapper::getElementTextureWithId(criterion->type, criterion->getProductId()));
    }
}

// Goes over all rows rather than just the two that change, so it needs no memory of the former
// choice. White is the neutral tint: it gives a row that was lit its own look back.
void AmeLayer::markSelectedRow() {
    for (ItemTab& tab : tabs) {
        if (!tab.view) continue;
        for (const auto& row : tab.view->getChildren())
            row->setColor(row->getTag() == selectedIndex ? kChosenRowTint : engine::colors::kWhite);
    }
}

void AmeLayer::setText(const char* name, const std::string& text) {
    if (auto* field = kLayout.find<engine::ui::TextField>(getTree(), name)) field->setString(text);
}

// The touch phase is ignored, so a row is chosen as soon as it is touched; the later phases of the
// same touch choose the same row again. The index must be stored before the rows are marked.
void AmeLayer::updateProduct(engine::ui::Widget* sender, TouchEventType) {
    selectedIndex = sender->getTag();
    reloadSource(selectedIndex);
    markSelectedRow();
}

void AmeLayer::exchangeItem(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectOpen);
    // The id is the one stored by the last reloadSource() that found an item, so it follows the
    // chosen row.
    LinkSever::getInstance()->onHttpAmeItemExchangeRequest(selectedItemId, 1);
}

void AmeLayer::amePtChange() {
    showPoints();
    // Reloads the chosen item in full, since its cost line may count essence. The choice does not
    // change, so the rows need no new marking.
    reloadSource(selectedIndex);
}

void AmeLayer::openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
    // A tap on the chosen tab unticks its box before this runs. The tick is put back, so one tab
    // stays chosen, and no sound is played.
    if (event == engine::ui::CheckBoxEventType::Unselected) {
        if (currentTab < static_cast<int>(tabs.size()) && tabs[currentTab].box) tabs[currentTab].box->setSelected(true);
        return;
    }
    MusicManage::getInstance()->playEffect(kEffectClose);
    const int chosen = sender->getTag();
    // Past this line the tag names another tab that exists, so the views and boxes below can be
    // switched by index.
    if (chosen == currentTab || chosen >= static_cast<int>(tabs.size())) return;
    sender->setSelected(true);
    if (tabs[currentTab].box) tabs[currentTab].box->setSelected(false);
    if (slider) slider->setPercent(0);
    tabs[chosen].view->setVisible(true);
    tabs[currentTab].view->setVisible(false);
    // Changed last, because the lines above still need the old index. Going from tab 0 to tab 1
    // ticks box 1, unticks box 0, shows view 1, hides view 0, and only then makes 1 the current
    // tab.
    currentTab = chosen;
}

void AmeLayer::sliderDidTouch(engine::ui::Slider* sender, engine::ui::SliderEventType) {
    // The slider's percentage is used directly as the list's scroll percentage, and only the tab
    // on show is moved.
    if (engine::ui::ScrollView* view = getTabView(currentTab)) view->jumpToPercentVertical(sender->getPercent());
}

void AmeLayer::tutorial(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    engine::Ptr<Tutorial> pages = Tutorial::create();
    if (!pages) return;
    // The company is handed over before the pages join the scene, so it is in place when they
    // enter.
    pages->setCompanyID(companyId);
    addToRunningScene(pages, kTutorialZOrder);
}

void AmeLayer::externalButtonLink(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    engine::Ptr<PartnerShop> information = PartnerShop::create();
    if (!information) return;
    // As with the tutorial, the company is set before the panel goes on the scene.
    information->setShopID(companyId);
    addToRunningScene(information, kPartnerShopZOrder);
}

void AmeLayer::addToRunningScene(engine::Ptr<engine::Node> panel, int zOrder) {
    // The scene keeps the panel once it is added. With no running scene nothing is shown, and the
    // reference passed in ends with the call.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(panel, zOrder);
}

void AmeLayer::close(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    // Must stay the last step: leaving the parent can drop the last reference to this panel, and
    // no member may be used after that.
    removeFromParent();
}
