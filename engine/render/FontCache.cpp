// Font opening through SDL_ttf, which needs no SDL video; failures are remembered so a broken font
// logs once rather than once a label.
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include "engine/platform/Log.h"

namespace engine {

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::~FontCache() {
    fonts_.clear();
    if (started_) TTF_Quit();
}

Font* FontCache::font(const std::string& fontName, int pixelSize) {
    auto name = std::make_pair(fontName, pixelSize);
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    Font* opened = open(fontName, pixelSize);
    byName_.emplace(std::move(name), opened);
    return opened;
}

Font* FontCache::open(const std::string& fontName, int pixelSize) {
    std::optional<FontFace> face = FontResolver::resolve(fontName);
    if (!face || pixelSize <= 0) return nullptr;
    Key key{face->file, face->index, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();

    std::unique_ptr<Font>& slot = fonts_[key];
    // SDL_ttf counts its users: the cache holds its own count, so another user's TTF_Quit never
    // frees the library under the cached fonts.
    if (!started_) {
        if (TTF_Init() != 0) {
            Log::warn(std::string("cannot start the font renderer: ") + TTF_GetError());
            return nullptr;
        }
        started_ = true;
    }
    if (_TTF_Font* ttf = TTF_OpenFontIndex(face->file.c_str(), pixelSize, face->index)) {
        slot = std::make_unique<Font>(ttf);
    } else {
        Log::warn("cannot open font \"" + face->file + "\" for \"" + fontName + "\": " + TTF_GetError());
    }
    return slot.get();
}

}  // namespace engine
