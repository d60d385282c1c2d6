// SDL2 drawing: quads that are only scaled, turned or mirrored as rectangle copies and fills, sheared
// ones through SDL_RenderGeometry; straight-alpha blending, a clip stack of pixel rectangles, and device
// copies of textures made on first draw and dropped when the texture or this renderer goes.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// The layout every SDL renderer takes natively, and the offscreen surface's: blending between equal
// layouts keeps SDL's software renderer on its fast blitters.
constexpr Uint32 kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;
// Below these, shear terms and angles are float rounding noise (cos 90 degrees in float is not 0).
constexpr float kShearTolerance = 1e-4f;
constexpr double kAngleTolerance = 1e-3;

SDL_Color toSdl(Color4 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Node-space corners in the order the indices walk: bottom-left, bottom-right, top-right, top-left.
void quadCorners(const Affine& toPixels, Size size, SDL_FPoint out[4]) {
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels.apply(corners[i]);
        out[i] = SDL_FPoint{p.x, p.y};
    }
}

// No shear: the images of the node's axes stay perpendicular.
bool keepsRightAngles(const Affine& m) {
    float dot = m.a * m.c + m.b * m.d;
    return std::fabs(dot) <= kShearTolerance * std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
}

// Axis-aligned in pixel space.
bool isUpright(const Affine& m) { return std::fabs(m.b) < kShearTolerance && std::fabs(m.c) < kShearTolerance; }

