// One recipe row of the factory: the product's picture, its name with the production cost, the time
// and experience of one production, and up to four ingredients. It dims the produce button the
// factory lays over it unless the player holds the coins and every ingredient. It builds itself when
// it enters; it does not own its recipe, which the store holds.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/data/FactoryProductionOutComeStaticData.h"

namespace engine::ui {
class ImageView;
class TextAtlas;
class TextField;
}  // namespace engine::ui

class FactoryItemLayer : public engine::Node {
public:
    static constexpr int kCriterionSlots = 4;

    static engine::Ptr<FactoryItemLayer> create();
    const char* className() const override { return "FactoryItemLayer"; }

    void setFactoryItemData(std::shared_ptr<FactoryProductionOutComeStaticData> shownRecipe) {
        recipe = std::move(shownRecipe);
    }
    void setProduceButton(engine::ui::Button* button) { produceButton = button; }

    void onEnter() override;
    // The product, its name, time and experience from the recipe, then its ingredients.
    void reloadSource();
    // The ingredients' pictures and amounts; the produce button dims unless the recipe can start.
    void reloadCriteria();

    // Whether the warehouse holds `quantity` of the item of that kind (1 seed, 2 harvest, 4 factory
    // product, 5 consumable).
    static bool hasSufficientRawMaterial(int itemId, int quantity, int itemKind);
    // "所需時間 : %d 分 %d 秒", or "所需時間 : %d 分" for whole minutes.
    static std::string timeRequiredText(int craftTime);

private:
    FactoryItemLayer();
    ~FactoryItemLayer() override;
    void initData();
    void releaseData();
    void loadTree();

    engine::Ptr<engine::Node> tree;
    engine::ui::ImageView* imageOutput = nullptr;
    engine::ui::TextField* itemName = nullptr;
    engine::ui::TextField* timeRequired = nullptr;
    engine::ui::TextField* experienceGet = nullptr;
    std::array<engine::ui::TextAtlas*, kCriterionSlots> amountLabels{};
    std::array<engine::ui::ImageView*, kCriterionSlots> criterionPictures{};
    engine::Ptr<engine::ui::Button> produceButton;
    std::shared_ptr<FactoryProductionOutComeStaticData> recipe;
};
