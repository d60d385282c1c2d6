// Closes on release with the opening click (effect 1), as the plant panel always has.
#include "game/ui/farminfo/PlantLayer.h"

#include "engine/core/Director.h"
#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farminfo/GreenHouseLayer.h"

namespace {

// Shows the plant layout as a panel and adds one button to what PanelLayer supplies. onEnter binds
// that button to greenHouse, which on release plays the opening effect and puts a new greenhouse
// panel on the running scene.
constexpr const char* kGreenHouseButton = "Button_greenHouse";

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuPlant),
                                         {{PanelLayer::kCloseButton, "Button"}, {kGreenHouseButton, "Button"}}};

}  // namespace

engine::Ptr<PlantLayer> PlantLayer::create() { return initialised(engine::Ptr<PlantLayer>(new PlantLayer())); }

PlantLayer::PlantLayer() : PanelLayer(MenuPlant, PanelOptions{.closeEffect = kEffectOpen}) {}

void PlantLayer::onEnter() {
    PanelLayer::onEnter();
    bindTouch(kGreenHouseButton, &PlantLayer::greenHouse);
}

void PlantLayer::greenHouse(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectOpen);
    // The new panel is a child of the scene and not of this layer, so it stays when this one
    // closes. With no running scene, or when create gives nothing, no panel opens.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        if (engine::Ptr<GreenHouseLayer> greenHouse = GreenHouseLayer::create()) scene->addChild(greenHouse, kPanelZOrder);
}
