// Armature: bones built once, posed from the movement's tracks every frame while it plays.
#include "engine/studio/Armature.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine::studio {

namespace {
// Turns one armature of a loaded file into a tree of sprites and poses them over time. The
// constructor builds one sprite per bone, play() picks a movement and schedules updates, and
// update() advances the clock and hands it to pose(), which applies each track to its bone. bones_
// and data_->bones share their indices, so neither may be reordered or filtered alone.
const std::string kNoMovement;

void placeAtRest(Node& bone, const ui::RestPose& rest) {
    bone.setPosition(rest.position);
    bone.setScale(rest.scale.x, rest.scale.y);
    bone.setRotation(rest.rotation);
    bone.setOpacity(rest.opacity);
}
}  // namespace

Ptr<Armature> Armature::create(const std::string& path, const std::string& name) {
    std::string error;
    std::shared_ptr<const ArmatureFile> file = ArmatureFile::load(path, error);
    const ArmatureData* data = file ? file->armature(name) : nullptr;
    // Reached when the file loaded but lacks this name; otherwise the message from load() is the
    // one logged.
    if (file && !data) error = "no armature named \"" + name + "\"";
    if (!data) {
        Log::warn("armature file \"" + path + "\": " + error);
        return nullptr;
    }
    // Moving the shared pointer leaves the file object where it is, so the reference to its data
    // stays valid.
    return Ptr<Armature>(new Armature(std::move(file), *data));
}

Armature::Armature(std::shared_ptr<const ArmatureFile> file, const ArmatureData& data)
    : file_(std::move(file)), data_(&data) {
    setCascadeOpacityEnabled(true);
    for (const BoneData& bone : data_->bones) {
        Ptr<Sprite> sprite = bone.picture.empty() ? Sprite::create() : Sprite::create(bone.picture);
        sprite->setName(bone.name);
        sprite->setAnchorPoint(bone.anchor);
        sprite->setCascadeOpacityEnabled(true);
        placeAtRest(*sprite, bone.rest);
        // getBone() sees only the bones built so far. ArmatureFile refuses a parent that is not
        // listed earlier, so the lookup finds one.
        Node* parent = bone.parent.empty() ? static_cast<Node*>(this) : getBone(bone.parent);
        parent->addChild(sprite, bone.z);
        bones_.push_back(std::move(sprite));
    }
}

void Armature::describe(NodeProperties& out) const { out.text = getCurrentMovement(); }

Node* Armature::getBone(std::string_view name) const {
    for (const Ptr<Sprite>& bone : bones_)
        if (bone->getName() == name) return bone.get();
    return nullptr;
}

// Returns a reference, so the case with no movement needs a string that outlives the call.
const std::string& Armature::getCurrentMovement() const { return movement_ ? movement_->name : kNoMovement; }

bool Armature::play(const std::string& movement) {
    const MovementData* found = data_->movement(movement);
    if (!found) return false;
    movement_ = found;
    time_ = 0;
    playing_ = true;
    // Without this, bones that the new movement has no track for would keep the pose the previous
    // movement left them in.
    restAll();
    // Shows the first pose at once instead of waiting for the next update.
    pose(0);
    scheduleUpdate();
    return true;
}

void Armature::stop() {
    // The bones keep their present pose and movement_ stays set, so getCurrentMovement() still
    // names the stopped movement.
    playing_ = false;
    unscheduleUpdate();
}

void Armature::onEnter() {
    Node::onEnter();
    // A removal with cleanup drops the frame update; the movement goes on where it was.
    if (playing_) scheduleUpdate();
}

void Armature::update(float dt) {
    if (!playing_ || !movement_) return;
    time_ += dt;
    if (movement_->loop) {
        // Carries the overshoot into the next round: with a duration of 2, a time of 2.5 becomes
        // 0.5. File parsing asks for a duration of at least 0.001, so the divisor is not zero.
        time_ = std::fmod(time_, movement_->duration);
    } else if (time_ >= movement_->duration) {
        // Clamped so that the pose held afterwards is exactly the one at the end, however long the
        // last frame took.
        time_ = movement_->duration;
        playing_ = false;
        unscheduleUpdate();
    }
    pose(time_);
}

void Armature::restAll() {
    for (size_t i = 0; i < bones_.size(); ++i) placeAtRest(*bones_[i], data_->bones[i].rest);
}

void Armature::pose(float time) {
    for (const BoneTrack& track : movement_->tracks) {
        for (size_t i = 0; i < bones_.size(); ++i)
            if (data_->bones[i].name == track.bone) track.track->apply(*bones_[i], data_->bones[i].rest, time);
    }
}

}  // namespace engine::studio
