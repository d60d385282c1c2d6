// The keyframes of one node over time, relative to its rest pose: a position offset, scale factors,
// an added rotation and an opacity share (255 = the rest opacity). Each property is interpolated
// between the frames that key it and holds its first and last keyed values outside them. Shared by
// the layouts' UI actions and the armatures' movements.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// How a segment runs from one frame to the next.
enum class Easing { Linear, In, Out, InOut };

struct Keyframe {
    float time = 0;  // seconds
    std::optional<Vec2> offset;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> opacity;
    Easing easing = Easing::Linear;  // of the segment that starts at this frame
};

struct RestPose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 255;
};

class JsonReader;

class KeyframeTrack {
public:
    static constexpr size_t kMaxFrames = 1000;
    static constexpr float kMaxSeconds = 600;

    // Frames are taken in time order (a stable sort of what is given).
    explicit KeyframeTrack(std::vector<Keyframe> frames);
    // The frames listed under `key` of a data file's object (at least one); errors go to the reader.
    static KeyframeTrack read(JsonReader& owner, const char* key);

    float endTime() const;
    // Puts `node` in the pose of `time` seconds, relative to `rest`. Properties no frame keys stay.
    void apply(Node& node, const RestPose& rest, float time) const;

private:
    template <class T>
    std::optional<T> valueAt(std::optional<T> Keyframe::*property, float time) const;

    std::vector<Keyframe> frames_;
};

}  // namespace engine::ui
