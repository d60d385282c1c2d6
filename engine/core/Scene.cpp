// Scenes and layers take the window size and ignore their anchor for placement.
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Ptr<Scene> Scene::create() { return Ptr<Scene>(new Scene()); }

Scene::Scene() {
    setContentSize(Director::getInstance()->getWinSize());
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Layer> Layer::create() { return Ptr<Layer>(new Layer()); }

Layer::Layer() {
    setContentSize(Director::getInstance()->getWinSize());
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace engine
