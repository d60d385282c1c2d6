// Scene components are plain records; the scene reader attaches their display nodes.
#include "engine/studio/SceneComponent.h"

namespace engine::studio {

Ptr<SceneComponent> SceneComponent::create(std::string name, Ptr<Node> display) {
    return Ptr<SceneComponent>(new SceneComponent(std::move(name), std::move(display)));
}

}  // namespace engine::studio
