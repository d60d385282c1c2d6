// The data pane stacks, from the top: the picture, the description under it, then price, experience
// and time, with the ingredient grid at the lower right. The lists hold the catalogs in descending id
// order from the bottom up, so the lowest id is at the top and selected when the panel opens. Every
// entry and label is made on entry and removed on exit: the kept tree comes back empty.
#include "game/ui/handbook/HandbookLayer.h"

#include <string>

#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/DurationText.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::CheckBoxEventType;
using engine::ui::TouchEventType;

// Shows the harvest products and the factory products as two lists that share one data pane.
// onEnter fills both lists from the store and then builds the pane, which shows the harvest list's
// chosen item; from there openTab and switchTab move the choice and call selectItem to refill the
// pane. The mode says which list is in use. In each list, entries and ids run in parallel and an
// entry's tag is its position in both, so the two must be filled and cleared together.
constexpr const char* kTitleHolder = "titleHolder";
constexpr const char* kNameHolder = "nameHolder";
constexpr const char* kDataHolder = "dataHolder";
constexpr const char* kHarvestTab = "CheckBox_outCome";
constexpr const char* kFactoryTab = "CheckBox_factory";
constexpr const char* kHarvestView = "ScrollView_cropOutome";
constexpr const char* kFactoryView = "ScrollView_factoryOutCome";

const engine::ui::LayoutContract kLayout{
    UIManage::layoutPathOf(MenuHandbook),
    {{kTitleHolder, "Panel"},  {kNameHolder, "Panel"},        {kDataHolder, "Panel"},
     {PanelLayer::kCloseButton, "Button"}, {kHarvestTab, "CheckBox"}, {kFactoryTab, "CheckBox"},
     {kHarvestView, "ScrollView"}, {kFactoryView, "ScrollView"}}};

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr engine::Color3 kTitleColour{247, 249, 189};
constexpr engine::Color3 kBlack{0, 0, 0};
constexpr float kTitleFontSize = 40;
constexpr float kNameFontSize = 25;
constexpr float kEntryNameFontSize = 16;
constexpr float kPaneFontSize = 20;
constexpr float kIngredientFontSize = 16;

constexpr const char* kEntryFolder = "studio/UI/GameHandBook/farm/handBook/";
const engine::ui::CheckBoxPictures kEntryPictures{
    std::string(kEntryFolder) + "board6.png", std::string(kEntryFolder) + "board6.png",
    std::string(kEntryFolder) + "board6-light.png", std::string(kEntryFolder) + "board6.png",
    std::string(kEntryFolder) + "board6-light.png"};
// Item pictures are 100 x 100; on a 120 x 120 entry they leave room for the name above them.
constexpr float kEntryPictureScale = 0.7f;
constexpr float kItemPictureScale = 1.2f;
// The ingredient grid: two rows of two at the pane's lower right, each picture shown at 40 points with
// its quantity beside it, clear of the picture.
constexpr float kIngredientPictureScale = 0.4f;
constexpr engine::Vec2 kFirstIngredientAt{245, 62};
constexpr engine::Vec2 kIngredientSpacing{62, 42};
// Half of a 40 point picture is 20, so the quantity starts 4 points past the picture's edge.
constexpr float kQuantityGap = 24;
constexpr float kDescriptionWidth = 340;

// These are prefixes and not printf formats: selectItem appends the value's text to them.
constexpr const char* kPriceFormat = "出售價格：";
constexpr const char* kTimeFormat = "所需時間：";
constexpr const char* kExperienceFormat = "所得經驗：";
constexpr const char* kIngredientCaption = "材料";
constexpr engine::Vec2 kIngredientCaptionPosition{276, 94};

// Without a holder the label is not added anywhere, but the caller's own reference keeps it alive,
// so setting its text later still works.
engine::Node* centredIn(engine::Node* holder, engine::Ptr<engine::Label> label) {
    if (!holder) return nullptr;
    engine::Size size = holder->getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
    holder->addChild(label);
    return label.get();
}

void clearChildren(engine::Node* node) {
    // A scroll view is tried first so that the call goes to its own removeAllChildren. A null node
    // fails the cast and the test after it, so nothing happens.
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(node)) view->removeAllChildren();
    else if (node) node->removeAllChildren();
}

}  // namespace

