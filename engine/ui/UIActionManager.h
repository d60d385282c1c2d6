// The named UI actions of every layout read so far, stored under the layout's file name
// ("GameShop.json") and played on a tree the caller gives, so that several live trees of one layout
// each animate on their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/UIAction.h"

namespace engine {
class Node;
}

namespace engine::ui {

class UIActionManager {
public:
    using ActionTable = std::map<std::string, std::shared_ptr<const UIAction>>;

    static UIActionManager* getInstance();

    // "studio/UI/GameShop/GameShop.json" -> "GameShop.json".
    static std::string fileNameOf(const std::string& layoutPath);

    // Replaces whatever the file name held.
    void addActions(const std::string& fileName, ActionTable actions);
    const UIAction* getAction(const std::string& fileName, const std::string& actionName) const;
    // Plays the action on the tree below `root`. Without such an action (or without a root) nothing
    // happens, `onDone` is not called, and the answer is false.
    bool playActionByName(const std::string& fileName, const std::string& actionName, Node* root,
                          std::function<void()> onDone = {}) const;
    void clear() { byFile_.clear(); }

private:
    UIActionManager() = default;

    std::map<std::string, ActionTable> byFile_;
};

}  // namespace engine::ui
