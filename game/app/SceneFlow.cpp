// Scene changes are immediate replacements, applied by the director once the current callback
// returns; the singletons other than the store and the UI registry survive a return to the start.
#include "game/app/SceneFlow.h"

#include "engine/core/Director.h"
#include "game/app/GameScene.h"
#include "game/app/StartScene.h"
#include "game/data/GameDataManage.h"
#include "game/ui/common/UIManage.h"

SceneFlow* SceneFlow::getInstance() {
    static SceneFlow instance;
    return &instance;
}

void SceneFlow::showGameScene() { engine::Director::getInstance()->replaceScene(GameScene::create()); }

void SceneFlow::returnToStartScreen() {
    GameDataManage::clearData();
    UIManage::clearData();
    engine::Director::getInstance()->replaceScene(StartScene::create());
}
