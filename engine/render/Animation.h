// A frame animation: pictures shown one after another, each for the same delay, optionally going back
// to the sprite's first picture when the last frame's time is up. Frames are loaded when it is built.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Animation : public Ref {
public:
    // A picture that cannot be loaded leaves its frame empty (logged once by the texture cache).
    static Ptr<Animation> create(const std::vector<std::string>& picturePaths, float delayPerFrame,
                                 bool restoreOriginalFrame = false);
    static Ptr<Animation> createWithTextures(std::vector<Ptr<Texture>> frames, float delayPerFrame,
                                             bool restoreOriginalFrame = false);

    const std::vector<Ptr<Texture>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }
    bool getRestoreOriginalFrame() const { return restore_; }

private:
    Animation(std::vector<Ptr<Texture>> frames, float delay, bool restore);

    std::vector<Ptr<Texture>> frames_;
    float delay_;
    bool restore_;
};

}  // namespace engine
