// Scene reading: nodes built while their members are checked; any fault drops the whole tree.
#include "engine/studio/SceneReader.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/ui/JsonReader.h"

namespace engine::studio {

namespace {

using ui::JsonReader;

constexpr const char* kFormat = "farm-scene";
constexpr int kVersion = 1;
// Limits one node's own list; kMaxNodes bounds the tree as a whole.
constexpr size_t kMaxChildren = 1000;
constexpr size_t kMaxComponents = 16;
constexpr float kMaxCoordinate = 100000;
constexpr float kMaxExtent = 16384;

// Holds the node count of one scene, so each parse needs a fresh Builder.
class Builder {
public:
    Ptr<SceneNode> node(JsonReader& r, int depth);

private:
    void readMembers(JsonReader& r, SceneNode& node);
    size_t nodes_ = 0;
};

// Builds one node and, by recursion, its children and component displays. Every reader made from r
// writes to the same error string, so r.failed() also reports faults found further down.
Ptr<SceneNode> Builder::node(JsonReader& r, int depth) {
    // Counted before the check: node 5000 is built, the next one fails. Display nodes count too.
    if (++nodes_ > SceneReader::kMaxNodes) {
        r.fail("the scene holds more than " + std::to_string(SceneReader::kMaxNodes) + " nodes");
        return nullptr;
    }
    r.allowOnly({"name", "tag", "position", "anchor", "size", "scale", "rotation", "visible", "opacity", "z", "color",
                 "picture", "children", "components"});
    Ptr<SceneNode> node = SceneNode::create();
    readMembers(r, *node);
    std::vector<JsonReader> children = r.objects("children", kMaxChildren);
    std::vector<JsonReader> components = r.objects("components", kMaxComponents);
    // The root is at depth 0, so a node at depth 32 may exist but may hold nothing. This also
    // bounds the recursion.
    if ((!children.empty() || !components.empty()) && depth >= SceneReader::kMaxDepth) {
        r.fail("nodes nest deeper than " + std::to_string(SceneReader::kMaxDepth) + " levels");
        return nullptr;
    }
    for (JsonReader& component : components) {
        component.allowOnly({"name", "display"});
        std::string name = component.string("name", {}, JsonReader::kMaxNameBytes);
        if (name.empty()) component.fail("needs a \"name\"");
        if (!component.has("display")) component.fail("needs a \"display\" node");
        JsonReader displayReader = component.object("display");
        // A missing "display" gives a reader without members, which would build a default node, so
        // the faults noted above have to stop it here.
        Ptr<SceneNode> display = r.failed() ? nullptr : this->node(displayReader, depth + 1);
        if (r.failed()) return nullptr;
        // The display's own "z" is passed on, since addComponent would otherwise use 0.
        node->addComponent(SceneComponent::create(name, display), display->getLocalZOrder());
    }
    for (JsonReader& child : children) {
        Ptr<SceneNode> built = this->node(child, depth + 1);
        if (r.failed()) return nullptr;
        node->addChild(built);
    }
    // Faults in this node's own members or lists do not return early when it has no children; they
    // are caught here.
    return r.failed() ? nullptr : node;
}

void Builder::readMembers(JsonReader& r, SceneNode& node) {
    node.setName(r.string("name", {}, JsonReader::kMaxNameBytes));
    node.setTag(r.integer("tag", kNoTag, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    std::string picture = r.string("picture", {}, JsonReader::kMaxNameBytes);
    // A missing picture leaves an empty node; the texture cache names the file in the log.
    if (!picture.empty()) node.setTexture(picture);
    // The default anchor depends on the picture: the centre with one, the origin corner without.
    node.setAnchorPoint(r.pair("anchor", picture.empty() ? Vec2(0, 0) : Vec2(0.5f, 0.5f), -10, 10));
    // Read after the picture is set, so that a size in the file has the last word.
    if (r.has("size")) {
        Vec2 size = r.pair("size", {}, 0, kMaxExtent);
        node.setContentSize(Size(size.x, size.y));
    }
    node.setPosition(r.pair("position", {}, -kMaxCoordinate, kMaxCoordinate));
    // A single number scales both axes: 2 gives (2, 2).
    Vec2 scale = r.numberOrPair("scale", {1, 1}, -100, 100);
    node.setScale(scale.x, scale.y);
    node.setRotation(r.number("rotation", 0, -36000, 36000));
    node.setVisible(r.boolean("visible", true));
    // The range check keeps the value within a byte, so the cast loses nothing.
    node.setOpacity(static_cast<uint8_t>(r.integer("opacity", 255, 0, 255)));
    node.setLocalZOrder(r.integer("z", 0, -100000, 100000));
    if (r.has("color")) {
        // Only red, green and blue are used; the node's opacity comes from "opacity".
        Color4 c = r.color("color", {});
        node.setColor({c.r, c.g, c.b});
    }
}

}  // namespace

Ptr<SceneNode> SceneReader::parse(std::string_view text, std::string& error) {
    error.clear();
    // The readers point into this document, so it has to outlive them.
    rapidjson::Document json;
    if (!JsonReader::parse(text, json, error)) return nullptr;
    JsonReader top(json, "scene", error);
    top.allowOnly({"format", "version", "root"});
    top.requireFormat(kFormat, kVersion);
    if (!top.has("root")) top.fail("needs a \"root\" node");
    if (top.failed()) return nullptr;
    JsonReader root = top.object("root");
    Builder builder;
    Ptr<SceneNode> tree = root.failed() ? nullptr : builder.node(root, 0);
    // The error string decides, not the pointer: a tree with any recorded fault is released here.
    return error.empty() ? tree : nullptr;
}

Ptr<SceneNode> SceneReader::read(const std::string& path, std::string& error) {
    std::string text;
    return JsonReader::readFile(path, text, error) ? parse(text, error) : nullptr;
}

Ptr<SceneNode> SceneReader::load(const std::string& path) {
    std::string error;
    Ptr<SceneNode> tree = read(path, error);
    if (!tree) Log::warn("scene \"" + path + "\": " + error);
    return tree;
}

}  // namespace engine::studio
