// Layout loading: file lookup through the data folders, the document cache, and the log line.
#include "engine/ui/LayoutReader.h"

#include <map>

#include "engine/core/Singleton.h"
#include "engine/platform/Log.h"
#include "engine/ui/JsonReader.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutParser.h"

namespace engine::ui {

namespace {
// Turns a layout path into a shared, read-only document and that document into widgets. load()
// goes through document(), which answers from this map or else reads, parses, hands over the UI
// actions and then fills the map. Callers hold shared pointers, so clearing the map leaves
// documents still in use alive.
std::map<std::string, std::shared_ptr<const LayoutDocument>>& cache() {
    static std::map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    // A static initialiser runs once, so repeated calls do not register the hook again.
    [[maybe_unused]] static const bool resettable = Singletons::onReset([] { documents.clear(); });
    return documents;
}
}  // namespace

std::shared_ptr<const LayoutDocument> LayoutReader::document(const std::string& path, std::string& error) {
    error.clear();
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    std::string text;
    if (!JsonReader::readFile(path, text, error)) return nullptr;
    std::optional<LayoutDocument> parsed = LayoutParser::parse(text, error);
    if (!parsed) return nullptr;
    auto document = std::make_shared<const LayoutDocument>(std::move(*parsed));
    // Reached on a cache miss only; after clearCache() the next read passes the actions on again.
    UIActionManager::getInstance()->addActions(UIActionManager::fileNameOf(path), document->actions);
    cache().emplace(path, document);
    return document;
}

Ptr<Widget> LayoutReader::load(const std::string& path) {
    std::string error;
    std::shared_ptr<const LayoutDocument> parsed = document(path, error);
    if (!parsed) {
        Log::warn("layout \"" + path + "\": " + error);
        return nullptr;
    }
    return LayoutBuilder::build(parsed->root);
}

void LayoutReader::clearCache() { cache().clear(); }

}  // namespace engine::ui
