// The sprite of one farm plot: the soil picture of its state and the icon of what it needs. The state
// itself lives in the store's plot record; the plot drives its own resting countdown.
#pragma once

#include "engine/render/Sprite.h"

class Crop;

class Land : public engine::Sprite {
public:
    // Where a plot stands in its field's picture.
    static constexpr engine::Vec2 kPositionInField{63, 38};
    static constexpr float kRestTickSeconds = 1.0f;

    static engine::Ptr<Land> create();
    const char* className() const override { return "Land"; }

    void onEnter() override;
    void onExit() override;

    int getLandId() const { return landId; }
    // The state and reclaim price of the plot record; 0 while the store holds none.
    int getLandState() const;
    int reclaimLandCoin() const;

    // Binds the sprite to a plot and shows the plot as it is.
    void setLandId(int id);
    // Shows a later change of the plot's state.
    void changeLandState(int state);
    // A new number of resting seconds shows on the clock; other natures show nothing.
    void changeLandNature(int nature, int value);
    // The one-second tick: a resting plot counts down in the store.
    void timeBy(float dt);

    Crop* getCrop() const { return crop; }
    void setCrop(Crop* standing) { crop = standing; }

private:
    Land();
    // Puts an icon on the plot in place of any icon of its kind.
    void showIcon(engine::Ptr<engine::Sprite> icon);
    void setSoil(const char* picture) { setTexture(picture); }

    int landId = -1;
    // The crop standing on the plot; it is a child of the plot.
    Crop* crop = nullptr;
};
