// Finds nodes of the running scene by the script driver's selectors and writes them as JSON.
// Selectors: NAME, text=TEXT, picture=PATH, class=CLASS, tag=N, each optionally followed by @K.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace host {

struct Selector {
    enum class Kind { Name, Text, Picture, Class, Tag } kind = Kind::Name;
    std::string value;
    int index = 1;  // K of SEL@K, from 1

    // Nothing when the text is not a valid selector; `error` says why.
    static std::optional<Selector> parse(const std::string& text, std::string& error);
    bool matches(const engine::Node& node) const;
};

class NodeQuery {
public:
    // Matches below `root` (itself included), topmost in draw order first.
    static std::vector<engine::Node*> findAll(engine::Node* root, const Selector& selector, bool visibleOnly);
    // The K-th match, or null.
    static engine::Node* find(engine::Node* root, const Selector& selector, bool visibleOnly);
    // The node and its subtree as one JSON object.
    static std::string dump(const engine::Node& node);
    // One field of a node as the driver prints and compares it ("visible", "text", "position", ...).
    static std::optional<std::string> field(const engine::Node& node, const std::string& name);
    static engine::Vec2 worldCentre(const engine::Node& node);
};

}  // namespace host
