// Only its close button works; it closes without a sound.
#include "game/ui/weather/WeatherDetailLayer.h"

#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"

namespace {
// The close button is the only node required, under the name PanelLayer gives it; this class binds
// no buttons of its own.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuWeatherDetail), {{PanelLayer::kCloseButton, "Button"}}};
}

engine::Ptr<WeatherDetailLayer> WeatherDetailLayer::create() {
    return initialised(engine::Ptr<WeatherDetailLayer>(new WeatherDetailLayer()));
}

// The weather panel stays open beneath, so a second dimming would darken the farm twice.
WeatherDetailLayer::WeatherDetailLayer()
    : PanelLayer(MenuWeatherDetail, PanelOptions{.dimmed = false, .closeEffect = 0}) {}
