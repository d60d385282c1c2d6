// Pictures by path, loaded once and shared by every sprite, widget and animation that shows them.
// Misses are never cached, so a picture written at run time loads at its next request; they are
// logged once a name, so a picture asked for every second does not flood the log.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    // Looks the path up through the data folders (an absolute path as is). Null when it is missing or
    // not a picture, with a log line naming the file the first time.
    Ptr<Texture> addImage(const std::string& path);
    // The cached texture of `path`, without loading; null when not cached.
    Ptr<Texture> getTextureForKey(const std::string& path) const;
    // Forgets the picture of `path` (the name it was asked by, or its resolved file), so the next
    // request reads the file again: for pictures rewritten while the game runs.
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();

private:
    TextureCache() = default;
    void warnOnce(const std::string& path, const std::string& line);

    std::unordered_map<std::string, Ptr<Texture>> byFile_;
    std::unordered_set<std::string> failedNames_;  // logged, until they load
};

}  // namespace engine
