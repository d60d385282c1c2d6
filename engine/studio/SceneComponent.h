// A named component of a scene-file node ("land", "build"): what the node shows, held as a display
// node that is a child of the node.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine::studio {

class SceneComponent : public Ref {
public:
    static Ptr<SceneComponent> create(std::string name, Ptr<Node> display);

    const std::string& getName() const { return name_; }
    Node* getDisplayNode() const { return display_.get(); }

private:
    SceneComponent(std::string name, Ptr<Node> display) : name_(std::move(name)), display_(std::move(display)) {}

    std::string name_;
    Ptr<Node> display_;
};

}  // namespace engine::studio
