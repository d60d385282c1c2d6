// Listeners are made on enter and dropped on exit, so a panel off stage holds no listener and no
// notification registration.
#include "game/ui/common/LayerBase.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "game/ui/common/WaitLayer.h"

// A panel that registered and never left the stage still must not leave a dangling observer.
LayerBase::~LayerBase() { stopObservingNotifications(); }

void LayerBase::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();

    auto touch = std::make_unique<engine::TouchListener>();
    touch->swallowTouches = true;
    // The listeners capture this panel by plain pointer and call its virtual handlers, so a
    // subclass only overrides those. onExit has to drop the listeners for the same reason.
    touch->onBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    touch->onEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    touch->onCancelled = [this](const engine::Touch& t) { onTouchCancelled(t); };
    setTouchListener(std::move(touch));

    auto keys = std::make_unique<engine::KeyListener>();
    keys->onReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    setKeyListener(std::move(keys));
}

void LayerBase::onExit() {
    stopObservingNotifications();
    setTouchListener(nullptr);
    setKeyListener(nullptr);
    engine::Layer::onExit();
    unscheduleUpdate();
    // Also cancels a close that PanelLayer::closeAtNextFrame has queued but not yet run.
    stopAllActions();
}

void LayerBase::observeNotification(const std::string& name, std::function<void()> handler) {
    engine::NotificationCenter::getInstance()->addObserver(this, name, std::move(handler));
    observing_ = true;
}

void LayerBase::stopObservingNotifications() {
    // The flag makes a second call do nothing, as when the destructor follows onExit, and spares
    // the notification centre for panels that never registered.
    if (!observing_) return;
    observing_ = false;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerBase::isFrontmost() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // While the wait overlay is on the scene no panel counts as frontmost, so the back key does
    // nothing.
    if (!scene || scene->getChildByTag(kWaitOverlayTag)) return false;
    // Widgets and other nodes in the list are skipped; the first LayerBase met decides the answer.
    for (engine::Node* node : engine::TouchDispatcher::nodesByPriority(scene, false))
        if (engine::nodeCast<LayerBase>(node)) return node == this;
    return false;
}
