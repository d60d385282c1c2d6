// The seven-day sign-in calendar: each day's reward, a stamp on the days signed in a row, today's mark
// while its reward is unclaimed, and the sign-in button that claims it. The server counts the days and
// grants the reward; once it agrees the award panel shows what was won and the panel credits coins and
// diamonds itself (stock is fetched again). Taking the award leads on to the game notice.
#pragma once

#include "engine/render/LayerColor.h"
#include "game/net/SignInPanelPort.h"
#include "game/ui/common/PanelLayer.h"

class SignLayer : public PanelLayer, public SignInPanelPort {
public:
    static constexpr int kDayCount = 7;

    static engine::Ptr<SignLayer> create();
    const char* className() const override { return "SignLayer"; }

    void onEnter() override;
    void onExit() override;

    void signIn(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void signInOk() override;
    void getAward(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Closes without a sound.
    void closeCalendar(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The calendar has no closing animation.
    void closeAni() override {}

private:
    SignLayer();
    ~SignLayer() override;
    void initData();
    void releaseData();

    void dimWholeWindow();
    void showRewards();
    void showStamps(int signedDays, bool claimedToday);

    // The panel stands where the game scene puts it; the dim under it covers the whole window.
    engine::Ptr<engine::LayerColor> dim;
};