engine::Ptr<HandbookLayer> HandbookLayer::create() {
    return initialised(engine::Ptr<HandbookLayer>(new HandbookLayer()));
}

HandbookLayer::HandbookLayer() : PanelLayer(MenuHandbook) { initData(); }

HandbookLayer::~HandbookLayer() { releaseData(); }

// Sets just the mode and the two chosen positions; the entries, ids and labels belong to onEnter
// and onExit.
void HandbookLayer::initData() {
    mode = kHarvestMode;
    harvest.index = 0;
    factory.index = 0;
}

void HandbookLayer::releaseData() { initData(); }

void HandbookLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    // Everything below hangs on nodes of the tree, so without one the lists and the pane stay
    // unbuilt.
    if (!tree) return;
    titleLabel = engine::Label::createWithTTF(kTitleText, kFont, kTitleFontSize);
    titleLabel->setColor(kTitleColour);
    centredIn(kLayout.findNode(tree, kTitleHolder), titleLabel);
    nameLabel = engine::Label::createWithTTF("", kFont, kNameFontSize);
    nameLabel->setColor(kBlack);
    centredIn(kLayout.findNode(tree, kNameHolder), nameLabel);

    bindTouch(kCloseButton, &HandbookLayer::closeTouch);
    engine::ui::CheckBox* harvestTab = bindSelect(kHarvestTab, &HandbookLayer::selectOutComePanel);
    engine::ui::CheckBox* factoryTab = bindSelect(kFactoryTab, &HandbookLayer::selectFactoryPanel);
    // The tree is kept between openings and its boxes may hold older ticks, so both tabs are set
    // and not just the harvest one.
    if (harvestTab) harvestTab->setSelected(true);
    if (factoryTab) factoryTab->setSelected(false);

    // The pane comes last because initDataPanel reads the ids and index that initCropData leaves
    // behind.
    initCropData();
    initFactoryeData();
    initDataPanel();
}

void HandbookLayer::onExit() {
    // The loop goes over pointers to the members, so the reset clears the members themselves and
    // not copies.
    for (engine::Ptr<engine::Label>* label : {&titleLabel, &nameLabel}) {
        if (*label) (*label)->removeFromParent();
        *label = nullptr;
    }
    for (EntryList* list : {&harvest, &factory}) {
        // Entries left in the vectors would put new ones behind old ones on the next filling, and
        // a tag would no longer match its position.
        for (auto& entry : list->entries) entry->removeFromParent();
        list->entries.clear();
        list->ids.clear();
    }
    engine::Node* tree = getTree();
    clearChildren(kLayout.findNode(tree, kHarvestView));
    clearChildren(kLayout.findNode(tree, kFactoryView));
    ingredientPictures.clear();
    ingredientLabels.clear();
    // This has to run before dataPane is cleared below, since it needs the pointer to find the
    // pane's children.
    clearChildren(dataPane);
    descriptionLabel = priceLabel = timeLabel = experienceLabel = ingredientCaption = nullptr;
    itemPicture = nullptr;
    // With the pane null, selectItem returns at once and does not touch the labels and pictures
    // released above.
    dataPane = nullptr;
    PanelLayer::onExit();
}

void HandbookLayer::initCropData() {
    std::vector<std::pair<int, std::string>> items;
    const auto& products = GameDataManage::getInstance()->getOutComeStaticData();
    // Walking backwards puts the highest id at position 0: ids 1, 2, 3 are handed over as 3, 2, 1.
    // Products whose isStoreable is not 1 are left out.
    for (auto it = products.rbegin(); it != products.rend(); ++it)
        if (it->second->isStoreable == 1) items.emplace_back(it->first, it->second->name);
    fillList(harvest, kHarvestView, items, kItemOutCome, true);
}

void HandbookLayer::initFactoryeData() {
    GameDataManage* store = GameDataManage::getInstance();
    std::vector<std::pair<int, std::string>> items;
    const auto& recipes = store->getFactoryStaticData();
    for (auto it = recipes.rbegin(); it != recipes.rend(); ++it) {
        // The list follows the recipes, but the storeable flag is in the product record of the
        // same id. A recipe without such a record is left out.
        std::shared_ptr<FactoryOutComeStaticData> product = store->getFactoryOutComeStaticData(it->first);
        if (product && product->isStoreable == 1) items.emplace_back(it->first, it->second->name);
    }
    fillList(factory, kFactoryView, items, kItemFactoryOutCome, false);
}

