// The promotion code panel: the code typed into its field is claimed from the server; an empty field
// is refused here. What a code grants reaches the player through the link's reloads.
#pragma once

#include "game/ui/common/PanelLayer.h"

class PromotionCodeLayer : public PanelLayer {
public:
    static constexpr const char* kWrongCodeText = "推廣碼錯誤或已被使用";

    static engine::Ptr<PromotionCodeLayer> create();
    const char* className() const override { return "PromotionCodeLayer"; }

    void onEnter() override;
    // On touch ended: claims the typed code, or says an empty one is wrong; the field is emptied.
    void sure(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // On touch ended: the panel goes at once, without a sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    PromotionCodeLayer();
};