// Float rounding leaves 90-degree turns a hair off, which would send SDL down its slow rotating path.
double snappedToRightAngles(double degrees) {
    double quarter = std::round(degrees / 90.0) * 90.0;
    if (std::fabs(degrees - quarter) >= kAngleTolerance) return degrees;
    return std::fmod(quarter + 360.0, 360.0);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                                SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::warn(std::string("cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kDeviceFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::warn(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer), window_(window), surface_(surface) {
    SDL_GetRendererOutputSize(renderer_, &frameWidth_, &frameHeight_);
    // Smooth scaling is free on a graphics card and several times slower in SDL's software renderer.
    SDL_RendererInfo info;
    smoothScaling_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [texture, copy] : uploads_) {
        texture->removeHolder(this);
        if (copy) SDL_DestroyTexture(copy);
    }
    if (windowFrame_) SDL_DestroyTexture(windowFrame_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int SdlRenderer::getPixelWidth() const { return frameWidth_; }

int SdlRenderer::getPixelHeight() const { return frameHeight_; }

// -- frames

void SdlRenderer::beginFrame() {
    if (window_) prepareWindowFrame();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);

    // The director maps design units to its frame size; the output may differ (offscreen, or a
    // high-density display), so scale on to the pixels actually drawn.
    Director* director = Director::getInstance();
    Affine toFrame = director->designToFrameTransform();
    float sx = static_cast<float>(frameWidth_) / static_cast<float>(director->getFrameWidth());
    float sy = static_cast<float>(frameHeight_) / static_cast<float>(director->getFrameHeight());
    designToPixels_ = Affine::scaling(sx, sy) * toFrame;
}

void SdlRenderer::prepareWindowFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (windowFrame_ && (width != frameWidth_ || height != frameHeight_)) {
        SDL_DestroyTexture(windowFrame_);
        windowFrame_ = nullptr;
    }
    frameWidth_ = width;
    frameHeight_ = height;
    if (!windowFrame_) {
        windowFrame_ = SDL_CreateTexture(renderer_, kDeviceFormat, SDL_TEXTUREACCESS_TARGET,
                                         std::max(width, 1), std::max(height, 1));
    }
    // Without a frame texture the window's back buffer is drawn directly; only read-back suffers.
    SDL_SetRenderTarget(renderer_, windowFrame_);
}

void SdlRenderer::endFrame() {
    if (!window_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (windowFrame_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, windowFrame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// -- drawing

void SdlRenderer::drawTexture(Texture& texture, const Rect& source, const Affine& world, Size size, Color4 tint) {
    if (!clips_.empty() && clips_.back().empty()) return;
    if (size.width <= 0 || size.height <= 0 || tint.a == 0) return;
    SDL_Texture* copy = deviceCopy(texture);
    if (!copy) return;
    Affine toPixels = designToPixels_ * world;
    if (keepsRightAngles(toPixels)) {
        copyTurned(copy, texture.isOpaque(), source, toPixels, size, tint);
    } else {
        Size pixels(static_cast<float>(texture.getPixelsWide()), static_cast<float>(texture.getPixelsHigh()));
        drawGeometry(copy, source, pixels, toPixels, size, tint);
    }
}

void SdlRenderer::fillRect(const Affine& world, Size size, Color4 color) {
    if (!clips_.empty() && clips_.back().empty()) return;
    if (size.width <= 0 || size.height <= 0 || color.a == 0) return;
    Affine toPixels = designToPixels_ * world;
    if (!isUpright(toPixels)) {
        drawGeometry(nullptr, Rect(), Size(1, 1), toPixels, size, color);
        return;
    }
    Vec2 a = toPixels.apply({0, 0});
    Vec2 b = toPixels.apply({size.width, size.height});
    SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // An opaque fill needs no blending; SDL's software fill is many times faster without it.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

// A quad that is only scaled, turned and perhaps mirrored is SDL's rectangle copy with an angle, which
// its software renderer does several times faster than triangles (and an unturned one faster still).
// Node y runs up and pixel y down: an unmirrored node has a negative determinant in pixel space.
void SdlRenderer::copyTurned(SDL_Texture* texture, bool opaque, const Rect& source, const Affine& toPixels, Size size,
                             Color4 tint) {
    bool mirrored = toPixels.a * toPixels.d - toPixels.b * toPixels.c > 0;
    double angle = mirrored ? std::atan2(-toPixels.b, -toPixels.a) : std::atan2(toPixels.b, toPixels.a);
    angle = snappedToRightAngles(angle * 180.0 / std::numbers::pi);
    float width = std::hypot(toPixels.a, toPixels.b) * size.width;
    float height = std::hypot(toPixels.c, toPixels.d) * size.height;
    Vec2 centre = toPixels.apply({size.width / 2, size.height / 2});
    SDL_FRect to{centre.x - width / 2, centre.y - height / 2, width, height};
    SDL_Rect from{static_cast<int>(std::lround(source.minX())), static_cast<int>(std::lround(source.minY())),
                  static_cast<int>(std::lround(source.size.width)), static_cast<int>(std::lround(source.size.height))};
    // A turned copy has transparent corners, so only an unturned opaque one may skip blending.
    bool blend = !(opaque && tint.a == 255 && angle == 0);
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // SDL's turning copy costs more even at no angle: plain copies take the plain call.
    if (angle == 0 && !mirrored) {
        SDL_RenderCopyF(renderer_, texture, &from, &to);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &from, &to, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, const Rect& source, Size textureSize, const Affine& toPixels,
                               Size size, Color4 tint) {
    SDL_FPoint corners[4];
    quadCorners(toPixels, size, corners);
    float u0 = source.minX() / textureSize.width, u1 = source.maxX() / textureSize.width;
    float v0 = source.minY() / textureSize.height, v1 = source.maxY() / textureSize.height;
    // Texture rows run top down while node space runs bottom up: the bottom corners take the
    // source's last row.
    const SDL_FPoint texCoords[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // The tint goes in the vertices; the texture's own modulation is left neutral for triangles.
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{corners[i], toSdl(tint), texCoords[i]};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuadIndices, 6);
}

SDL_Texture* SdlRenderer::deviceCopy(const Texture& texture) {
    if (auto it = uploads_.find(&texture); it != uploads_.end()) return it->second;
    const Image& image = texture.getImage();
    SDL_Texture* copy = nullptr;
    if (!image.empty()) {
        copy = SDL_CreateTexture(renderer_, kDeviceFormat, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    }
    if (copy) {
        std::vector<uint8_t> pixels(image.pixels().size());
        int pitch = image.width() * 4;
        SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.pixels().data(), pitch,
                          kDeviceFormat, pixels.data(), pitch);
        SDL_UpdateTexture(copy, nullptr, pixels.data(), pitch);
        SDL_SetTextureScaleMode(copy, smoothScaling_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else if (!image.empty()) {
        Log::warn("cannot upload picture \"" + texture.getName() + "\" (" + std::to_string(image.width()) + "x" +
                  std::to_string(image.height()) + "): " + SDL_GetError());
    }
    // A failed upload is remembered too, so it is tried and logged once, not every frame.
    uploads_[&texture] = copy;
    texture.addHolder(this);
    return copy;
}

void SdlRenderer::textureGone(const Texture& texture) {
    auto it = uploads_.find(&texture);
    if (it == uploads_.end()) return;
    if (it->second) SDL_DestroyTexture(it->second);
    uploads_.erase(it);
}

// -- clipping

void SdlRenderer::pushClip(const Rect& designRect) {
    Rect bounds = designToPixels_.applyToRect(designRect);
    PixelRect clip{static_cast<int>(std::lround(bounds.minX())), static_cast<int>(std::lround(bounds.minY())),
                   static_cast<int>(std::lround(bounds.maxX())), static_cast<int>(std::lround(bounds.maxY()))};
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        clip = {std::max(clip.x0, outer.x0), std::max(clip.y0, outer.y0), std::min(clip.x1, outer.x1),
                std::min(clip.y1, outer.y1)};
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // An empty clip draws nothing; it is never handed to SDL, where an empty rectangle can mean "none".
    if (clips_.empty() || clips_.back().empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    SDL_Rect rect{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// -- read-back

Image SdlRenderer::readPixels() const {
    Image image(frameWidth_, frameHeight_);
    if (window_ && windowFrame_) SDL_SetRenderTarget(renderer_, windowFrame_);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                                      frameWidth_ * 4);
    if (failed) Log::warn(std::string("cannot read the frame back: ") + SDL_GetError());
    return image;
}

bool SdlRenderer::screenshot(const std::string& path) const {
    Image frame = readPixels();
    return frame.saveToPng(path);
}

}  // namespace engine
