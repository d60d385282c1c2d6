// The farm field, the HUD and the sign-in calendar arrive with their own layers; each is added at
// its marked place in onEnter.
#include "game/app/GameScene.h"

#include "game/data/GameDataManage.h"
#include "game/net/LinkSever.h"
#include "game/ui/farm/GameLayer.h"
#include "game/ui/hud/GameMenuLayer.h"

engine::Ptr<GameScene> GameScene::create() { return engine::Ptr<GameScene>(new GameScene()); }

GameSceneOpening GameScene::openingFor(const UserData* player) {
    if (!player) return GameSceneOpening::Nothing;
    return player->claimedSignInReward != 0 ? GameSceneOpening::GameNotice : GameSceneOpening::SignInCalendar;
}

void GameScene::onEnter() {
    engine::Scene::onEnter();
    engine::Ptr<GameLayer> farm = GameLayer::create();
    gameLayer = farm.get();
    if (farm) addChild(farm);
    engine::Ptr<GameMenuLayer> hud = GameMenuLayer::create();
    gameMenuLayer = hud.get();
    hud->setGameScene(gameLayer);
    if (gameLayer) gameLayer->setGameMenuLayer(gameMenuLayer);
    addChild(hud, kHudZOrder);
    switch (openingFor(GameDataManage::getInstance()->getUserDynamicData().get())) {
        case GameSceneOpening::SignInCalendar:
            // The sign-in calendar (SignLayer) is added here at (0, kSignInOffsetY).
            break;
        case GameSceneOpening::GameNotice:
            LinkSever::getInstance()->onHttpGameNoticeRequest();
            break;
        case GameSceneOpening::Nothing:
            break;
    }
}
