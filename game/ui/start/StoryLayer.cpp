// The story's layout is read straight from its file, not through the UI registry: it is shown at most
// once per account. Without its layout the story would block the screen, so the game scene opens.
#include "game/ui/start/StoryLayer.h"

#include "engine/ui/LayoutContract.h"
#include "engine/ui/LayoutReader.h"
#include "game/data/UserData.h"
#include "game/ui/common/SceneFlowPort.h"

namespace {

constexpr const char* kSureButton = "Button_sure";

const engine::ui::LayoutContract kLayout{StoryLayer::kLayoutPath, {{kSureButton, "Button"}}};

void openGameScene() {
    if (SceneFlowPort* flow = SceneFlowPort::installed()) flow->showGameScene();
}

}  // namespace

engine::Ptr<StoryLayer> StoryLayer::create() { return initialised(engine::Ptr<StoryLayer>(new StoryLayer())); }

bool StoryLayer::isDueFor(const UserData* player) { return player && player->isNewPlayer; }

void StoryLayer::onEnter() {
    LayerBase::onEnter();
    if (tree) return;
    tree = engine::ui::LayoutReader::load(kLayoutPath);
    if (!tree) {
        openGameScene();
        return;
    }
    addChild(tree);
    if (auto* sure = kLayout.find<engine::ui::Widget>(tree.get(), kSureButton))
        sure->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { this->sure(sender, event); });
}

void StoryLayer::sure(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended) openGameScene();
}
