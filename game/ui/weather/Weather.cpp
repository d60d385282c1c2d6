// Closing is silent, as for the notes it opens.
#include "game/ui/weather/Weather.h"

#include "engine/core/Director.h"
#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/weather/WeatherDetailLayer.h"

namespace {

constexpr const char* kDetailButton = "Button_weatherDetail";

// Names the two nodes this panel needs from its layout and their widget type; the detail button is
// the one that onEnter binds by the same name.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuWeather),
                                         {{PanelLayer::kCloseButton, "Button"}, {kDetailButton, "Button"}}};

}  // namespace

engine::Ptr<Weather> Weather::create() { return initialised(engine::Ptr<Weather>(new Weather())); }

Weather::Weather() : PanelLayer(MenuWeather, PanelOptions{.closeEffect = 0}) {}

void Weather::onEnter() {
    PanelLayer::onEnter();
    bindTouch(kDetailButton, &Weather::detail);
}

void Weather::detail(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The handler is called for other touch phases too; acting on the end alone opens one notes
    // layer per tap.
    if (event != engine::ui::TouchEventType::Ended) return;
    // The notes become a child of the scene, not of this panel. Without a running scene, or if the
    // notes cannot be made, the tap does nothing.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        if (engine::Ptr<WeatherDetailLayer> notes = WeatherDetailLayer::create()) scene->addChild(notes, kPanelZOrder);
}
