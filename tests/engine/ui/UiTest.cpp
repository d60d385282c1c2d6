// UiTest fixture: the data folder is made and removed per test; every cache that remembers files by
// name is emptied so a test never sees another test's files.
#include "UiTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/studio/ArmatureFile.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UIActionManager.h"

using namespace engine;

namespace {
// Builds a clean world around each test out of process-wide singletons: a unique folder, emptied
// caches, a log sink and a fresh scene on a reset director. Time and touches are fed to that
// director by hand, so a test moves on only when it calls a helper. Log lines collect in this
// file-level list, which lets the sink capture nothing of the fixture, and SetUp empties it before
// each test.
std::vector<std::string> capturedLines;
}

void UiTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-ui-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so the string is a usable folder
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The test's folder comes first, so a file written there hides an app asset of the same name.
    FileUtils::getInstance()->setSearchPaths({folder_, FARM_ASSETS_DIR});
    TextureCache::getInstance()->removeAllTextures();
    ui::LayoutReader::clearCache();
    ui::UIActionManager::getInstance()->clear();
    studio::ArmatureFile::clearCache();
    capturedLines.clear();
    Log::setSink([](const std::string& line) { capturedLines.push_back(line); });
    Director::getInstance()->reset();
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
}

void UiTest::TearDown() {
    // The director lets go of the scene before the fixture drops its own reference.
    Director::getInstance()->reset();
    scene.reset();
    Log::setSink({});
    TextureCache::getInstance()->removeAllTextures();
    std::filesystem::remove_all(folder_);
}

void UiTest::writeFile(const std::string& name, const std::string& text) const {
    std::filesystem::path path = std::filesystem::path(folder_) / name;
    // Names may hold folders, as in "studio/UI/GameShop/GameShop.json", and a file stream does not
    // create them.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file can be read as soon as
    // the method returns.
    std::ofstream(path, std::ios::binary) << text;
}

void UiTest::writePicture(const std::string& name, int width, int height) const {
    std::filesystem::path path = std::filesystem::path(folder_) / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(Image(width, height, {200, 120, 40, 255}).saveToPng(path.string()));
}

void UiTest::frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->tick(1.0f / 60);
}

void UiTest::tapAt(Vec2 point) {
    press(point);
    release(point);
}

void UiTest::press(Vec2 point) { Director::getInstance()->touchBegan(point); }
void UiTest::moveTo(Vec2 point) { Director::getInstance()->touchMoved(point); }
void UiTest::release(Vec2 point) { Director::getInstance()->touchEnded(point); }

void UiTest::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // Counting from 1 to `steps` makes the last move land on `to`. From x 0 to 100 in 10 steps,
    // the moves are at 10, 20 and so on to 100. With 0 steps there is only a press and a release.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
}

Vec2 UiTest::centreOf(const Node& node) {
    Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> UiTest::logLines() const { return capturedLines; }

// Counts lines, not occurrences: a line that holds the text twice counts once.
int UiTest::logLinesContaining(const std::string& text) const {
    int count = 0;
    for (const std::string& line : capturedLines)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}
