// A node that shows one picture, stretched over its content size (the picture's size unless set),
// tinted by its colour and drawn with its displayed opacity. A missing picture makes an empty sprite.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    static Ptr<Sprite> create();
    // A picture that cannot be loaded gives an empty sprite (size 0) and one log line.
    static Ptr<Sprite> create(const std::string& picturePath);
    static Ptr<Sprite> createWithTexture(Ptr<Texture> texture);

    const char* className() const override { return "Sprite"; }
    void describe(NodeProperties& out) const override;

    // Shows the whole new picture: the content size becomes its size (0 when it cannot be loaded).
    void setTexture(const std::string& picturePath);
    void setTexture(Ptr<Texture> texture);
    Texture* getTexture() const { return texture_.get(); }
    // The path the picture was asked for (also when it could not be loaded).
    const std::string& getPicturePath() const { return picture_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Sprite();

private:
    void show(Ptr<Texture> texture, std::string picture);

    Ptr<Texture> texture_;
    std::string picture_;
};

}  // namespace engine
