// Scene node: components kept in the order the file lists them.
#include "engine/studio/SceneNode.h"

namespace engine::studio {

Ptr<SceneNode> SceneNode::create() { return Ptr<SceneNode>(new SceneNode()); }

SceneNode::SceneNode() = default;

void SceneNode::addComponent(Ptr<SceneComponent> component, int localZOrder) {
    // A null component is dropped without a trace.
    if (!component) return;
    // A component without a display adds no child, yet it is still stored and can be found by
    // name. When two components share a name, getComponent returns the one added first.
    if (Node* display = component->getDisplayNode()) addChild(Ptr<Node>(display), localZOrder);
    components_.push_back(std::move(component));
}

SceneComponent* SceneNode::getComponent(std::string_view name) const {
    for (const Ptr<SceneComponent>& component : components_)
        if (component->getName() == name) return component.get();
    return nullptr;
}

}  // namespace engine::studio
