// The row's tree is its own (the kind is not kept), so the row fills and hides its widgets freely.
// The ingredient pictures are drawn at 0.58 and their amounts, placed on them, at the inverse scale,
// so that the digits keep their size.
#include "game/ui/factory/FactoryItemLayer.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/warehouse/WarehouseStock.h"

namespace {

constexpr const char* kProductPicture = "ImageOutput";
constexpr const char* kName = "ItemName";
constexpr const char* kTime = "TimeRequired";
constexpr const char* kExperience = "ExperienceGet";
// The layout's own button. loadTree hides it, because the touchable one is made by the factory and
// handed over through setProduceButton.
constexpr const char* kLayoutButton = "ButtonFactory";

// The layout numbers its slots from 1 while the arrays count from 0, so callers pass slot + 1:
// array place 0 is "AtlasLabelElement1Num" and "ImageElement1".
std::string amountLabelName(int slot) { return "AtlasLabelElement" + std::to_string(slot) + "Num"; }
std::string criterionPictureName(int slot) { return "ImageElement" + std::to_string(slot); }

// Five fixed names and two per slot, 13 with four slots. A widget looked up in loadTree belongs in
// this list too, with its type.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{{kProductPicture, "ImageView"}, {kName, "TextField"},
                                              {kTime, "TextField"},           {kExperience, "TextField"},
                                              {kLayoutButton, "Button"}};
    for (int slot = 1; slot <= FactoryItemLayer::kCriterionSlots; ++slot) {
        names.emplace_back(amountLabelName(slot), "TextAtlas");
        names.emplace_back(criterionPictureName(slot), "ImageView");
    }
    return names;
}

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuFactoryItem), layoutNames()};

constexpr const char* kFont = "font/wa_hong.TTF";
// The cost is written into the text rather than formatted from the constant, so the static_assert
// below stops the build when the two part.
constexpr const char* kCostText = " (金幣需求 : 300)";
constexpr float kCriterionPictureScale = 0.58f;
// 1 / 0.58, so 0.58 * 1.7241379 gives about 1. Change both scales together.
constexpr float kAmountScale = 1.7241379f;
constexpr int kMinute = 60;

static_assert(FactoryProductionOutComeStaticData::kProductionCost == 300, "the cost the row's name shows");

}  // namespace

engine::Ptr<FactoryItemLayer> FactoryItemLayer::create() { return engine::Ptr<FactoryItemLayer>(new FactoryItemLayer()); }

FactoryItemLayer::FactoryItemLayer() { initData(); }

FactoryItemLayer::~FactoryItemLayer() { releaseData(); }

// Shared by the constructor and the destructor. The row lets go of its tree and of its share in
// the recipe here.
void FactoryItemLayer::initData() {
    tree = nullptr;
    recipe = nullptr;
    itemName = nullptr;
}

void FactoryItemLayer::releaseData() { initData(); }

// The tree is loaded on the first entry and refilled on later ones. The recipe and the produce
// button have to be set before the row enters, or reloadSource finds nothing to show and nothing
// to dim.
void FactoryItemLayer::onEnter() {
    engine::Node::onEnter();
    if (!tree) loadTree();
    reloadSource();
}

void FactoryItemLayer::loadTree() {
    tree = UIManage::getInstance()->createMenuLayer(MenuFactoryItem);
    // Without a tree the widget pointers stay null, and reloadSource gives up before touching
    // them.
    if (!tree) return;
    addChild(tree);
    imageOutput = kLayout.find<engine::ui::ImageView>(tree, kProductPicture);
    itemName = kLayout.find<engine::ui::TextField>(tree, kName);
    timeRequired = kLayout.find<engine::ui::TextField>(tree, kTime);
    experienceGet = kLayout.find<engine::ui::TextField>(tree, kExperience);
    for (engine::ui::TextField* field : {itemName, timeRequired, experienceGet})
        if (field) field->setFontName(kFont);
    if (engine::Node* button = kLayout.findNode(tree, kLayoutButton)) button->setVisible(false);
    // Each slot starts hidden and reloadCriteria shows those the recipe uses, so a recipe with two
    // ingredients leaves slots 3 and 4 blank.
    for (int slot = 0; slot < kCriterionSlots; ++slot) {
        amountLabels[slot] = kLayout.find<engine::ui::TextAtlas>(tree, amountLabelName(slot + 1));
        criterionPictures[slot] = kLayout.find<engine::ui::ImageView>(tree, criterionPictureName(slot + 1));
        if (amountLabels[slot]) amountLabels[slot]->setVisible(false);
        if (criterionPictures[slot]) criterionPictures[slot]->setVisible(false);
    }
}

void FactoryItemLayer::reloadSource() {
    if (!recipe || !tree) return;
    if (itemName) itemName->setString(recipe->name + kCostText);
    if (imageOutput) imageOutput->loadTexture(TextureMapper::getElementTextureWithId(kItemFactoryOutCome, recipe->id));
    if (timeRequired) timeRequired->setString(timeRequiredText(recipe->craftTime));
    if (experienceGet) experienceGet->setString("可得經驗 : " + std::to_string(recipe->craftExp));
    reloadCriteria();
}

void FactoryItemLayer::reloadCriteria() {
    if (!recipe) return;
    bool everyIngredientHeld = true;
    // The second bound keeps the slot inside the four-place arrays. A recipe without ingredients
    // skips the loop and depends on the coins alone.
    for (int slot = 0; slot < recipe->criteria.count() && slot < kCriterionSlots; ++slot) {
        const FactoryItemExchangeCriterion& criterion = *recipe->criteria.at(slot);
        if (engine::ui::TextAtlas* amount = amountLabels[slot]) {
            amount->setString(std::to_string(criterion.quantity));
            amount->setVisible(true);
            amount->setScale(kAmountScale);
        }
        if (engine::ui::ImageView* picture = criterionPictures[slot]) {
            picture->setScale(kCriterionPictureScale);
            picture->loadTexture(TextureMapper::getElementTextureWithId(criterion.itemType, criterion.itemId));
            picture->setVisible(true);
        }
        // A shortage does not end the loop, since the remaining slots still have to be drawn.
        if (!hasSufficientRawMaterial(criterion.itemId, criterion.quantity, criterion.itemType))
            everyIngredientHeld = false;
    }
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    // A missing player record counts as no coins. Exactly 300 coins are enough.
    const bool coinsHeld = player && player->coin >= FactoryProductionOutComeStaticData::kProductionCost;
    // Dimming is the only change made here; the button still takes touches, and
    // FactoryLayer::buyOnClick reads its brightness before sending anything. Brightness is not
    // given back here: a list rebuild brings a new button.
    if (produceButton && !(coinsHeld && everyIngredientHeld)) produceButton->setBright(false);
}

bool FactoryItemLayer::hasSufficientRawMaterial(int itemId, int quantity, int itemKind) {
    // Nothing is held of an item without a stock record, nor of another kind.
    return WarehouseStock::quantityOf(itemKind, itemId) >= quantity;
}

// 125 seconds give 2 分 5 秒, 120 give 2 分 alone, and 45 give 0 分 45 秒.
std::string FactoryItemLayer::timeRequiredText(int craftTime) {
    const std::string minutes = "所需時間 : " + std::to_string(craftTime / kMinute) + " 分";
    if (craftTime % kMinute == 0) return minutes;
    return minutes + " " + std::to_string(craftTime % kMinute) + " 秒";
}
