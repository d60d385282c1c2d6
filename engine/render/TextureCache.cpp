// Texture cache keyed by the resolved file, so two names for one file share a texture and a file that
// appears earlier in the search folders takes over from the one behind it.
#include "engine/render/TextureCache.h"

#include "engine/core/Singleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::string resolve(const std::string& path) {
    return path.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(path);
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    [[maybe_unused]] static const bool resettable = Singletons::onReset([] { instance.removeAllTextures(); });
    return &instance;
}

Ptr<Texture> TextureCache::addImage(const std::string& path) {
    // A relative name resolves only to a file that is there; an absolute one is taken as it is.
    std::string file = resolve(path);
    if (file.empty() || (path.front() == '/' && !FileUtils::getInstance()->isFileExist(file))) {
        warnOnce(path, "picture not found: \"" + path + "\"");
        return nullptr;
    }
    if (auto it = byFile_.find(file); it != byFile_.end()) return it->second;
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(file);
    std::optional<Image> image = Image::decode(bytes);
    if (!image) {
        warnOnce(path, "cannot decode picture: \"" + path + "\"");
        return nullptr;
    }
    failedNames_.erase(path);
    Ptr<Texture> texture = Texture::create(std::move(*image), path);
    byFile_[file] = texture;
    return texture;
}

void TextureCache::warnOnce(const std::string& path, const std::string& line) {
    if (failedNames_.insert(path).second) Log::warn(line);
}

Ptr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto it = byFile_.find(resolve(path));
    return it == byFile_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    std::string file = resolve(path);
    // The file may be gone already: then only the name it was loaded by still finds it.
    std::erase_if(byFile_, [&](const auto& entry) {
        return entry.first == file || entry.first == path || entry.second->getName() == path;
    });
}

void TextureCache::removeAllTextures() {
    byFile_.clear();
    failedNames_.clear();
}

}  // namespace engine
