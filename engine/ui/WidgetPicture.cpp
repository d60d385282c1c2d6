// Widget pictures: plain stretch, nine slices (caps squeezed evenly when the size is smaller than the
// borders), and the cut-off part a bar shows.
#include "engine/ui/WidgetPicture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

namespace {

// One axis of a nine-slice: the three source spans and the three target spans, in order from the
// source's start (left, or top for rows).
struct Spans {
    // Four edges bound three spans: span i runs from entry i to entry i + 1.
    float source[4];
    float target[4];
};

// Caps keep their length and the middle takes the rest. A picture of 30 with caps of 10 on a
// target of 50 gives source edges 0, 10, 20, 30 and target edges 0, 10, 40, 50. On a target of 10
// the squeeze is 0.5, the target edges are 0, 5, 5, 10 and the middle vanishes.
Spans splitAxis(float pictureLength, float startCap, float endCap, float targetLength) {
    startCap = std::clamp(startCap, 0.0f, pictureLength);
    // The end cap gets only what the start cap left, so the source edges never run backwards when
    // the insets add up to more than the picture.
    endCap = std::clamp(endCap, 0.0f, pictureLength - startCap);
    float caps = startCap + endCap;
    float squeeze = caps > targetLength && caps > 0 ? targetLength / caps : 1.0f;
    float targetStart = startCap * squeeze;
    float targetEnd = endCap * squeeze;
    return {{0, startCap, pictureLength - endCap, pictureLength},
            {0, targetStart, targetLength - targetEnd, targetLength}};
}

}  // namespace

void WidgetPicture::load(const std::string& path) {
    path_ = path;
    // An empty path skips the cache and lets go of the texture held so far.
    texture_ = path.empty() ? nullptr : TextureCache::getInstance()->addImage(path);
}

Size WidgetPicture::size() const { return texture_ ? texture_->getContentSize() : Size(); }

void WidgetPicture::draw(Renderer& renderer, const Affine& world, Size size, Color4 tint) const {
    if (!texture_ || size.width <= 0 || size.height <= 0) return;
    if (insets_) {
        drawNineSliced(renderer, world, size, tint);
        return;
    }
    Size pixels = texture_->getContentSize();
    renderer.drawTexture(*texture_, Rect(0, 0, pixels.width, pixels.height), world, size, tint);
}

// Reads the texture and the insets unchecked, so it must be called only after draw has made sure
// that both are there and the size is positive.
void WidgetPicture::drawNineSliced(Renderer& renderer, const Affine& world, Size size, Color4 tint) const {
    Size pixels = texture_->getContentSize();
    Spans columns = splitAxis(pixels.width, insets_->left, insets_->right, size.width);
    // Rows counted from the picture's top, which is the top of the node too.
    Spans rows = splitAxis(pixels.height, insets_->top, insets_->bottom, size.height);
    for (int row = 0; row < 3; ++row) {
        float sourceY = rows.source[row];
        float sourceH = rows.source[row + 1] - sourceY;
        float targetH = rows.target[row + 1] - rows.target[row];
        // Rows count down from the top while node y grows upwards, so a row's lower edge is the
        // height less its end. With height 50 and a top cap of 10, the top row is drawn at y 40.
        float targetY = size.height - rows.target[row + 1];
        for (int column = 0; column < 3; ++column) {
            float sourceX = columns.source[column];
            float sourceW = columns.source[column + 1] - sourceX;
            float targetW = columns.target[column + 1] - columns.target[column];
            // Skips cells with no area, such as those of a zero inset or of a middle squeezed
            // away.
            if (sourceW <= 0 || sourceH <= 0 || targetW <= 0 || targetH <= 0) continue;
            renderer.drawTexture(*texture_, Rect(sourceX, sourceY, sourceW, sourceH),
                                 world * Affine::translation(columns.target[column], targetY),
                                 Size(targetW, targetH), tint);
        }
    }
}

// Source and target widths are cut by the same fraction, which keeps the picture's scale. A
// picture 200 wide drawn over 100 at 0.25 uses 50 source pixels on a width of 25; from the right,
// the source starts at 150 and the target at 75. Cap insets play no part here.
void WidgetPicture::drawPart(Renderer& renderer, const Affine& world, Size size, Color4 tint, float fraction,
                             bool fromRight) const {
    // Clamped first, so a fraction above 1 draws the whole picture and a negative one draws
    // nothing.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!texture_ || fraction <= 0 || size.width <= 0 || size.height <= 0) return;
    Size pixels = texture_->getContentSize();
    float sourceW = pixels.width * fraction;
    float targetW = size.width * fraction;
    float sourceX = fromRight ? pixels.width - sourceW : 0;
    float targetX = fromRight ? size.width - targetW : 0;
    renderer.drawTexture(*texture_, Rect(sourceX, 0, sourceW, pixels.height),
                         world * Affine::translation(targetX, 0), Size(targetW, size.height), tint);
}

}  // namespace engine::ui