// Makes one check box per item, with picture and name, and records it in the list. The kind picks
// the picture set for the ids, and shown decides whether the list is visible at first.
void HandbookLayer::fillList(EntryList& list, const char* viewName,
                             const std::vector<std::pair<int, std::string>>& items, int kind, bool shown) {
    auto* view = kLayout.find<engine::ui::ScrollView>(getTree(), viewName);
    // A missing view leaves the list empty, a case that switchTab and initDataPanel check for
    // before they use a position.
    if (!view) return;
    view->setVisible(shown);
    for (size_t k = 0; k < items.size(); ++k) {
        const auto& [id, name] = items[k];
        engine::Ptr<engine::ui::CheckBox> entry = engine::ui::CheckBox::create(kEntryPictures);
        // Each entry stands one spacing above the one before: with three items they start at 0, 1
        // and 2 spacings.
        entry->setPosition({5, kEntrySpacing * static_cast<float>(k)});
        // Anchored at the lower left, so the position above is the entry's bottom edge and the
        // first one sits on the container's floor.
        entry->setAnchorPoint({0, 0});
        // openTab uses this tag as the subscript into entries and ids, so it must equal the
        // position both get below.
        entry->setTag(static_cast<int>(k));
        bindCheckBox(entry.get(), [this](engine::ui::CheckBox* s, CheckBoxEventType e) { openTab(s, e); });
        engine::Size size = entry->getContentSize();
        engine::Ptr<engine::Sprite> picture = engine::Sprite::create(TextureMapper::getElementTextureWithId(kind, id));
        // On a 120 point entry the picture's centre is at height 50. Scaled to 70 points it spans
        // 15 to 85, and the name is centred above it at 100.
        picture->setPosition({size.width / 2, size.height / 2 - 10});
        picture->setScale(kEntryPictureScale);
        entry->addChild(picture);
        engine::Ptr<engine::Label> label = engine::Label::createWithTTF(name, kFont, kEntryNameFontSize);
        label->setColor(kTitleColour);
        label->setPosition({size.width / 2, size.height / 2 + 40});
        entry->addChild(label);
        view->addChild(entry);
        list.entries.push_back(entry);
        list.ids.push_back(id);
    }
    list.index = 0;
    // An empty list keeps index 0, which is then no valid position. Otherwise the last entry, the
    // one at the top, is chosen: with five items that is index 4.
    if (!list.entries.empty()) {
        list.index = static_cast<int>(list.entries.size()) - 1;
        list.entries.back()->setSelected(true);
    }
    // The height is exactly the stack's: five items take five spacings, the top entry starting at
    // the fourth.
    view->setInnerContainerSize({view->getContentSize().width, kEntrySpacing * static_cast<float>(items.size())});
}

// Adds an empty black label to the pane and leaves its text to the caller. The pane must have been
// found already, as it is used without a test.
engine::Ptr<engine::Label> HandbookLayer::addPaneLabel(float size, engine::Vec2 position, engine::Vec2 anchor,
                                                       float width) {
    engine::Ptr<engine::Label> label =
        engine::Label::createWithTTF("", kFont, size, engine::Size{width, 0}, engine::TextHAlignment::Left);
    label->setColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    dataPane->addChild(label);
    return label;
}

