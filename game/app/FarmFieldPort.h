// What the data store asks of the farm field when plots and crops change. The farm field layer
// implements it; the store reaches it through the `Global` slot and does nothing when it is empty.
#pragma once

namespace engine {
class Node;
}

class FarmFieldPort {
public:
    virtual ~FarmFieldPort() = default;

    virtual void changeLandState(int landId, int state) = 0;
    virtual void changeLandNature(int landId) = 0;
    virtual void saw(int landId, int cropId) = 0;
    virtual void harvestCrop(int landId) = 0;
    virtual void changeCropState(int cropId) = 0;
    // The farm field layer itself, for panels that are added inside it.
    virtual engine::Node* fieldNode() = 0;
};
