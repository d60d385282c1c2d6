// The map panel: the whole farm in small, as its layout draws it. It closes the moment its close
// button is pressed.
#pragma once

#include "game/ui/common/PanelLayer.h"

class MapLayer : public PanelLayer {
public:
    static engine::Ptr<MapLayer> create();
    const char* className() const override { return "MapLayer"; }

private:
    MapLayer();
};
