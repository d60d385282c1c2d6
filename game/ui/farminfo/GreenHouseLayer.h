// The greenhouse panel: the greenhouse as its layout shows it, reached from the plant panel.
#pragma once

#include "game/ui/common/PanelLayer.h"

class GreenHouseLayer : public PanelLayer {
public:
    static engine::Ptr<GreenHouseLayer> create();
    const char* className() const override { return "GreenHouseLayer"; }

private:
    GreenHouseLayer();
};
