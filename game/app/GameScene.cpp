// The farm field under the HUD, and over them the sign-in calendar while today's reward is unclaimed.
#include "game/app/GameScene.h"

#include "game/data/GameDataManage.h"
#include "game/net/LinkSever.h"
#include "game/ui/farm/GameLayer.h"
#include "game/ui/hud/GameMenuLayer.h"
#include "game/ui/signin/SignLayer.h"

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
            openSignInCalendar();
            break;
        case GameSceneOpening::GameNotice:
            LinkSever::getInstance()->onHttpGameNoticeRequest();
            break;
        case GameSceneOpening::Nothing:
            break;
    }
}

void GameScene::openSignInCalendar() {
    engine::Ptr<SignLayer> calendar = SignLayer::create();
    if (!calendar) return;
    calendar->setPosition({0, kSignInOffsetY});
    // Over the HUD, so that the calendar blocks the game until it is closed, and under the panels the
    // farm opens as the scene starts: a new player reads the game's tutorial first.
    addChild(calendar, kPanelZOrder - 1);
}
