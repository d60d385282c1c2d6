// The warehouse: what the player holds, as four tabs of item cards (seeds, harvest, consumables,
// factory products), and the sell pane in which the player picks how many of one item to sell, never
// more than is held. The server decides the sale; the stock and the coins come back in the replies
// that follow it, and the panel rebuilds its tabs when the stock has come back.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/trade/TradePane.h"

struct WarehouseTab;

class WarehouseLayer : public PanelLayer {
public:
    static constexpr int kNameLength = 6;

    static engine::Ptr<WarehouseLayer> create();
    const char* className() const override { return "WarehouseLayer"; }

    void onEnter() override;
    void onExit() override;

    // Rebuilds every tab from the stock (the observer of "SellItemSucessNotify").
    void sellSucess();
    void initSellPanel();
    // The count and the total back to 0, the minus button dimmed.
    void initSellDetail();

    void addNumButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void cutNumButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void sellMax(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void sell(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void hideSellPane(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    // The first `n` characters of a UTF-8 text, with "..." when that left something out.
    static std::string string_trim(const std::string& text, int n);

    int getCurrentKind() const { return currentKind; }
    int getSelectedItemId() const { return selectedItemId; }
    int getSellQuantity() const { return sellQuantity; }
    int getSellTotal() const { return sellTotal; }

private:
    WarehouseLayer();
    ~WarehouseLayer() override;
    void initData();
    void releaseData();

    void initTab(const WarehouseTab& tab);
    void openTab(const WarehouseTab& tab, engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void selectItem(const WarehouseTab& tab, engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The held quantity and the unit price of the item in the sell pane.
    int heldOfSelection() const;
    int unitPriceOfSelection() const;
    void setCount(int count);

    std::vector<engine::ui::CheckBox*> tabs;
    std::vector<engine::Node*> panes;
    std::vector<engine::ui::ScrollView*> views;
    TradePane sellPane;
    int currentKind = 1;
    int selectedItemId = 0;
    // The kind of the item in the sell pane: the tab may change while the pane shows it.
    int selectedKind = 0;
    int sellQuantity = 0;
    int sellTotal = 0;
};
