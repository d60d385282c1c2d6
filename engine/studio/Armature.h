// A skeletal animation node: the bones of one armature of one file, each a picture with a transform,
// and the movement playing on them with the file's own duration and loop. Its opacity passes to the
// bones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/studio/ArmatureFile.h"

namespace engine::studio {

class Armature : public Node {
public:
    // The armature `name` defined in the file at `path` ("studio/Animation/xiaoyu/NewAnimation.ExportJson").
    // Null, with one log line, when the file is missing or malformed or defines no such armature.
    static Ptr<Armature> create(const std::string& path, const std::string& name);

    const char* className() const override { return "Armature"; }
    void describe(NodeProperties& out) const override;

    // Plays the movement from its start; false, and nothing changes, when the armature has none of
    // that name. A looping movement runs until stopped, another holds its last pose.
    bool play(const std::string& movement);
    void stop();
    bool isPlaying() const { return playing_; }
    const std::string& getCurrentMovement() const;
    Node* getBone(std::string_view name) const;

    void update(float dt) override;
    void onEnter() override;

protected:
    Armature(std::shared_ptr<const ArmatureFile> file, const ArmatureData& data);

private:
    void restAll();
    void pose(float time);

    std::shared_ptr<const ArmatureFile> file_;  // keeps `data_` alive
    const ArmatureData* data_;
    std::vector<Ptr<Sprite>> bones_;  // in the order of data_->bones
    const MovementData* movement_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine::studio
