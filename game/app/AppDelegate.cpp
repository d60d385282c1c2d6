// The launch runs once per process; a start scene that cannot be made leaves the engine with no
// scene, and the launch still reports success.
#include "game/app/AppDelegate.h"

#include "engine/core/Director.h"
#include "game/app/SceneFlow.h"
#include "game/app/StartScene.h"
#include "game/data/LocationGameData.h"
#include "game/net/GameConfig.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/ScreenAlerts.h"
#include "game/ui/notice/GameNoticeOpener.h"

// Carries the game from process start to its first scene, and maps the host's background and
// foreground events to stopping and starting the director's animation. Launch order matters: view
// and frame interval first, then settings and the host's overrides, then the ports between layers,
// and the start scene last, so that the scene is built in a configured and connected game. The
// host's callback is just stored at construction and runs during launch.
AppDelegate::AppDelegate(std::function<void(GameConfig&)> applyHostOptions)
    : applyHostOptions_(std::move(applyHostOptions)) {}

engine::ContextAttributes AppDelegate::contextAttributes() const {
    engine::ContextAttributes attributes;
    // Eight bits for each of four channels give 32 bits of colour per pixel; 24 depth and 8
    // stencil bits add another 32.
    attributes.redBits = attributes.greenBits = attributes.blueBits = attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    return attributes;
}

bool AppDelegate::launchFinished() {
    engine::Director* director = engine::Director::getInstance();
    // A view that already exists is kept, so its title, size and scale are not touched here.
    if (!director->hasView()) director->createView("", engine::Rect(0, 0, kDesignWidth, kDesignHeight), 1.0f);
    director->setDesignResolutionSize({kDesignWidth, kDesignHeight}, engine::ResolutionPolicy::ExactFit);
    director->setAnimationInterval(kFrameInterval);

    GameConfig& config = GameConfig::getInstance();
    config.loadFromSettings();
    // The default argument is an empty std::function, which tests false; calling it would throw
    // std::bad_function_call.
    if (applyHostOptions_) applyHostOptions_(config);

    if (LocationGameData::getInstance()->getIsFristLogin()) writeFirstRunAudioDefaults();
    connectLayers();

    if (engine::Ptr<StartScene> scene = StartScene::create()) director->runWithScene(scene);
    return true;
}

void AppDelegate::connectLayers() {
    LinkSever* link = LinkSever::getInstance();
    link->initData();
    link->setAlertPort(ScreenAlerts::getInstance());
    link->setGameNoticePort(GameNoticeOpener::getInstance());
    SceneFlowPort::install(SceneFlow::getInstance());
}

void AppDelegate::writeFirstRunAudioDefaults() {
    LocationGameData* stored = LocationGameData::getInstance();
    stored->setMusic(true);
    stored->setMusicVolume(1.0f);
    stored->setEffect(true);
    stored->setEffectVolume(1.0f);
}

void AppDelegate::enteredBackground() { engine::Director::getInstance()->stopAnimation(); }

void AppDelegate::enteringForeground() { engine::Director::getInstance()->startAnimation(); }
