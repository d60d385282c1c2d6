// Closes on release, silently.
#include "game/ui/farminfo/GreenHouseLayer.h"

#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"

namespace {
// Shows the greenhouse layout as a panel, leaving the behaviour to PanelLayer and giving it the
// close button's name and a close effect of 0.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuGreenHouse), {{PanelLayer::kCloseButton, "Button"}}};
}

engine::Ptr<GreenHouseLayer> GreenHouseLayer::create() {
    return initialised(engine::Ptr<GreenHouseLayer>(new GreenHouseLayer()));
}

GreenHouseLayer::GreenHouseLayer() : PanelLayer(MenuGreenHouse, PanelOptions{.closeEffect = 0}) {}