void HandbookLayer::initDataPanel() {
    dataPane = kLayout.findNode(getTree(), kDataHolder);
    if (!dataPane) return;
    float w = dataPane->getContentSize().width;
    float h = dataPane->getContentSize().height;
    itemPicture = engine::Sprite::create();
    itemPicture->setPosition({w / 2, h / 2 + 70});
    itemPicture->setScale(kItemPictureScale);
    // Stays hidden until selectItem has given it a picture.
    itemPicture->setVisible(false);
    dataPane->addChild(itemPicture);
    // Under the picture (which reaches down to h/2 + 10), two lines of description, then the values.
    descriptionLabel = addPaneLabel(kPaneFontSize, {w / 2, h / 2 + 5}, {0.5f, 1.0f}, kDescriptionWidth);
    // These labels are anchored at their top left, so the three rows start 25 points apart: at 55,
    // 80 and 105 below the middle.
    priceLabel = addPaneLabel(kPaneFontSize, {10, h / 2 - 55}, {0, 1.0f});
    experienceLabel = addPaneLabel(kPaneFontSize, {10, h / 2 - 80}, {0, 1.0f});
    timeLabel = addPaneLabel(kPaneFontSize, {10, h / 2 - 105}, {0, 1.0f});
    // The remainder gives the column and the quotient the row. Slot 0 is at (245, 62); slot 3 has
    // column 1 and row 1, so it lands at (245 + 62, 62 - 42) = (307, 20).
    for (int i = 0; i < kIngredientSlots; ++i) {
        const engine::Vec2 at{kFirstIngredientAt.x + static_cast<float>(i % 2) * kIngredientSpacing.x,
                              kFirstIngredientAt.y - static_cast<float>(i / 2) * kIngredientSpacing.y};
        engine::Ptr<engine::Sprite> picture = engine::Sprite::create();
        picture->setPosition(at);
        picture->setScale(kIngredientPictureScale);
        dataPane->addChild(picture);
        ingredientPictures.push_back(picture);
        engine::Ptr<engine::Label> label = engine::Label::createWithTTF("", kFont, kIngredientFontSize);
        label->setColor(kBlack);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({at.x + kQuantityGap, at.y});
        dataPane->addChild(label);
        ingredientLabels.push_back(label);
    }
    ingredientCaption = addPaneLabel(kIngredientFontSize, kIngredientCaptionPosition, {0.5f, 0.5f});
    ingredientCaption->setString(kIngredientCaption);
    ingredientCaption->setVisible(false);
    // With no harvest product there is no position to read, so the pane stays blank.
    if (!harvest.ids.empty()) selectItem(harvest.ids[static_cast<size_t>(harvest.index)]);
}

// Fills the pane for one item. The mode, not the id, decides which catalog is asked, so the mode
// must be right before the call.
void HandbookLayer::selectItem(int id) {
    if (!dataPane) return;
    GameDataManage* store = GameDataManage::getInstance();
    if (mode == kHarvestMode) {
        if (std::shared_ptr<OutComeStaticData> product = store->getOutComeStaticData(id)) {
            nameLabel->setString(product->name);
            descriptionLabel->setString(product->description);
            priceLabel->setString(kPriceFormat + std::to_string(product->unitPrice));
        }
        // A harvest product's time and experience are those of the seed with the same id; the
        // product record gives name, description and price.
        if (std::shared_ptr<SeedStaticData> seed = store->getSeedStaticData(id)) {
            timeLabel->setString(kTimeFormat + DurationText::format(seed->ripeTime));
            experienceLabel->setString(kExperienceFormat + std::to_string(seed->exp));
        }
        itemPicture->setTexture(TextureMapper::getElementTextureWithId(kItemOutCome, id));
        itemPicture->setVisible(true);
        // A harvested item is not made from anything, so a grid left from a factory item is
        // hidden.
        showIngredients(0);
        return;
    }
    if (std::shared_ptr<FactoryOutComeStaticData> product = store->getFactoryOutComeStaticData(id)) {
        nameLabel->setString(product->name);
        descriptionLabel->setString(product->description);
        priceLabel->setString(kPriceFormat + std::to_string(product->sellPrice));
    }
    itemPicture->setTexture(TextureMapper::getElementTextureWithId(kItemFactoryOutCome, id));
    itemPicture->setVisible(true);
    std::shared_ptr<FactoryProductionOutComeStaticData> recipe = store->getFactoryStaticData(id);
    // Without a recipe there are no ingredients to list, so the grid and its caption are hidden.
    if (!recipe) {
        showIngredients(0);
        return;
    }
    timeLabel->setString(kTimeFormat + DurationText::format(recipe->craftTime));
    experienceLabel->setString(kExperienceFormat + std::to_string(recipe->craftExp));
    // Ingredient i goes into slot i. This sets contents only; which slots are seen is settled by
    // showIngredients afterwards.
    for (int i = 0; i < recipe->criteria.count(); ++i) {
        const auto& criterion = recipe->criteria.at(i);
        ingredientPictures[static_cast<size_t>(i)]->setTexture(
            TextureMapper::getElementTextureWithId(criterion->itemType, criterion->itemId));
        ingredientLabels[static_cast<size_t>(i)]->setString(std::to_string(criterion->quantity));
    }
    showIngredients(recipe->criteria.count());
}

