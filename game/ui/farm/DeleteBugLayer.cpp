// The panel has no dim layer and no opening action; it goes at once from its own button handlers.
#include "game/ui/farm/DeleteBugLayer.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "game/data/CropDynamicData.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farm/Bug.h"

namespace {

constexpr const char* kBackButton = "Button_back";
constexpr const char* kHighButton = "Button_use_high";
constexpr const char* kLowButton = "Button_use_low";
constexpr const char* kPestPicture = "Image_nowState";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuDeleteBug),
                                         {{kBackButton, "Button"},
                                          {kHighButton, "Button"},
                                          {kLowButton, "Button"},
                                          {kPestPicture, "ImageView"}}};

constexpr const char* kWormPictures[] = {"picture/bugs/lowWorm.png", "picture/bugs/middleWorm.png",
                                         "picture/bugs/highWorm.png"};

}  // namespace

engine::Ptr<DeleteBugLayer> DeleteBugLayer::create() {
    return initialised(engine::Ptr<DeleteBugLayer>(new DeleteBugLayer()));
}

DeleteBugLayer::DeleteBugLayer()
    : PanelLayer(MenuDeleteBug, {.dimmed = false, .playsOpen = false, .backButton = kBackButton}) {}

// Must be called before the panel enters the scene, because onEnter picks the picture from the
// pest's level. The panel shares ownership of both, so they stay usable if the crop drops the pest
// or the store drops the record while the panel is open.
void DeleteBugLayer::setBug(Bug* pest, std::shared_ptr<const CropDynamicData> crop) {
    bug = pest;
    cropData = std::move(crop);
}

void DeleteBugLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    bindTouch(kBackButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { close(sender, event); });
    bindTouch(kHighButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { deleteBug(sender, event); });
    bindTouch(kLowButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { cutBug(sender, event); });
    // The level is read once, so a pest that grows while the panel is open keeps the picture it
    // was opened with. Without a pest the lowest worm is shown.
    const int level = bug ? bug->getLevel() : 1;
    if (level >= 1 && level <= Bug::kHighestLevel)
        if (auto* picture = kLayout.find<engine::ui::ImageView>(tree, kPestPicture)) picture->loadTexture(kWormPictures[level - 1]);
}

void DeleteBugLayer::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended) removeFromParent();
}

// Neither spray handler touches the pest sprite. Its level follows when the crop next compares it
// with the pest state in its record.
void DeleteBugLayer::deleteBug(engine::ui::Widget*, engine::ui::TouchEventType event) { spray(event, kHighSpray); }

void DeleteBugLayer::cutBug(engine::ui::Widget*, engine::ui::TouchEventType event) { spray(event, kLowSpray); }

void DeleteBugLayer::spray(engine::ui::TouchEventType event, int tool) {
    // One tap reports several touch stages; acting on the last alone sends a single request.
    if (event != engine::ui::TouchEventType::Ended) return;
    // The request goes out before the removal, which may release the panel and its hold on the
    // record. Without a record nothing is sent, but the panel still closes.
    if (cropData) LinkSever::getInstance()->onHttpModifyCropBugRequest(*cropData, tool);
    removeFromParent();
}
