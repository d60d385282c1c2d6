// Every singleton the shell touches is put back to a known state around each test: the stores point
// at the test's folder, the registry, the data store and Global start empty, caches forget files.
#include "ShellFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UIActionManager.h"
#include "game/app/Global.h"
#include "game/app/MusicManage.h"
#include "game/app/TextureMapper.h"
#include "game/data/GameDataManage.h"
#include "game/ui/UIManage.h"

namespace {

// Gives each test its own folder, with "data" for files to be found and "writable" for files the
// app writes, and a real director driven by hand. The same clearing runs at both ends of a test,
// so neither an earlier test nor this one leaves state behind. SetUp first points the stores at
// the folder, then clears, then runs a new scene. Helpers step time and send touches straight to
// the director.
void writeFileAt(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The director is reset first, so the running scene is let go before the data and caches behind it
// are cleared.
void forgetEverything() {
    engine::Director::getInstance()->reset();
    UIManage::clearData();
    GameDataManage::clearData();
    Global::getInstance()->initData();
    TextureMapper::setArchiveRequestPort(nullptr);
    engine::ui::LayoutReader::clearCache();
    engine::ui::UIActionManager::getInstance()->clear();
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

void ShellTest::SetUp() {
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({folder / "data", FARM_ASSETS_DIR});
    files->setWritablePath(folder / "writable");
    // Both stores are redirected before the clearing below, so whatever it reads or saves stays in
    // the test's folder.
    engine::SettingsStore::getInstance()->setFilePath(settingsFilePath());
    engine::CredentialStore::getInstance()->setFilePath(credentialsFilePath());
    forgetEverything();
    // Effects on, so that the sounds a panel asks for reach the audio player.
    MusicManage::getInstance()->replayEffect();
    // The scene is made after the clearing, because the director's reset would drop one that was
    // already running.
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
}

void ShellTest::TearDown() {
    forgetEverything();
    // The director has let go by now, so the fixture gives up its own reference after it.
    scene.reset();
    engine::SettingsStore::getInstance()->setFilePath({});
    engine::CredentialStore::getInstance()->setFilePath({});
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    engine::FileUtils::getInstance()->setWritablePath({});
}

void ShellTest::writeDataFile(const std::string& name, const std::string& text) const {
    writeFileAt(folder / ("data/" + name), text);
}

void ShellTest::writeWritableFile(const std::string& name, const std::string& text) const {
    writeFileAt(folder / ("writable/" + name), text);
}

// Leaves only the test's own files to be found, for tests of missing assets. It lasts until
// TearDown sets the search paths again.
void ShellTest::hideAppAssets() const { engine::FileUtils::getInstance()->setSearchPaths({folder / "data"}); }

void ShellTest::frames(int count) const {
    // Each tick is 1/60 s, so 30 frames pass half a second.
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->tick(1.0f / 60);
}

void ShellTest::tapAt(engine::Vec2 point) const {
    // Press and release share one point with no tick between them, so no animation time passes
    // during a tap.
    engine::Director::getInstance()->touchBegan(point);
    engine::Director::getInstance()->touchEnded(point);
}

void ShellTest::tap(const engine::Node& node) const { tapAt(centreOf(node)); }

engine::Vec2 ShellTest::centreOf(const engine::Node& node) {
    engine::Size size = node.getContentSize();
    // The middle is taken in the node's own space and then converted, so the position of its
    // parents counts: a 600 by 400 node starts from (300, 200).
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

engine::ui::Button* ShellTest::addCountingButton(engine::Vec2 position, int& taps) const {
    engine::Ptr<engine::ui::Button> button = engine::ui::Button::create("picture/ui/btn_green_wide.png");
    button->setPosition(position);
    // Only Ended counts, so a full tap adds one. The listener keeps a reference to `taps`, which
    // must therefore outlive the button.
    button->addTouchEventListener([&taps](engine::ui::Widget*, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::Ended) ++taps;
    });
    scene->addChild(button);
    // The scene owns the button, so the pointer is good only while the button stays in it.
    return button.get();
}

// Asks the director instead of returning `scene`, since the code under test may have run another
// scene since SetUp.
engine::Scene* ShellTest::runningScene() const { return engine::Director::getInstance()->getRunningScene(); }
