// What the data store asks of the farm field when plots and crops change. The farm field layer
// implements it; the store reaches it through the `Global` slot and does nothing when it is empty.
#pragma once

namespace engine {
class Node;
}

class CropDynamicData;

class FarmFieldPort {
public:
    virtual ~FarmFieldPort() = default;

    virtual void changeLandState(int landId, int state) = 0;
    virtual void changeLandNature(int landId, int nature, int value) = 0;
    // Puts a new crop on its plot.
    virtual void saw(const CropDynamicData& crop) = 0;
    // The crop with that id plays its harvest.
    virtual void harvestCrop(int cropId) = 0;
    virtual void changeCropState(int cropId, int state) = 0;
    // The farm field layer itself, for panels that are added inside it.
    virtual engine::Node* fieldNode() = 0;
};
