// The Renderer on SDL2: a window's renderer, or SDL's software renderer on a memory surface that needs
// no display and no SDL video. Maps design units to pixels with the director's exact-fit transform.
// SDL stays behind forward declarations here.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer, private Texture::Holder {
public:
    static constexpr int kDefaultWidth = 1136;
    static constexpr int kDefaultHeight = 640;

    // Draws into a window the host made. Null (with a log line) when SDL can make no renderer for it.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // Draws into memory. Null (with a log line) only when the surface cannot be made.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width = kDefaultWidth, int height = kDefaultHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void endFrame() override;
    void drawTexture(Texture& texture, const Rect& source, const Affine& world, Size size, Color4 tint) override;
    void fillRect(const Affine& world, Size size, Color4 color) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    // What each frame starts from (opaque black unless set).
    void setClearColor(Color4 color) { clearColor_ = color; }
    int getPixelWidth() const;
    int getPixelHeight() const;
    // The pixels of the frame being drawn, or of the last one once it has ended (y down, RGBA).
    Image readPixels() const;
    // Writes readPixels() as a PNG; false (with a log line) when that fails.
    bool screenshot(const std::string& path) const;
    // Textures that have a device copy in this renderer.
    size_t uploadedTextureCount() const { return uploads_.size(); }

private:
    struct PixelRect {
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    void textureGone(const Texture& texture) override;
    SDL_Texture* deviceCopy(const Texture& texture);
    void copyTurned(SDL_Texture* texture, bool opaque, const Rect& source, const Affine& toPixels, Size size,
                    Color4 tint);
    void drawGeometry(SDL_Texture* texture, const Rect& source, Size textureSize, const Affine& toPixels, Size size,
                      Color4 tint);
    void prepareWindowFrame();
    void applyClip();

    SDL_Renderer* renderer_;
    SDL_Window* window_;             // null offscreen
    SDL_Surface* surface_;           // offscreen only, owned
    SDL_Texture* windowFrame_ = nullptr;  // a window's frame is drawn here first, so it can be read back
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Affine designToPixels_;
    std::vector<PixelRect> clips_;
    Color4 clearColor_{0, 0, 0, 255};
    bool smoothScaling_ = false;
    std::unordered_map<const Texture*, SDL_Texture*> uploads_;
};

}  // namespace engine
