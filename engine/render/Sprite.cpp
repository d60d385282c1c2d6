// Sprite: picture loading through the texture cache and the quad it draws.
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Wraps each new node in a Ptr and sends every picture change through show(), which replaces the
// texture, its name and the content size together. draw() then passes the whole texture as the
// source and the content size as the target.
Ptr<Sprite> Sprite::create() { return Ptr<Sprite>(new Sprite()); }

Ptr<Sprite> Sprite::create(const std::string& picturePath) {
    Ptr<Sprite> sprite = create();
    sprite->setTexture(picturePath);
    return sprite;
}

Ptr<Sprite> Sprite::createWithTexture(Ptr<Texture> texture) {
    Ptr<Sprite> sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::describe(NodeProperties& out) const { out.picture = picture_; }

void Sprite::setTexture(const std::string& picturePath) {
    show(TextureCache::getInstance()->addImage(picturePath), picturePath);
}

void Sprite::setTexture(Ptr<Texture> texture) {
    // The name is read before the pointer is moved from on the next line; a null texture gives an
    // empty name.
    std::string picture = texture ? texture->getName() : std::string();
    show(std::move(texture), std::move(picture));
}

void Sprite::show(Ptr<Texture> texture, std::string picture) {
    texture_ = std::move(texture);
    picture_ = std::move(picture);
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!texture_) return;
    Size content = getContentSize();
    if (content.width <= 0 || content.height <= 0) return;
    Color3 color = getColor();
    // Two sizes are in play: a 100x50 picture on a sprite resized to 200x50 passes source 100x50
    // and size 200x50, so it is drawn twice as wide.
    Size pixels = texture_->getContentSize();
    renderer.drawTexture(*texture_, Rect(0, 0, pixels.width, pixels.height), world, content,
                         {color.r, color.g, color.b, opacity});
}

}  // namespace engine
