// The weather notes: one line on each weather the farm shows, as its layout holds them. Opened over
// the weather panel, which already dims the farm.
#pragma once

#include "game/ui/common/PanelLayer.h"

class WeatherDetailLayer : public PanelLayer {
public:
    static engine::Ptr<WeatherDetailLayer> create();
    const char* className() const override { return "WeatherDetailLayer"; }

private:
    WeatherDetailLayer();
};
