// The reclaim confirmation of a plot that needs reclaiming: it shows the price, and its confirm button
// asks the store to give the plot its new state, which sends the reclaim request.
#pragma once

#include "game/data/LandDynamicData.h"
#include "game/ui/common/PanelLayer.h"

class SoilLockLayer : public PanelLayer {
public:
    static engine::Ptr<SoilLockLayer> create();
    const char* className() const override { return "SoilLockLayer"; }

    // The plot, and the change its confirmation asks of the store (the farm field gives the state 4).
    void setLandInfo(int plotId, LandDynamicNatureEnum changedNature, LandStateEnum newState);

    void onEnter() override;
    // Touch handlers acting on touch ended; neither plays a sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void sure(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getLandId() const { return landId; }

private:
    SoilLockLayer();

    int landId = 0;
    LandDynamicNatureEnum nature = LandNatureState;
    LandStateEnum state = LandNeedReclaim;
};
