// Nothing is shown when no scene runs; the link logs that the alert had nowhere to go.
#include "game/ui/common/ScreenAlerts.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/WaitLayer.h"

ScreenAlerts* ScreenAlerts::getInstance() {
    static ScreenAlerts instance;
    return &instance;
}

bool ScreenAlerts::showAlert(int alertType, const std::string& text, int returnToStart) {
    return GameAlert::showOnRunningScene(alertType, text, returnToStart) != nullptr;
}

void ScreenAlerts::showWaitOverlay() {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
}

void ScreenAlerts::removeWaitOverlay() { WaitLayer::removeFromRunningScene(); }
