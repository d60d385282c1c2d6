// The plant panel: how a crop grows, as its layout shows it, and the way to the greenhouse.
#pragma once

#include "game/ui/common/PanelLayer.h"

class PlantLayer : public PanelLayer {
public:
    static engine::Ptr<PlantLayer> create();
    const char* className() const override { return "PlantLayer"; }

    void onEnter() override;

    // Opens the greenhouse panel over this one.
    void greenHouse(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    PlantLayer();
};
