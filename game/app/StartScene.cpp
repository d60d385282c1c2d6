// Only the start screen layer lives here; the singletons other than the store and the UI registry
// survive a return to the start screen.
#include "game/app/StartScene.h"

#include "engine/core/Director.h"
#include "game/data/GameDataManage.h"
#include "game/ui/UIManage.h"

engine::Ptr<StartScene> StartScene::create() { return engine::Ptr<StartScene>(new StartScene()); }

void StartScene::onEnter() {
    engine::Scene::onEnter();
    // The start screen layer (StartLayer) is added here: anchor (0.5, 0.5), as the scene's child.
}

void StartScene::returnToStartScreen() {
    GameDataManage::clearData();
    UIManage::clearData();
    engine::Director::getInstance()->replaceScene(create());
}
