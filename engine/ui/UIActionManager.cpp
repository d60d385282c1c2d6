// UI action registry by layout file name.
#include "engine/ui/UIActionManager.h"

#include "engine/core/Singleton.h"

namespace engine::ui {

UIActionManager* UIActionManager::getInstance() {
    static UIActionManager instance;
    // The static initialiser registers the reset hook only on the first call. A reset empties the
    // table but keeps the instance, so pointers to the manager stay valid.
    [[maybe_unused]] static const bool resettable = Singletons::onReset([] { instance.clear(); });
    return &instance;
}

// The directory is not part of the key, so a lookup must use the bare name that the actions were
// stored under.
std::string UIActionManager::fileNameOf(const std::string& layoutPath) {
    size_t slash = layoutPath.find_last_of('/');
    return slash == std::string::npos ? layoutPath : layoutPath.substr(slash + 1);
}

void UIActionManager::addActions(const std::string& fileName, ActionTable actions) {
    byFile_[fileName] = std::move(actions);
}

// The pointer is borrowed from the table: replacing the file's actions or clearing the manager can
// end its life, so don't store it.
const UIAction* UIActionManager::getAction(const std::string& fileName, const std::string& actionName) const {
    auto file = byFile_.find(fileName);
    if (file == byFile_.end()) return nullptr;
    auto action = file->second.find(actionName);
    return action == file->second.end() ? nullptr : action->second.get();
}

// True means the action was started, not that any of its targets was found below the root.
bool UIActionManager::playActionByName(const std::string& fileName, const std::string& actionName, Node* root,
                                       std::function<void()> onDone) const {
    const UIAction* action = getAction(fileName, actionName);
    if (!action || !root) return false;
    action->play(root, std::move(onDone));
    return true;
}

}  // namespace engine::ui
