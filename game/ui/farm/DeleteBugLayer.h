// The pest panel of a crop: the pest as it is now, and the strong and the ordinary spray, each of which
// sends the pest treatment for the crop and closes the panel.
#pragma once

#include <memory>

#include "game/ui/common/PanelLayer.h"

class Bug;
class CropDynamicData;

class DeleteBugLayer : public PanelLayer {
public:
    // The tools the server knows the sprays by.
    static constexpr int kHighSpray = 5;
    static constexpr int kLowSpray = 4;

    static engine::Ptr<DeleteBugLayer> create();
    const char* className() const override { return "DeleteBugLayer"; }

    void setBug(Bug* pest, std::shared_ptr<const CropDynamicData> crop);

    void onEnter() override;
    // Touch handlers acting on touch ended.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void deleteBug(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void cutBug(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    DeleteBugLayer();
    void spray(engine::ui::TouchEventType event, int tool);

    engine::Ptr<Bug> bug;
    std::shared_ptr<const CropDynamicData> cropData;
};
