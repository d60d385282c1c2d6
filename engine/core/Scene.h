// Scenes and layers: full-window nodes placed by their lower-left corner.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Ptr<Scene> create();
    const char* className() const override { return "Scene"; }

protected:
    Scene();
};

class Layer : public Node {
public:
    static Ptr<Layer> create();
    const char* className() const override { return "Layer"; }

protected:
    Layer();
};

}  // namespace engine
