// Layout contracts: the registry, scoped lookups, and the check of one contract against a fresh tree.
#include "engine/ui/LayoutContract.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

namespace engine::ui {

namespace {
// Created on first use, so a contract defined at namespace scope in any source can register during
// static initialisation, whatever the order. It is complete before the first such contract is, and
// so is destroyed after it.
std::vector<const LayoutContract*>& registry() {
    static std::vector<const LayoutContract*> contracts;
    return contracts;
}
}  // namespace

LayoutContract::LayoutContract(std::string layoutPath, std::vector<LayoutName> names)
    : layoutPath_(std::move(layoutPath)), names_(std::move(names)) {
    // The registry holds the bare address, which is why a contract cannot be copied and must
    // unregister in its destructor.
    registry().push_back(this);
}

LayoutContract::~LayoutContract() { std::erase(registry(), this); }

// The list is a copy, but its pointers hold only while their contracts live.
std::vector<const LayoutContract*> LayoutContract::all() { return registry(); }

bool LayoutContract::declares(std::string_view path) const {
    return std::any_of(names_.begin(), names_.end(), [&](const LayoutName& n) { return n.path == path; });
}

// For "Panel_seed/ScrollView_seed" the first pass finds the panel and cuts its name off the path,
// and the second searches from that panel. A null root or a piece not found ends the loop with
// null.
Node* LayoutContract::resolve(Node* root, std::string_view path) {
    Node* node = root;
    while (node) {
        size_t slash = path.find('/');
        node = Widget::seekByName(node, path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return node;
}

Node* LayoutContract::findNode(Node* root, std::string_view path) const {
    if (!declares(path))
        Log::warn("layout \"" + layoutPath_ + "\": \"" + std::string(path) + "\" is looked up but not declared");
    return resolve(root, path);
}

// An unreadable layout gives that one problem alone. Otherwise a tree is built just for the check
// and goes when the function returns, and all names are tried, so one run reports every mismatch.
std::vector<std::string> LayoutContract::check() const {
    std::string error;
    std::shared_ptr<const LayoutDocument> document = LayoutReader::document(layoutPath_, error);
    if (!document) return {layoutPath_ + ": " + error};
    Ptr<Widget> tree = LayoutBuilder::build(document->root);
    std::vector<std::string> problems;
    for (const LayoutName& name : names_) {
        Node* node = resolve(tree.get(), name.path);
        if (!node) problems.push_back(layoutPath_ + ": no widget \"" + name.path + "\"");
        else if (!name.kind.empty() && name.kind != node->className())
            problems.push_back(layoutPath_ + ": \"" + name.path + "\" is a " + node->className() + ", not a " +
                               name.kind);
    }
    return problems;
}

}  // namespace engine::ui
