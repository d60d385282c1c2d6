// The business information panel: three pages of its layout, areas, shops and a shop's details, paged
// forward by their buttons and back by the back button; nothing in the game opens it yet. It does not
// talk to the server.
#pragma once

#include "game/ui/common/PanelLayer.h"

class BusinessInfoLayer : public PanelLayer {
public:
    static constexpr int kAreaButtons = 6;
    static constexpr int kShopButtons = 2;
    // Beside the warehouse panel, in its parent.
    static constexpr int kZOrder = 20;

    static engine::Ptr<BusinessInfoLayer> create();
    const char* className() const override { return "BusinessInfoLayer"; }

    void onEnter() override;

    void initAreaPanel();
    void initShopPanel();
    void initShopInfoPanel();
    // Touch handlers acting on touch ended.
    void intoShopPanel(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void intoShopInfoPanel(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // One page back; nothing on the areas.
    void goBack(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The close sequence, without a sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getInfoLevel() const { return infoLevel; }

private:
    BusinessInfoLayer();

    void show(const char* page, bool shown);

    int infoLevel = 1;
};
