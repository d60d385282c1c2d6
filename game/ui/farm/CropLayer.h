// The information panel of a growing crop: the harvest product's picture, name and description and the
// time it still needs, kept current by the crop's tick. It closes itself when the crop is mature.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "game/ui/common/PanelLayer.h"

class Crop;

class CropLayer : public PanelLayer {
public:
    static engine::Ptr<CropLayer> create();
    const char* className() const override { return "CropLayer"; }

    void setData(int plotId, int crop) { landId = plotId, cropId = crop; }
    void setCrop(Crop* shownCrop) { crop = shownCrop; }

    void onEnter() override;
    // The time left: "時間尚餘" over the duration; at state 4 (mature) the panel closes.
    void SetTime(int secondsLeft, int state);
    void closePanel() override;

    std::string getTitleText() const;
    std::string getContentText() const;
    std::string getTimeText() const;

private:
    CropLayer();
    ~CropLayer() override;
    void initData();
    void releaseData();
    void removeLabels();

    Crop* crop = nullptr;
    int landId = 0;
    int cropId = 0;
    engine::Ptr<engine::Label> titleLabel;
    engine::Ptr<engine::Label> contentLabel;
    engine::Ptr<engine::Label> timeLabel;
};
