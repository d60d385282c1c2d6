// The weather panel: what kinds of weather the farm has, as its layout shows them, and the way to
// the weather notes. It reads no data.
#pragma once

#include "game/ui/common/PanelLayer.h"

class Weather : public PanelLayer {
public:
    static engine::Ptr<Weather> create();
    const char* className() const override { return "Weather"; }

    void onEnter() override;

    // Opens the weather notes over this panel.
    void detail(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    Weather();
};
