// The diamond offers: pages of offers the arrows turn. Diamonds cannot be bought in the game yet, so
// the panel only shows them.
#pragma once

#include "game/ui/common/PanelLayer.h"

class Diamond : public PanelLayer {
public:
    static engine::Ptr<Diamond> create();
    const char* className() const override { return "Diamond"; }

    void onEnter() override;

    // Plays the closing animation, then removes the panel.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void leftButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void rightButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    Diamond() : PanelLayer(MenuDiamond) {}
    // Turns the offers by `pages` (the page view stops at its first and last page).
    void turnPages(int pages);
};
