// Keyframe interpolation: for each property, the keyed frames around the time and an eased blend.
#include "engine/ui/KeyframeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/JsonReader.h"

namespace engine::ui {

namespace {

// Expects t within 0..1; every curve starts at 0 and ends at 1, so neighbouring segments meet
// without a jump. At t = 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125; the two halves of
// InOut both reach 0.5 at the middle.
float eased(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - (1 - t) * (1 - t);
        case Easing::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

float blend(float a, float b, float t) { return a + (b - a) * t; }
Vec2 blend(Vec2 a, Vec2 b, float t) { return {blend(a.x, b.x, t), blend(a.y, b.y, t)}; }

}  // namespace

KeyframeTrack::KeyframeTrack(std::vector<Keyframe> frames) : frames_(std::move(frames)) {
    // valueAt and endTime rely on this order. Of two frames at the same time the later listed one
    // wins from that time on, so a pair at 1 s makes a jump: the value runs to the first, then
    // starts from the second.
    std::stable_sort(frames_.begin(), frames_.end(),
                     [](const Keyframe& l, const Keyframe& r) { return l.time < r.time; });
}

KeyframeTrack KeyframeTrack::read(JsonReader& owner, const char* key) {
    constexpr float kMaxOffset = 100000;
    std::vector<Keyframe> frames;
    for (JsonReader& r : owner.objects(key, kMaxFrames)) {
        r.allowOnly({"time", "offset", "scale", "rotation", "opacity", "ease"});
        Keyframe frame;
        frame.time = r.number("time", 0, 0, kMaxSeconds);
        // The has checks leave an unlisted property unset rather than at a fallback, so this frame
        // does not key it and the blend runs past it.
        if (r.has("offset")) frame.offset = r.pair("offset", {}, -kMaxOffset, kMaxOffset);
        if (r.has("scale")) frame.scale = r.numberOrPair("scale", {1, 1}, -100, 100);
        if (r.has("rotation")) frame.rotation = r.number("rotation", 0, -36000, 36000);
        if (r.has("opacity")) frame.opacity = r.number("opacity", 255, 0, 255);
        // The names must stand in the order of the Easing enumerators, since the index is cast.
        frame.easing = static_cast<Easing>(r.choice("ease", {"linear", "in", "out", "inOut"}, 0));
        frames.push_back(frame);
    }
    if (frames.empty()) owner.fail("\"" + std::string(key) + "\" needs at least one frame");
    return KeyframeTrack(std::move(frames));
}

float KeyframeTrack::endTime() const { return frames_.empty() ? 0 : frames_.back().time; }

// Walks the sorted frames, remembering the last one at or before the time that keys the property,
// and blends at the first keyed one after it. With offsets keyed at 0 s and 2 s and only opacity
// at 1 s, the offset at 0.5 s has t = 0.25, eased by the frame at 0 s.
template <class T>
std::optional<T> KeyframeTrack::valueAt(std::optional<T> Keyframe::*property, float time) const {
    const Keyframe* before = nullptr;
    for (const Keyframe& frame : frames_) {
        if (!(frame.*property)) continue;
        if (frame.time > time) {
            if (!before) return frame.*property;
            float span = frame.time - before->time;
            float t = span > 0 ? std::clamp((time - before->time) / span, 0.0f, 1.0f) : 1.0f;
            return blend(*(before->*property), *(frame.*property), eased(before->easing, t));
        }
        before = &frame;
    }
    return before ? before->*property : std::nullopt;
}

// Each value is worked out from the rest pose, not from the node's present state, so applying the
// same time twice does not add up.
void KeyframeTrack::apply(Node& node, const RestPose& rest, float time) const {
    if (std::optional<Vec2> offset = valueAt(&Keyframe::offset, time)) node.setPosition(rest.position + *offset);
    if (std::optional<Vec2> scale = valueAt(&Keyframe::scale, time))
        node.setScale(rest.scale.x * scale->x, rest.scale.y * scale->y);
    if (std::optional<float> rotation = valueAt(&Keyframe::rotation, time)) node.setRotation(rest.rotation + *rotation);
    if (std::optional<float> opacity = valueAt(&Keyframe::opacity, time)) {
        // A share of 128 on a rest opacity of 200 gives 100.4, set as 100. The clamp keeps the
        // result within what uint8_t holds.
        float value = std::clamp(*opacity, 0.0f, 255.0f) * rest.opacity / 255;
        node.setOpacity(static_cast<uint8_t>(std::lround(value)));
    }
}

}  // namespace engine::ui
