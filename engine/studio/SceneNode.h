// A node of a scene file: a tag, a place, an optional picture, and named components.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/studio/SceneComponent.h"

namespace engine::studio {

class SceneNode : public Sprite {
public:
    static Ptr<SceneNode> create();

    const char* className() const override { return "SceneNode"; }

    // Adds the component; its display node becomes a child of this node.
    void addComponent(Ptr<SceneComponent> component, int localZOrder = 0);
    // The first component of that name, or null.
    SceneComponent* getComponent(std::string_view name) const;

protected:
    SceneNode();

private:
    std::vector<Ptr<SceneComponent>> components_;
};

}  // namespace engine::studio
