// Texture lifetime: tells every renderer holding a device copy when the pixels go away.
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Builds a texture from an image, works out once whether it is fully opaque, and tells its
// registered holders when it is destroyed.
Ptr<Texture> Texture::create(Image image, std::string name) {
    return Ptr<Texture>(new Texture(std::move(image), std::move(name)));
}

namespace {
bool allOpaque(const Image& image) {
    const std::vector<uint8_t>& pixels = image.pixels();
    // Alpha is the fourth byte of each pixel, at offsets 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 255) return false;
    // An empty image passes the loop untested, yet does not count as opaque.
    return !image.empty();
}
}  // namespace

// opaque_ is computed from the member image_, so image_ must stay declared before it.
Texture::Texture(Image image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), opaque_(allOpaque(image_)) {}

Texture::~Texture() {
    std::vector<Holder*> holders;
    // Swapping the list out first keeps the loop valid if a holder calls removeHolder() from
    // textureGone().
    holders.swap(holders_);
    for (Holder* holder : holders) holder->textureGone(*this);
}

void Texture::addHolder(Holder* holder) const {
    if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void Texture::removeHolder(Holder* holder) const { std::erase(holders_, holder); }

}  // namespace engine
