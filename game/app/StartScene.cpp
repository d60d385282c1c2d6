// Only the start screen layer lives here; the singletons other than the store and the UI registry
// survive a return to the start screen.
#include "game/app/StartScene.h"

#include "engine/core/Director.h"
#include "game/data/GameDataManage.h"
#include "game/ui/StartLayer.h"
#include "game/ui/UIManage.h"

engine::Ptr<StartScene> StartScene::create() { return engine::Ptr<StartScene>(new StartScene()); }

void StartScene::onEnter() {
    engine::Scene::onEnter();
    engine::Ptr<StartLayer> layer = StartLayer::create();
    if (!layer) return;
    layer->setAnchorPoint({0.5f, 0.5f});
    addChild(layer);
}

void StartScene::returnToStartScreen() {
    GameDataManage::clearData();
    UIManage::clearData();
    engine::Director::getInstance()->replaceScene(create());
}
