// The handbook ("圖鑑"): the storeable harvest products and factory products of the catalogs, each a
// column of entries, and a data pane with the selected item's picture, description, price, time,
// experience and, for a product, its ingredients. It reads the store only and sends nothing.
#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"

class HandbookLayer : public PanelLayer {
public:
    static constexpr const char* kTitleText = "圖鑑";
    static constexpr int kHarvestMode = 1;
    static constexpr int kFactoryMode = 2;
    static constexpr float kEntrySpacing = 125;
    static constexpr int kIngredientSlots = 4;

    // The entries of one tab, in list order (position 0 at the bottom of the column), and the catalog
    // id of each; `index` is the selected entry.
    struct EntryList {
        std::vector<engine::Ptr<engine::ui::CheckBox>> entries;
        std::vector<int> ids;
        int index = 0;
    };

    static engine::Ptr<HandbookLayer> create();
    const char* className() const override { return "HandbookLayer"; }

    void onEnter() override;
    void onExit() override;

    void initCropData();
    void initFactoryeData();
    void initDataPanel();
    // Fills the data pane for the catalog item `id` of the current tab.
    void selectItem(int id);

    // An entry's handler: selects it; the selected entry cannot be unticked.
    void openTab(engine::ui::CheckBox* entry, engine::ui::CheckBoxEventType event);
    void selectOutComePanel(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void selectFactoryPanel(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // Sounds at every touch of the button, closes on release.
    void closeTouch(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getMode() const { return mode; }
    const EntryList& getHarvestList() const { return harvest; }
    const EntryList& getFactoryList() const { return factory; }
    engine::Label* getNameLabel() const { return nameLabel.get(); }
    engine::Label* getDescriptionLabel() const { return descriptionLabel.get(); }
    engine::Label* getPriceLabel() const { return priceLabel.get(); }
    engine::Label* getTimeLabel() const { return timeLabel.get(); }
    engine::Label* getExperienceLabel() const { return experienceLabel.get(); }
    engine::Sprite* getItemPicture() const { return itemPicture.get(); }
    const std::vector<engine::Ptr<engine::Sprite>>& getIngredientPictures() const { return ingredientPictures; }
    const std::vector<engine::Ptr<engine::Label>>& getIngredientLabels() const { return ingredientLabels; }

private:
    HandbookLayer();
    ~HandbookLayer() override;
    void initData();
    void releaseData();

    // Makes one column of entries in `view` from (id, name) pairs, the item pictures of `kind`.
    void fillList(EntryList& list, const char* viewName, const std::vector<std::pair<int, std::string>>& items,
                  int kind, bool shown);
    EntryList& currentList() { return mode == kHarvestMode ? harvest : factory; }
    // Shows the tab of `newMode` and selects its last entry.
    void switchTab(int newMode);
    void showIngredients(int count);
    engine::Ptr<engine::Label> addPaneLabel(float size, engine::Vec2 position, engine::Vec2 anchor, float width = 0);

    engine::Ptr<engine::Label> titleLabel;
    engine::Ptr<engine::Label> nameLabel;
    engine::Node* dataPane = nullptr;
    engine::Ptr<engine::Label> descriptionLabel;
    engine::Ptr<engine::Label> priceLabel;
    engine::Ptr<engine::Label> timeLabel;
    engine::Ptr<engine::Label> experienceLabel;
    engine::Ptr<engine::Sprite> itemPicture;
    std::vector<engine::Ptr<engine::Sprite>> ingredientPictures;
    std::vector<engine::Ptr<engine::Label>> ingredientLabels;
    // "材料" over the ingredient grid, shown with the ingredients.
    engine::Ptr<engine::Label> ingredientCaption;
    EntryList harvest;
    EntryList factory;
    int mode = kHarvestMode;
};
