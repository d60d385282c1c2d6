// Closes on touch began, silently.
#include "game/ui/farminfo/MapLayer.h"

#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"

namespace {
// Shows the map layout as a panel, leaving the behaviour to PanelLayer and setting through its
// options when and how the panel closes.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuMap), {{PanelLayer::kCloseButton, "Button"}}};
}

engine::Ptr<MapLayer> MapLayer::create() { return initialised(engine::Ptr<MapLayer>(new MapLayer())); }

MapLayer::MapLayer()
    : PanelLayer(MenuMap, PanelOptions{.closeEffect = 0, .closesOn = engine::ui::TouchEventType::Began}) {}
