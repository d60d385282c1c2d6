// The app's own data files: every layout, scene and armature file under assets/ loads, every
// picture they name is there, and the generated layouts match their generator's sources.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "UiTest.h"
#include "engine/platform/FileUtils.h"
#include "engine/studio/Armature.h"
#include "engine/studio/SceneReader.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

// Paths relative to the assets folder of every file below `folder` ending in `extension`, sorted.
std::vector<std::string> assetFiles(const std::string& folder, const std::string& extension) {
    // Loads every layout, scene and armature file found on disk with the engine's own readers and
    // checks that the pictures they name exist. The files are found by walking the folders, so a
    // new one is covered without a change here. Each test asserts the load first, with the
    // reader's error text, then gathers picture names into a list and hands it to
    // expectPicturesExist. Layout names come from the parsed description, scene names from the
    // built nodes and armature names from the bone data. The last test runs the layout generator
    // in its check mode.
    std::filesystem::path assets = FARM_ASSETS_DIR;
    std::vector<std::string> found;
    // The iterator would throw on a missing folder. An empty list leaves the scene and armature
    // tests nothing to check, while the layout test insists on at least one file.
    if (!std::filesystem::is_directory(assets / folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(std::filesystem::relative(entry.path(), assets).string());
    }
    // A directory walk has no fixed order; sorting makes failures come in the same order on each
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

void collectPictures(const ui::WidgetDescription& desc, std::vector<std::string>& out) {
    // An empty string means that no picture is set there, so it is not a file to look for.
    for (const std::string& picture : desc.pictures)
        if (!picture.empty()) out.push_back(picture);
    for (const ui::WidgetDescription& child : desc.children) collectPictures(child, out);
}

void collectPictures(const Node& node, std::vector<std::string>& out) {
    NodeProperties p;
    node.describe(p);
    // The picture is optional: a node that has none leaves it unset, so it is tested before it is
    // read.
    if (p.picture && !p.picture->empty()) out.push_back(*p.picture);
    for (const Ptr<Node>& child : node.getChildren()) collectPictures(*child, out);
}

void expectPicturesExist(const std::string& file, const std::vector<std::string>& pictures) {
    // EXPECT lets the loop go on, so one run lists each missing picture of the file.
    for (const std::string& picture : pictures)
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(picture)) << file << " names a missing picture " << picture;
}

using AssetFilesTest = UiTest;

TEST_F(AssetFilesTest, EveryLayoutLoadsAndItsPicturesExist) {
    std::vector<std::string> layouts = assetFiles("studio/UI", ".json");
    ASSERT_FALSE(layouts.empty());
    for (const std::string& path : layouts) {
        std::string error;
        std::shared_ptr<const ui::LayoutDocument> document = ui::LayoutReader::document(path, error);
        // ASSERT, since the document's root is read below; the first unreadable layout ends the
        // test.
        ASSERT_TRUE(document) << path << ": " << error;
        // Parsing gives only a description; this also builds the widgets from it.
        EXPECT_TRUE(ui::LayoutReader::load(path)) << path;
        std::vector<std::string> pictures;
        collectPictures(document->root, pictures);
        expectPicturesExist(path, pictures);
    }
}

TEST_F(AssetFilesTest, EverySceneLoadsAndItsPicturesExist) {
    for (const std::string& path : assetFiles("studio/Scene", ".json")) {
        std::string error;
        Ptr<studio::SceneNode> scene = studio::SceneReader::read(path, error);
        ASSERT_TRUE(scene) << path << ": " << error;
        std::vector<std::string> pictures;
        collectPictures(*scene, pictures);
        expectPicturesExist(path, pictures);
    }
}

TEST_F(AssetFilesTest, EveryArmatureLoadsAndItsPicturesExist) {
    for (const std::string& path : assetFiles("studio/Animation", ".ExportJson")) {
        std::string error;
        std::shared_ptr<const studio::ArmatureFile> file = studio::ArmatureFile::load(path, error);
        ASSERT_TRUE(file) << path << ": " << error;
        for (const studio::ArmatureData& armature : file->armatures()) {
            // The name comes from the file itself, so a failure here lies in building the armature
            // and not in a mistyped name.
            EXPECT_TRUE(studio::Armature::create(path, armature.name)) << path << " " << armature.name;
            std::vector<std::string> pictures;
            for (const studio::BoneData& bone : armature.bones)
                if (!bone.picture.empty()) pictures.push_back(bone.picture);
            expectPicturesExist(path, pictures);
        }
    }
}

TEST_F(AssetFilesTest, GeneratedLayoutsMatchTheirSources) {
    // The script is looked for beside the assets folder: /x/assets gives
    // /x/tools/layouts/generate.py. The path must have no slash at its end, or parent_path would
    // take off just the slash.
    std::filesystem::path generator = std::filesystem::path(FARM_ASSETS_DIR).parent_path() / "tools/layouts/generate.py";
    // The quotes keep a path with spaces in one piece for the shell.
    std::string command = "/usr/bin/python3 '" + generator.string() + "' --check";
    // Only a clean exit gives 0, so a missing interpreter or script fails the test too.
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/layouts/generate.py and commit its output";
}

}  // namespace
