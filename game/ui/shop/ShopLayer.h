// The shop: the seed and consumable catalogs as two tabs of item cards, and the buy pane in which the
// player picks how many of one item to buy, never more than the balance of its currency pays for.
// The server is authoritative: the purchase changes no balance or stock here; the replies that follow
// it bring both back.
#pragma once

#include <vector>

#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/trade/TradePane.h"

struct ShopPrice;

class ShopLayer : public PanelLayer {
public:
    static engine::Ptr<ShopLayer> create();
    const char* className() const override { return "ShopLayer"; }

    void onEnter() override;
    void onExit() override;

    void initSeedPanel();
    void initConsumePanel();
    // Wires the buy pane's buttons and adds its labels; once per opening.
    void initBuyPanel();
    // The count and the total back to 0, the minus button dimmed.
    void initBuyDetail();

    void openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void selectItem(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void addNumButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void cutNumButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyMax(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buy(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void hideBuyPane(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getItemKind() const { return itemKind; }
    int getSelectedItemId() const { return selectedItemId; }
    int getBuyQuantity() const { return buyQuantity; }
    int getBuyTotal() const { return buyTotal; }

private:
    ShopLayer();
    ~ShopLayer() override;
    void initData();
    void releaseData();

    // Fills one tab's view with the sellable records of a catalog, emptied first: a kept tree still
    // holds the cards of the last opening.
    template <class Catalog, class Face>
    void fillGrid(engine::ui::ScrollView* view, const Catalog& catalog, Face faceOf);
    // The price of the item in the buy pane, or none when its catalog record is gone.
    std::optional<ShopPrice> selectedPrice() const;
    void setCount(int count, int unitPrice);

    std::vector<engine::ui::CheckBox*> tabs;
    std::vector<engine::Node*> panes;
    engine::ui::ScrollView* seedView = nullptr;
    engine::ui::ScrollView* consumeView = nullptr;
    TradePane buyPane;
    int itemKind = 1;
    int selectedItemId = 0;
    // The kind of the item in the buy pane: the tab may change while the pane shows it.
    int selectedKind = 0;
    int buyQuantity = 0;
    int buyTotal = 0;
    int currentTab = 0;
};
