// The friends panel: four tabs over content that lives in its layout; nothing in the game opens it
// yet. It does not talk to the server.
#pragma once

#include "engine/ui/CheckBox.h"
#include "game/ui/common/PanelLayer.h"

class FriendLayer : public PanelLayer {
public:
    static constexpr int kTabCount = 4;

    static engine::Ptr<FriendLayer> create();
    const char* className() const override { return "FriendLayer"; }

    void onEnter() override;

    // Tabs 1 to 4; each binds its check box.
    void initFriendOnePanel();
    void initFriendTwoPanel();
    void initFriendTherePanel();
    void initFriendForePanel();
    // A tab chosen becomes the only one ticked; the current tab cannot be unticked.
    void friendOnePaneSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void friendTwoPaneSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void friendTherePaneSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void friendForePaneSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // On touch ended: the close sequence, without a sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getCurrentTab() const { return currentTab; }

private:
    FriendLayer();

    void bindTab(int tab, void (FriendLayer::*handler)(engine::ui::CheckBox*, engine::ui::CheckBoxEventType));
    void selectTab(int tab, engine::ui::CheckBoxEventType event);

    int currentTab = 1;
};
