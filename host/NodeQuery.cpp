// Selector matching walks the tree in draw order and reverses it, so the first match is the node
// drawn on top, the one a finger would hit.
#include "host/NodeQuery.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace host {

using engine::Node;
using engine::NodeProperties;

namespace {

// Finds scene nodes for a text selector and turns nodes into text, either a whole subtree as JSON
// or one field. A selector is parsed once into a kind, a value and an index; findAll() flattens
// the tree, filters it by kind and value, and find() then applies the index. Properties that not
// every node has, such as text or percent, come from the node's describe(), and an unset one is
// treated as missing rather than as empty. The node pointers returned are borrowed from the tree.
void collectInDrawOrder(Node* node, std::vector<Node*>& out) {
    std::vector<Node*> sorted = node->sortedChildren();
    auto it = sorted.begin();
    // Children with a negative z are drawn behind their parent, so they come before it. Children
    // with z -1, 0 and 2 give the order -1, parent, 0, 2. The loop relies on sortedChildren()
    // being ascending in z.
    for (; it != sorted.end() && (*it)->getLocalZOrder() < 0; ++it) collectInDrawOrder(*it, out);
    out.push_back(node);
    for (; it != sorted.end(); ++it) collectInDrawOrder(*it, out);
}

// Six significant digits without trailing zeros: 100.0 becomes `100` and 0.5 stays `0.5`.
std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeVec(JsonWriter& w, const char* key, float x, float y) {
    w.Key(key);
    w.StartArray();
    w.Double(x);
    w.Double(y);
    w.EndArray();
}

// Recurses through the children, each as a nested object. Optional properties that describe() left
// unset have no key at all, so a reader can tell a node without text from one whose text is empty.
void writeNode(JsonWriter& w, const Node& node) {
    NodeProperties p;
    node.describe(p);
    w.StartObject();
    w.Key("class");
    w.String(node.className());
    w.Key("name");
    w.String(node.getName().c_str());
    w.Key("tag");
    w.Int(node.getTag());
    w.Key("z");
    w.Int(node.getLocalZOrder());
    w.Key("visible");
    w.Bool(node.isVisibleOnStage());
    writeVec(w, "position", node.getPosition().x, node.getPosition().y);
    writeVec(w, "size", node.getContentSize().width, node.getContentSize().height);
    writeVec(w, "anchor", node.getAnchorPoint().x, node.getAnchorPoint().y);
    w.Key("scale");
    w.Double(node.getScale());
    w.Key("opacity");
    w.Int(node.getOpacity());
    if (p.text) w.Key("text"), w.String(p.text->c_str());
    if (p.picture) w.Key("picture"), w.String(p.picture->c_str());
    if (p.selected) w.Key("selected"), w.Bool(*p.selected);
    if (p.bright) w.Key("bright"), w.Bool(*p.bright);
    if (p.enabled) w.Key("enabled"), w.Bool(*p.enabled);
    if (p.percent) w.Key("percent"), w.Double(*p.percent);
    w.Key("children");
    w.StartArray();
    for (Node* child : node.sortedChildren()) writeNode(w, *child);
    w.EndArray();
    w.EndObject();
}

}  // namespace

