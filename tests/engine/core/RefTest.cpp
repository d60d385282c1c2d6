// Owning handles convert implicitly only towards a base class; the other way goes through refCast,
// which checks the object's class.
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

static_assert(std::is_convertible_v<Ptr<Layer>, Ptr<Node>>, "a layer's handle is a node's handle");
static_assert(!std::is_constructible_v<Ptr<Layer>, Ptr<Node>>, "a node's handle is no layer's handle");
static_assert(!std::is_constructible_v<Ptr<Scene>, Ptr<Layer>>, "nor a sibling class's");

TEST(RefTest, ACheckedCastSharesTheObjectOfThatClassAndGivesNothingForAnother) {
    Ptr<Node> layer = Layer::create();
    Ptr<Node> plain = Node::create();

    Ptr<Layer> asLayer = refCast<Layer>(layer);
    EXPECT_EQ(asLayer.get(), layer.get());
    EXPECT_EQ(layer->referenceCount(), 2) << "both handles own the layer";
    EXPECT_EQ(refCast<Layer>(plain), nullptr);
    EXPECT_EQ(refCast<Scene>(layer), nullptr);
    EXPECT_EQ(refCast<Layer>(Ptr<Node>()), nullptr);
}