// Shows the first count slots and hides the rest: a count of 3 shows slots 0 to 2 and hides slot
// 3, and 0 hides the caption too. Hidden slots keep their old picture and text.
void HandbookLayer::showIngredients(int count) {
    ingredientCaption->setVisible(count > 0);
    for (int i = 0; i < kIngredientSlots; ++i) {
        ingredientPictures[static_cast<size_t>(i)]->setVisible(i < count);
        ingredientLabels[static_cast<size_t>(i)]->setVisible(i < count);
    }
}

void HandbookLayer::openTab(engine::ui::CheckBox* entry, CheckBoxEventType event) {
    EntryList& list = currentList();
    int tag = entry->getTag();
    // Tags start from 0 in both lists, so an equal tag alone could belong to an entry of the other
    // list; comparing the pointer settles it.
    bool isSelectedEntry = tag == list.index && tag < static_cast<int>(list.entries.size()) &&
                           list.entries[static_cast<size_t>(tag)].get() == entry;
    if (event == CheckBoxEventType::Unselected) {
        // Tapping the chosen entry unticks it, and this puts the tick back so that the list is
        // never without one.
        if (isSelectedEntry) entry->setSelected(true);
        return;
    }
    MusicManage::getInstance()->playEffect(kEffectClose);
    // The sound has already played by now, so a tap on the entry already chosen is heard but
    // changes nothing.
    if (isSelectedEntry || tag < 0 || tag >= static_cast<int>(list.entries.size())) return;
    entry->setSelected(true);
    // The old entry must be unticked before index moves on. With index 4 and a tap on entry 2,
    // entry 4 loses its tick, index becomes 2 and ids[2] fills the pane.
    list.entries[static_cast<size_t>(list.index)]->setSelected(false);
    list.index = tag;
    selectItem(list.ids[static_cast<size_t>(tag)]);
}

void HandbookLayer::selectOutComePanel(engine::ui::CheckBox* sender, CheckBoxEventType event) {
    // Unticking the tab in use does not switch; the box is ticked again.
    if (event == CheckBoxEventType::Selected) switchTab(kHarvestMode);
    else if (mode == kHarvestMode) sender->setSelected(true);
}

void HandbookLayer::selectFactoryPanel(engine::ui::CheckBox* sender, CheckBoxEventType event) {
    if (event == CheckBoxEventType::Selected) switchTab(kFactoryMode);
    else if (mode == kFactoryMode) sender->setSelected(true);
}

void HandbookLayer::switchTab(int newMode) {
    // Set first, because currentList and selectItem below both go by the mode.
    mode = newMode;
    engine::Node* tree = getTree();
    bool harvestShown = mode == kHarvestMode;
    // The two tabs are separate check boxes, so the one left behind has to be unticked from here.
    if (auto* other = kLayout.find<engine::ui::CheckBox>(tree, harvestShown ? kFactoryTab : kHarvestTab))
        other->setSelected(false);
    if (engine::Node* view = kLayout.findNode(tree, kHarvestView)) view->setVisible(harvestShown);
    if (engine::Node* view = kLayout.findNode(tree, kFactoryView)) view->setVisible(!harvestShown);
    EntryList& list = currentList();
    // An empty list has no last entry, and the subscripts below must not be reached.
    if (list.entries.empty()) return;
    // A switch always goes to the top entry, not to the one chosen there earlier.
    int last = static_cast<int>(list.entries.size()) - 1;
    selectItem(list.ids[static_cast<size_t>(last)]);
    // The untick comes before the tick because both can hit the same entry: when index is already
    // the last, the other order would leave nothing ticked.
    list.entries[static_cast<size_t>(list.index)]->setSelected(false);
    list.index = last;
    list.entries.back()->setSelected(true);
}

void HandbookLayer::closeTouch(engine::ui::Widget* sender, TouchEventType event) {
    if (event == TouchEventType::Ended) {
        close(sender, event);  // its own sound, then the close
        return;
    }
    // Events other than Ended and Canceled, such as Began, play the effect here; a cancelled touch
    // is silent.
    if (event != TouchEventType::Canceled) MusicManage::getInstance()->playEffect(kEffectClose);
}
