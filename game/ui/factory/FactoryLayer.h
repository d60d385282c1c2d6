// The factory panel: two tabs, the recipes (one row each, with its ingredients and a produce button)
// and the production queue (one row each, with its countdown and a claim button once it is done).
// Starting costs the production cost and the ingredients; the player holds at most research item
// 3's level + 1 productions at once. The server decides every start and claim; the panel checks
// locally, shows, and counts down. It rebuilds both lists on "ReloadFactoryNotify".
#pragma once

#include <array>
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/net/FactoryPanelPort.h"
#include "game/ui/common/PanelLayer.h"

class FactoryLayer : public PanelLayer, public FactoryPanelPort {
public:
    static constexpr float kRowHeight = 84;
    // The produce button's centre lies this far left of the view's right edge.
    static constexpr float kProduceButtonInset = 80;
    static constexpr float kClaimButtonX = 520;

    static engine::Ptr<FactoryLayer> create();
    const char* className() const override { return "FactoryLayer"; }

    void onEnter() override;
    void onExit() override;

    // Tab boxes (tag 0 the recipes, 1 the productions): a tab cannot be switched off by a second tap.
    void openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // The recipe list: one row per recipe in key order, from the top, each with its produce button.
    void initFactoryExchangeScrollView();
    // The production list: one row per production in key order, from the top, each with its claim
    // button; the queue tab shows how many there are.
    void initFactoryProductScrollView();
    engine::Ptr<engine::ui::Button> createBuyButton(float x, float y, int recipeId);
    engine::Ptr<engine::ui::Button> createClaimButton(float x, float y, int productionId);
    // Produce button: refused with the limit alert while the queue is full; a dimmed button does
    // nothing more.
    void buyOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void claimOnClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyFactoryItem(int recipeId);
    void claimFactoryItem(int productionId);
    void reloadFactory();

    // The most productions the player may hold at once.
    static int productionLimit();
    int getCurrentTab() const { return currentTab; }
    std::string getQueueText() const { return queueLabel ? queueLabel->getString() : ""; }

private:
    FactoryLayer();
    ~FactoryLayer() override;
    void initData();
    void releaseData();
    void initTabs();
    // What an empty list says, in the middle of its view.
    static void showEmptyText(engine::ui::ScrollView& view, const char* text);

    engine::ui::ScrollView* factoryView = nullptr;
    engine::ui::ScrollView* producingView = nullptr;
    std::array<engine::ui::ScrollView*, 2> panes{};
    std::array<engine::ui::CheckBox*, 2> boxes{};
    int currentTab = 0;
    engine::Ptr<engine::Label> recipeTabLabel;
    engine::Ptr<engine::Label> queueLabel;
};
