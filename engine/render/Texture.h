// A picture held in memory for drawing: decoded RGBA pixels and their size. Renderers keep their own
// device copies and are told when the texture goes, so a texture works with no renderer at all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    // Something that keeps a device copy of textures and drops it when one goes.
    class Holder {
    public:
        virtual void textureGone(const Texture& texture) = 0;

    protected:
        ~Holder() = default;
    };

    // `name` is the path it was loaded by, for logs and for the script driver's dump.
    static Ptr<Texture> create(Image image, std::string name = {});

    int getPixelsWide() const { return image_.width(); }
    int getPixelsHigh() const { return image_.height(); }
    Size getContentSize() const { return Size(static_cast<float>(image_.width()), static_cast<float>(image_.height())); }
    const Image& getImage() const { return image_; }
    const std::string& getName() const { return name_; }
    // Every pixel fully opaque: drawn without its alpha it looks the same, and blending can be skipped.
    bool isOpaque() const { return opaque_; }

    // The holders are bookkeeping of the renderers, not part of the picture: const textures take them.
    void addHolder(Holder* holder) const;
    void removeHolder(Holder* holder) const;

private:
    Texture(Image image, std::string name);
    ~Texture() override;

    Image image_;
    std::string name_;
    bool opaque_;
    mutable std::vector<Holder*> holders_;
};

}  // namespace engine
