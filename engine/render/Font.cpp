// SDL_ttf measuring and blended (anti-aliased) rendering of single lines.
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Utf8.h"

namespace engine {

// Measures and draws text with one SDL_ttf font, which it owns and closes here. The text methods
// first copy the view into a std::string, because SDL_ttf needs a terminating zero that a view may
// lack. When SDL_ttf fails, they give 0 or an empty picture.
Font::~Font() { TTF_CloseFont(ttf_); }

int Font::lineHeight() const { return TTF_FontLineSkip(ttf_); }

int Font::widthOf(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    int width = 0, height = 0;
    std::string text(utf8);
    if (TTF_SizeUTF8(ttf_, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

size_t Font::fittingBytes(std::string_view utf8, int maxWidth) const {
    if (utf8.empty()) return 0;
    std::string text(utf8);
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(ttf_, text.c_str(), maxWidth, &extent, &count) != 0) return 0;
    // SDL_ttf counts characters, while callers need bytes: two characters of "éa" are three bytes.
    return Utf8::offsetOfCharacter(utf8, static_cast<size_t>(count));
}

Image Font::render(std::string_view utf8) const {
    if (utf8.empty()) return {};
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf_, text.c_str(), SDL_Color{255, 255, 255, 255});
    std::optional<Image> image = Image::fromSurface(surface);
    SDL_FreeSurface(surface);
    return image ? std::move(*image) : Image();
}

}  // namespace engine
