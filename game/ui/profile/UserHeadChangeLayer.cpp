// The box index follows the player's stored avatar, so it is the one box that a second tap cannot
// untick; a box the player ticks stays ticked beside it until the server's answer re-marks the grid.
#include "game/ui/profile/UserHeadChangeLayer.h"

#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/NotificationNames.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/UIManage.h"

namespace {

// Shows a grid of check boxes, found by child tags 0 to 7, and turns a tick into a server request
// for avatar tag + 1. On entry the boxes are bound to headSelect and marked from the stored player
// data; each kUserAvatarChangeNotify marks them again. A tap leaves boxIndex alone, since
// markAvatar derives it from the store.
constexpr const char* kHeadPanel = "Panel_head";

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuUserHeadChange),
                                         {{PanelLayer::kCloseButton, "Button"}, {kHeadPanel, "Panel"}}};

}  // namespace

engine::Ptr<UserHeadChangeLayer> UserHeadChangeLayer::create() {
    return initialised(engine::Ptr<UserHeadChangeLayer>(new UserHeadChangeLayer()));
}

UserHeadChangeLayer::UserHeadChangeLayer() : PanelLayer(MenuUserHeadChange, PanelOptions{.dimmed = false}) {
    initData();
}

UserHeadChangeLayer::~UserHeadChangeLayer() { releaseData(); }

void UserHeadChangeLayer::initData() { boxIndex = 0; }

void UserHeadChangeLayer::releaseData() { initData(); }

void UserHeadChangeLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    for (int tag = 0; tag < kAvatarCount; ++tag)
        bindCheckBox(box(tag), [this](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
            headSelect(sender, event);
        });
    markAvatar();
    observeNotification(kUserAvatarChangeNotify, [this] { userAvatarChange(); });
}

engine::ui::CheckBox* UserHeadChangeLayer::box(int tag) const {
    engine::Node* panel = kLayout.findNode(getTree(), kHeadPanel);
    return panel ? dynamic_cast<engine::ui::CheckBox*>(panel->getChildByTag(tag)) : nullptr;
}

void UserHeadChangeLayer::markAvatar() {
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    // Avatars count from 1 and tags from 0: avatar 3 gives boxIndex 2, so the loop ticks the box
    // with tag 2 and unticks the others. Without player data the first box is ticked. A stored
    // avatar of 0 would give -1, which matches no tag and leaves the grid unticked.
    boxIndex = player ? player->avatar - 1 : 0;
    for (int tag = 0; tag < kAvatarCount; ++tag)
        if (engine::ui::CheckBox* each = box(tag)) each->setSelected(tag == boxIndex);
}

void UserHeadChangeLayer::headSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
    int tag = sender->getTag();
    if (event == engine::ui::CheckBoxEventType::Selected) {
        LinkSever::getInstance()->onHttpModifyUserAvatarRequest(tag + 1);
    } else if (tag == boxIndex) {
        // Puts back the tick that the tap has just removed. No request is sent for an untick,
        // whichever box it came from.
        sender->setSelected(true);
    }
}

void UserHeadChangeLayer::userAvatarChange() { markAvatar(); }
