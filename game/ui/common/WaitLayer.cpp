// The spinner is made once with the overlay and turns only while the overlay is on stage, so an
// overlay that is shown again never stacks a second spinner or a second rotation.
#include "game/ui/common/WaitLayer.h"

#include <memory>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/Sprite.h"

engine::Ptr<WaitLayer> WaitLayer::create() { return engine::Ptr<WaitLayer>(new WaitLayer()); }

WaitLayer::WaitLayer() {
    setTag(kWaitOverlayTag);
    engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Ptr<engine::Sprite> spinner = engine::Sprite::create(kSpinnerPicture);
    spinner->setPosition(window.width / 2, window.height / 2);
    spinner_ = spinner;
    addChild(spinner_);
}

void WaitLayer::onEnter() {
    engine::Layer::onEnter();
    auto swallowAll = std::make_unique<engine::TouchListener>();
    swallowAll->swallowTouches = true;
    swallowAll->onBegan = [](const engine::Touch&) { return true; };
    setTouchListener(std::move(swallowAll));
    spinner_->runAction(engine::RepeatForever::create(
        engine::RotateBy::create(kSpinnerTurnSeconds, kSpinnerTurnDegrees)));
}

void WaitLayer::onExit() {
    spinner_->stopAllActions();
    setTouchListener(nullptr);
    engine::Layer::onExit();
}

void WaitLayer::removeFromRunningScene() {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->removeChildByTag(kWaitOverlayTag, true);
}
