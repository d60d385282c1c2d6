// An armature file (docs/armature-format.md) as read: armatures of bones (a picture with a rest
// transform, optionally on a parent bone) and named movements (keyframe tracks of bones, a duration,
// a loop flag). Files are parsed once per path and kept; names resolve within one file, so several
// files may each define an armature of the same name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/KeyframeTrack.h"

namespace engine::studio {

struct BoneData {
    std::string name;
    std::string parent;  // empty: on the armature itself
    std::string picture;
    ui::RestPose rest;
    Vec2 anchor{0.5f, 0.5f};
    int z = 0;
};

struct BoneTrack {
    std::string bone;
    std::shared_ptr<const ui::KeyframeTrack> track;
};

struct MovementData {
    std::string name;
    float duration = 0;  // seconds, > 0
    bool loop = false;
    std::vector<BoneTrack> tracks;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // parents before their children
    std::vector<MovementData> movements;

    const MovementData* movement(std::string_view name) const;
};

class ArmatureFile {
public:
    static constexpr size_t kMaxBones = 500;

    // The file at `path` (cached after the first read), or null with `error` set.
    static std::shared_ptr<const ArmatureFile> load(const std::string& path, std::string& error);
    static std::optional<ArmatureFile> parse(std::string_view text, std::string& error);
    static void clearCache();

    const ArmatureData* armature(std::string_view name) const;
    const std::vector<ArmatureData>& armatures() const { return armatures_; }

private:
    std::vector<ArmatureData> armatures_;
};

}  // namespace engine::studio
