// The widget names a panel's code looks up in its layout, declared in one table at the top of the
// panel's source and registered with the layout path, so that a validator can check each of them
// against the file. A name may be scoped ("Panel_confirm_delete/Button_close": the first
// "Button_close" inside the first "Panel_confirm_delete") and may say the kind it must be.
//
//   const engine::ui::LayoutContract kLayout{"studio/UI/GameShop/GameShop.json",
//                                            {{"Button_close", "Button"}, {"Panel_seed/ScrollView_seed"}}};
//   auto* close = kLayout.find<engine::ui::Button>(tree, "Button_close");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

struct LayoutName {
    LayoutName(std::string namePath, std::string className = {})
        : path(std::move(namePath)), kind(std::move(className)) {}

    std::string path;  // names separated by "/", each searched inside the one before
    std::string kind;  // the widget's class name ("Button"), or empty for any
};

class LayoutContract {
public:
    // Registers the contract for as long as it lives.
    LayoutContract(std::string layoutPath, std::vector<LayoutName> names);
    ~LayoutContract();
    LayoutContract(const LayoutContract&) = delete;
    LayoutContract& operator=(const LayoutContract&) = delete;

    const std::string& layoutPath() const { return layoutPath_; }
    bool declares(std::string_view path) const;

    // Looks a declared name up in a live tree of the layout; a name the table lacks is still looked
    // up, with a log line, so the table gets mended.
    Node* findNode(Node* root, std::string_view path) const;
    template <class T = Widget>
    T* find(Node* root, std::string_view path) const {
        return dynamic_cast<T*>(findNode(root, path));
    }

    // What is wrong with the contract against the file itself: an unreadable layout, names it lacks,
    // names of another kind. Empty when every name is there.
    std::vector<std::string> check() const;

    // Every contract alive, in registration order.
    static std::vector<const LayoutContract*> all();
    // The node a scoped name designates below `root`, or null.
    static Node* resolve(Node* root, std::string_view path);

private:
    std::string layoutPath_;
    std::vector<LayoutName> names_;
};

}  // namespace engine::ui
