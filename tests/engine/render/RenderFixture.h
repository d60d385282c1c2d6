// Shared set-up of the render tests: a fresh temporary data folder (also the writable folder) that
// the tests fill with pictures they draw themselves, a clean director and texture cache, and a log
// sink that records every warning.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("render-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "picture");
        FileUtils::getInstance()->setSearchPaths({folder.string() + "/"});
        FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        TextureCache::getInstance()->removeAllTextures();
        Log::setSink([this](const std::string& line) { logLines.push_back(line); });
        Director* director = Director::getInstance();
        director->reset();
        director->setDesignResolutionSize({1136, 640}, ResolutionPolicy::ExactFit);
        director->setFrameSize(1136, 640);
        scene = Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override {
        Director::getInstance()->reset();
        scene.reset();
        TextureCache::getInstance()->removeAllTextures();
        Log::setSink({});
        std::filesystem::remove_all(folder);
    }

    // Writes a picture of one colour under the data folder and returns its relative name.
    std::string writePicture(const std::string& name, int width, int height, Color4 color) {
        Image image(width, height, color);
        std::filesystem::create_directories((folder / name).parent_path());
        EXPECT_TRUE(image.saveToPng(pathOf(name))) << name;
        return name;
    }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    // Log lines that mention `text`.
    int logLinesMentioning(const std::string& text) const {
        int n = 0;
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Director::getInstance()->tick(dt);
    }

    std::filesystem::path folder;
    std::vector<std::string> logLines;
    Ptr<Scene> scene;
};

}  // namespace engine::testing
