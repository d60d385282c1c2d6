// What the farm field asks of the HUD: a tap on a plantable plot opens (or closes) the HUD's seed pane
// for that plot. The HUD implements it; the game scene hands it to the farm field.
#pragma once

class GameMenuPort {
public:
    virtual ~GameMenuPort() = default;

    virtual void showCropPage(int landId) = 0;
};
