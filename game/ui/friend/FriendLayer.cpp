// The tabs only change which box is ticked: what they show is the layout's own.
#include "game/ui/friend/FriendLayer.h"

#include <string>

#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::CheckBox;
using engine::ui::CheckBoxEventType;

// Runs four check boxes as a set with one ticked at a time. onEnter binds each box to its own
// handler and ticks the first; the handlers all lead to selectTab, which updates currentTab and
// then sets every box from it. Tabs count from 1 and this array from 0, hence the minus one
// wherever a name is looked up.
constexpr const char* kTabs[FriendLayer::kTabCount] = {"CheckBox_friend_1", "CheckBox_friend_2", "CheckBox_friend_3",
                                                       "CheckBox_friend_4"};
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuFriend),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kTabs[0], "CheckBox"},
                                          {kTabs[1], "CheckBox"},
                                          {kTabs[2], "CheckBox"},
                                          {kTabs[3], "CheckBox"}}};

}  // namespace

engine::Ptr<FriendLayer> FriendLayer::create() { return initialised(engine::Ptr<FriendLayer>(new FriendLayer())); }

FriendLayer::FriendLayer() : PanelLayer(MenuFriend) {}

void FriendLayer::onEnter() {
    PanelLayer::onEnter();
    // Both the binding and selectTab look the boxes up in the tree.
    if (!getTree()) return;
    initFriendOnePanel();
    initFriendTwoPanel();
    initFriendTherePanel();
    initFriendForePanel();
    // Each entry starts on the first tab, whichever was current before.
    currentTab = 1;
    selectTab(1, CheckBoxEventType::Selected);
    bindTouch(kCloseButton, &FriendLayer::close);
}

void FriendLayer::initFriendOnePanel() { bindTab(1, &FriendLayer::friendOnePaneSelect); }
void FriendLayer::initFriendTwoPanel() { bindTab(2, &FriendLayer::friendTwoPaneSelect); }
void FriendLayer::initFriendTherePanel() { bindTab(3, &FriendLayer::friendTherePaneSelect); }
void FriendLayer::initFriendForePanel() { bindTab(4, &FriendLayer::friendForePaneSelect); }

void FriendLayer::friendOnePaneSelect(CheckBox*, CheckBoxEventType event) { selectTab(1, event); }
void FriendLayer::friendTwoPaneSelect(CheckBox*, CheckBoxEventType event) { selectTab(2, event); }
void FriendLayer::friendTherePaneSelect(CheckBox*, CheckBoxEventType event) { selectTab(3, event); }
void FriendLayer::friendForePaneSelect(CheckBox*, CheckBoxEventType event) { selectTab(4, event); }

void FriendLayer::bindTab(int tab, void (FriendLayer::*handler)(CheckBox*, CheckBoxEventType)) {
    // The wrapper turns a member pointer into the callback a check box takes, so the four handlers
    // share one way of binding.
    bindSelect(kTabs[tab - 1], [this, handler](CheckBox* sender, CheckBoxEventType event) { (this->*handler)(sender, event); });
}

void FriendLayer::selectTab(int tab, CheckBoxEventType event) {
    // An untick leaves currentTab alone, and the loop then ticks that box again. With tab 2
    // current, a tap that unticks box 2 still finds k == currentTab at k = 2 and puts the tick
    // back.
    if (event == CheckBoxEventType::Selected) currentTab = tab;
    for (int k = 1; k <= kTabCount; ++k)
        if (auto* box = kLayout.find<CheckBox>(getTree(), kTabs[k - 1])) box->setSelected(k == currentTab);
}

void FriendLayer::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The isClosing test keeps a second release from starting the close again.
    if (event != engine::ui::TouchEventType::Ended || isClosing()) return;
    closeAtNextFrame();
}
