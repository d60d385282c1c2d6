// The avatar chooser: eight avatars, the player's own ticked; choosing another asks the server to
// change it, and the tick follows the player's avatar once the change is stored.
#pragma once

#include "engine/ui/CheckBox.h"
#include "game/ui/common/PanelLayer.h"

class UserHeadChangeLayer : public PanelLayer {
public:
    static constexpr int kAvatarCount = 8;

    static engine::Ptr<UserHeadChangeLayer> create();
    const char* className() const override { return "UserHeadChangeLayer"; }

    void onEnter() override;

    // A box ticked asks for its avatar (tag + 1); the box of the player's avatar cannot be unticked.
    void headSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // Notification handler: ticks the box of the player's avatar alone.
    void userAvatarChange();

    int getBoxIndex() const { return boxIndex; }

private:
    UserHeadChangeLayer();
    ~UserHeadChangeLayer() override;
    void initData();
    void releaseData();
    engine::ui::CheckBox* box(int tag) const;
    void markAvatar();

    // The tag of the box standing for the player's avatar.
    int boxIndex = 0;
};
