// The coins are not checked again here: the farm field checked them before opening the panel, and the
// server decides.
#include "game/ui/farm/SoilLockLayer.h"

#include <string>

#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/GameDataManage.h"
#include "game/ui/common/UIManage.h"

namespace {

// Asks the player to confirm the reclaiming of a plot. setLandInfo stores the plot and the wanted
// change, onEnter shows the price and binds the two buttons, and sure hands the stored change to
// the store. setLandInfo has to come before the panel enters the stage, because the price is
// looked up once, on entry.
constexpr const char* kSureButton = "Button_sure";
constexpr const char* kPriceDigits = "AtlasLabel_price";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuSoilLock),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kSureButton, "Button"},
                                          {kPriceDigits, "TextAtlas"}}};

}  // namespace

engine::Ptr<SoilLockLayer> SoilLockLayer::create() { return initialised(engine::Ptr<SoilLockLayer>(new SoilLockLayer())); }

SoilLockLayer::SoilLockLayer() : PanelLayer(MenuSoilLock, {.dimmed = true, .playsOpen = false}) {}

void SoilLockLayer::setLandInfo(int plotId, LandDynamicNatureEnum changedNature, LandStateEnum newState) {
    landId = plotId;
    nature = changedNature;
    state = newState;
}

void SoilLockLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    // Without a tree there are no buttons to bind and no digits to fill.
    if (!tree) return;
    bindTouch(kCloseButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { close(sender, event); });
    bindTouch(kSureButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { sure(sender, event); });
    auto plot = GameDataManage::getInstance()->getLandDynamicData(landId);
    // A plot the store does not know shows a price of 0.
    if (auto* price = kLayout.find<engine::ui::TextAtlas>(tree, kPriceDigits))
        price->setString(std::to_string(plot ? plot->reclaimPrice : 0));
}

void SoilLockLayer::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended) removeFromParent();
}

void SoilLockLayer::sure(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    // The store is told first: removeFromParent can drop the last reference to this panel, after
    // which its members must not be read.
    GameDataManage::getInstance()->modifyLandDynamicData(landId, nature, state);
    removeFromParent();
}