std::optional<Selector> Selector::parse(const std::string& text, std::string& error) {
    Selector s;
    std::string body = text;
    // The last `@` counts, and only when nothing but digits follows it. `row@2` is the second
    // `row`, `a@1@3` is the third node named `a@1`, and `mail@home` is a plain name.
    size_t at = body.rfind('@');
    if (at != std::string::npos && at + 1 < body.size() &&
        std::all_of(body.begin() + at + 1, body.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        s.index = std::atoi(body.c_str() + at + 1);
        body.resize(at);
        // find() subtracts 1 from the index, so 0 must not get through.
        if (s.index < 1) {
            error = "selector index starts at 1: " + text;
            return std::nullopt;
        }
    }
    struct Prefix {
        const char* text;
        Kind kind;
    };
    static const Prefix prefixes[] = {{"text=", Kind::Text}, {"picture=", Kind::Picture}, {"class=", Kind::Class},
                                      {"tag=", Kind::Tag}};
    s.kind = Kind::Name;
    s.value = body;
    // Only the start of the text is compared, and the first prefix that fits ends the search:
    // `text=tag=5` looks for the text `tag=5`. Without a prefix the whole body is a name.
    for (const Prefix& p : prefixes) {
        if (body.rfind(p.text, 0) == 0) {
            s.kind = p.kind;
            s.value = body.substr(std::char_traits<char>::length(p.text));
            break;
        }
    }
    if (s.kind == Kind::Tag) {
        char* end = nullptr;
        std::strtol(s.value.c_str(), &end, 10);
        // `end` must have reached the end of the text, so `12x` is refused. Empty text also leaves
        // `end` at the terminator and needs its own test.
        if (s.value.empty() || *end != '\0') {
            error = "tag selector needs a number: " + text;
            return std::nullopt;
        }
    }
    // Only a name has to be non-empty. `text=` is valid and finds nodes whose text is empty, while
    // `@2` alone fails here.
    if (s.value.empty() && s.kind == Kind::Name) {
        error = "empty selector";
        return std::nullopt;
    }
    return s;
}

bool Selector::matches(const Node& node) const {
    switch (kind) {
    case Kind::Name:
        return node.getName() == value;
    case Kind::Class:
        return value == node.className();
    case Kind::Tag:
        return node.getTag() == std::atoi(value.c_str());
    case Kind::Text:
    case Kind::Picture: {
        NodeProperties p;
        node.describe(p);
        const std::optional<std::string>& v = kind == Kind::Text ? p.text : p.picture;
        // A node without the property never matches, not even an empty value.
        return v && *v == value;
    }
    }
    return false;
}

// Hidden nodes are dropped before find() counts, so with `visibleOnly` the selector `row@2` means
// the second visible row. A null root gives an empty list.
std::vector<Node*> NodeQuery::findAll(Node* root, const Selector& selector, bool visibleOnly) {
    std::vector<Node*> all;
    if (root) collectInDrawOrder(root, all);
    std::reverse(all.begin(), all.end());
    std::vector<Node*> matches;
    for (Node* n : all)
        if (selector.matches(*n) && (!visibleOnly || n->isVisibleOnStage())) matches.push_back(n);
    return matches;
}

Node* NodeQuery::find(Node* root, const Selector& selector, bool visibleOnly) {
    std::vector<Node*> matches = findAll(root, selector, visibleOnly);
    // With two matches, index 3 gives null; this test also keeps the subscript below in range.
    if (selector.index > static_cast<int>(matches.size())) return nullptr;
    return matches[selector.index - 1];
}

std::string NodeQuery::dump(const Node& node) {
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    writeNode(w, node);
    return buffer.GetString();
}

// An unknown field name and a property this node lacks both give nothing, so the caller cannot
// tell them apart. `children` is the number of direct children here, whereas dump() writes the
// children themselves.
std::optional<std::string> NodeQuery::field(const Node& node, const std::string& name) {
    NodeProperties p;
    node.describe(p);
    auto boolText = [](bool b) { return std::string(b ? "true" : "false"); };
    auto pair = [](float x, float y) { return formatNumber(x) + "," + formatNumber(y); };
    if (name == "class") return std::string(node.className());
    if (name == "name") return node.getName();
    if (name == "tag") return std::to_string(node.getTag());
    if (name == "z") return std::to_string(node.getLocalZOrder());
    if (name == "visible") return boolText(node.isVisibleOnStage());
    if (name == "position") return pair(node.getPosition().x, node.getPosition().y);
    if (name == "size") return pair(node.getContentSize().width, node.getContentSize().height);
    if (name == "anchor") return pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    if (name == "scale") return formatNumber(node.getScale());
    if (name == "rotation") return formatNumber(node.getRotation());
    if (name == "opacity") return std::to_string(node.getOpacity());
    if (name == "children") return std::to_string(node.getChildren().size());
    if (name == "text" && p.text) return *p.text;
    if (name == "picture" && p.picture) return *p.picture;
    if (name == "selected" && p.selected) return boolText(*p.selected);
    if (name == "bright" && p.bright) return boolText(*p.bright);
    if (name == "enabled" && p.enabled) return boolText(*p.enabled);
    if (name == "percent" && p.percent) return formatNumber(*p.percent);
    return std::nullopt;
}

engine::Vec2 NodeQuery::worldCentre(const Node& node) {
    engine::Size s = node.getContentSize();
    // The midpoint is taken in the node's own space and then converted: a node of 100 by 40 starts
    // from (50, 20).
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace host
