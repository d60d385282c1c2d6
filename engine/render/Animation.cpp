// Frame lists are resolved through the texture cache once, so playing never reads files.
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/render/TextureCache.h"

namespace engine {

// Turns a list of picture paths or ready textures into an animation with one delay for all its
// frames. The path version loads the pictures in order and hands them to the texture version,
// pushing a null result too, so later frames keep their index and time.
Ptr<Animation> Animation::create(const std::vector<std::string>& picturePaths, float delayPerFrame,
                                 bool restoreOriginalFrame) {
    std::vector<Ptr<Texture>> frames;
    frames.reserve(picturePaths.size());
    for (const std::string& path : picturePaths) frames.push_back(TextureCache::getInstance()->addImage(path));
    return createWithTextures(std::move(frames), delayPerFrame, restoreOriginalFrame);
}

Ptr<Animation> Animation::createWithTextures(std::vector<Ptr<Texture>> frames, float delayPerFrame,
                                             bool restoreOriginalFrame) {
    return Ptr<Animation>(new Animation(std::move(frames), delayPerFrame, restoreOriginalFrame));
}

// A negative delay becomes 0, which keeps getDuration from going negative; four frames at 0.1 last
// 0.4 seconds.
Animation::Animation(std::vector<Ptr<Texture>> frames, float delay, bool restore)
    : frames_(std::move(frames)), delay_(std::max(delay, 0.0f)), restore_(restore) {}

}  // namespace engine
