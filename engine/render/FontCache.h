// Opened fonts by (file, face, size), shared by every label for the life of the process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Font.h"
#include "engine/render/FontResolver.h"

namespace engine {

class FontCache {
public:
    static FontCache* getInstance();

    // The font a label names ("font/wa_hong.TTF", "Arial") at a pixel size; null (logged once a
    // font) when nothing can be opened. The pointer stays valid until the process ends.
    Font* font(const std::string& fontName, int pixelSize);

private:
    FontCache() = default;
    ~FontCache();

    Font* open(const std::string& fontName, int pixelSize);

    using Key = std::tuple<std::string, int, int>;  // file, face index, size
    std::map<Key, std::unique_ptr<Font>> fonts_;
    // What a name at a size came to: labels ask for the same few names all the time, and resolving
    // one looks for its file in every data folder.
    std::map<std::pair<std::string, int>, Font*> byName_;
    bool started_ = false;
};

}  // namespace engine
