// One frame of a busy scene on the offscreen renderer: 2,000 sprites (some turning) and 200 labels,
// ticked by the director and drawn. Reports milliseconds a frame and the share of the 60 fps budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "FrameBudget.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;

// Pictures the scene shows, drawn here so the benchmark needs no data folder.
std::vector<std::string> writePictures(const std::filesystem::path& folder) {
    const Color4 colours[] = {{200, 60, 40, 255}, {60, 160, 60, 255}, {240, 200, 80, 200}, {90, 90, 220, 255}};
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        // Sizes run from 24 by 24 for i = 0 to 48 by 36 for i = 3. The third colour has alpha 200,
        // so a quarter of the sprites are translucent.
        Image image(24 + 8 * i, 24 + 4 * i, colours[i]);
        std::string name = "bench" + std::to_string(i) + ".png";
        image.saveToPng((folder / name).string());
        names.push_back(name);
    }
    return names;
}

Ptr<Scene> buildScene(const std::vector<std::string>& pictures) {
    Ptr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create({30, 90, 40, 255}));
    for (int i = 0; i < kSprites; ++i) {
        Ptr<Sprite> sprite = Sprite::create(pictures[i % pictures.size()]);
        // The products wrap as integers before the cast: sprite 31 lands at 1147 % 1136 = 11 and
        // 1643 % 640 = 363. As 37 shares no factor with 1136, nor 53 with 640, no two of the 2,000
        // sprites coincide.
        sprite->setPosition(static_cast<float>(i * 37 % 1136), static_cast<float>(i * 53 % 640));
        // One sprite in ten turns, 200 in all, by about 3 degrees a tick.
        if (i % 10 == 0) sprite->runAction(RepeatForever::create(RotateBy::create(1, 180)));
        scene->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        Ptr<Label> label = Label::createWithTTF("作物成熟 " + std::to_string(i), "font/wa_hong.TTF", 16);
        label->setColor({0, 0, 0});
        // Ten columns by twenty rows: label 199 sits at 60 + 9 * 110 = 1050 and 20 + 19 * 30 =
        // 590.
        label->setPosition(static_cast<float>(60 + i % 10 * 110), static_cast<float>(20 + i / 10 * 30));
        scene->addChild(label);
    }
    return scene;
}

void BM_Frame(benchmark::State& state) {
    // The process id keeps runs going on at once out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    FileUtils::getInstance()->setSearchPaths({folder.string() + "/"});
    Director* director = Director::getInstance();
    director->reset();
    // The search path has to be set by now, since the sprites ask for their pictures by bare file
    // name.
    director->runWithScene(buildScene(writePictures(folder)));
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    timeFrames(state, *renderer);

    // The library may call this function several times to settle the iteration count, so each call
    // gives up all it made.
    director->reset();
    renderer.reset();
    TextureCache::getInstance()->removeAllTextures();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
