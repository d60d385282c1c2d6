// The sprite of a planted crop: its picture follows the crop's growth against the server clock (sapling,
// growing, mature), a tap shows how long it still needs or harvests it, and the harvest fades it out
// and sends its plot to rest. A pest the server reports sits on it.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

class Bug;
class CropDynamicData;
class CropLayer;
class Land;

class Crop : public engine::Sprite {
public:
    static constexpr float kGrowTickSeconds = 1.0f;
    static constexpr float kHarvestFadeSeconds = 2.0f;

    static engine::Ptr<Crop> create();
    const char* className() const override { return "Crop"; }

    void onEnter() override;
    void onExit() override;

    int getCropId() const { return cropId; }
    int getSeedId() const { return seedId; }
    // Binds the sprite to a crop record and shows it as it is now.
    void setCropId(int id);
    // Chooses the picture (and the time an open information panel shows) from the server clock.
    void stateDetermination();
    // Shows the picture of state 2, 3 or 4; other states change nothing.
    void setCropState(int state);
    // The one-second tick.
    void grow(float dt);
    // A tap through the farm field: the pest panel, the information panel, or the harvest.
    void selectCrop();
    // The harvest reply arrived: the sprite shows the product and fades out.
    void harvestCrop();
    // The end of the fade: the plot rests, and needs reclaiming once its plantings are used up.
    void remove();
    // The server changed the crop's stage or pest state.
    void changeCropState(int state);
    // The farm field's pest roll: the crop shows the pest its record reports.
    void createBug();

    bool isHarvesting() const { return harvesting; }
    Land* getLand() const { return land; }
    void setLand(Land* plot) { land = plot; }
    CropLayer* getCropLayer() const { return cropLayer; }
    void setCropLayer(CropLayer* panel) { cropLayer = panel; }
    Bug* getBug() const;

private:
    Crop();
    std::shared_ptr<CropDynamicData> record() const;
    // The plot's id, or -1 for a crop not standing on a plot.
    int plotId() const;
    void showPest();
    void openInformation();
    void openPestPanel();

    int cropId = -1;
    int seedId = 0;
    int now = 0;
    Land* land = nullptr;
    bool harvesting = false;
    bool growStopped = false;
    CropLayer* cropLayer = nullptr;
};
