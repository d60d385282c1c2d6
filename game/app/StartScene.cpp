// Only the start screen layer lives here.
#include "game/app/StartScene.h"

#include "game/ui/start/StartLayer.h"

// Entering runs the base class first, then adds a centre-anchored start layer; if no layer can be
// made, the scene stays empty.
engine::Ptr<StartScene> StartScene::create() { return engine::Ptr<StartScene>(new StartScene()); }

void StartScene::onEnter() {
    engine::Scene::onEnter();
    engine::Ptr<StartLayer> layer = StartLayer::create();
    if (!layer) return;
    layer->setAnchorPoint({0.5f, 0.5f});
    addChild(layer);
}
