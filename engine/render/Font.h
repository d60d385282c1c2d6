// One opened font face at one size: measures and rasterises UTF-8 text. Owned by the FontCache;
// keeps SDL_ttf out of its users' includes.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/TextMeasure.h"

struct _TTF_Font;

namespace engine {

class Font : public TextMeasure {
public:
    explicit Font(_TTF_Font* ttf) : ttf_(ttf) {}
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Distance from one baseline to the next, in pixels.
    int lineHeight() const;
    int widthOf(std::string_view utf8) const;
    // SDL_ttf shapes the whole text it is given: callers hand it about a line, not a whole message.
    size_t fittingBytes(std::string_view utf8, int maxWidth) const override;
    // The text in white on transparent, alpha carrying the glyph coverage; colour comes from the
    // tint at draw time. Empty for empty text.
    Image render(std::string_view utf8) const;

private:
    _TTF_Font* ttf_;
};

}  // namespace engine
