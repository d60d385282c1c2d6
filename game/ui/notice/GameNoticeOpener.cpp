// The notice is filled after it is on the scene, when its tree and title are in place.
#include "game/ui/notice/GameNoticeOpener.h"

#include "engine/core/Director.h"
#include "game/ui/notice/GameNotice.h"

GameNoticeOpener* GameNoticeOpener::getInstance() {
    static GameNoticeOpener instance;
    return &instance;
}

void GameNoticeOpener::showGameNotice(const rapidjson::Value& document) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Ptr<GameNotice> notice = scene ? GameNotice::create() : nullptr;
    if (!notice) return;
    scene->addChild(notice, kPanelZOrder);
    notice->initNotice(document);
}
