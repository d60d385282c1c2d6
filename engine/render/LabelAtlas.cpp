// Character-atlas label: one quad per known character, cut from the atlas picture.
#include "engine/render/LabelAtlas.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/core/Utf8.h"

namespace engine {

Ptr<LabelAtlas> LabelAtlas::create(const std::string& text, const std::string& atlasPath, int cellWidth,
                                   int cellHeight, char32_t firstCharacter) {
    Ptr<LabelAtlas> label(new LabelAtlas(atlasPath, cellWidth, cellHeight, firstCharacter));
    // Runs after construction because the content size is computed from the stored cell size.
    label->setString(text);
    return label;
}

// Negative cell sizes become 0, which makes cellCount return 0 and draw do nothing.
LabelAtlas::LabelAtlas(const std::string& atlasPath, int cellWidth, int cellHeight, char32_t firstCharacter)
    : atlasPath_(atlasPath),
      atlas_(TextureCache::getInstance()->addImage(atlasPath)),
      cellWidth_(std::max(cellWidth, 0)),
      cellHeight_(std::max(cellHeight, 0)),
      first_(firstCharacter) {
    setAnchorPoint({0.5f, 0.5f});
}

void LabelAtlas::describe(NodeProperties& out) const {
    out.text = text_;
    out.picture = atlasPath_;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // Cells are counted per decoded character, not per byte: "é" takes two bytes in UTF-8 but one
    // cell.
    characters_ = Utf8::decode(text);
    setContentSize(Size(static_cast<float>(cellWidth_) * static_cast<float>(characters_.size()),
                        static_cast<float>(cellHeight_)));
}

int LabelAtlas::cellCount() const {
    // Also keeps the divisions below from dividing by zero.
    if (!atlas_ || cellWidth_ == 0 || cellHeight_ == 0) return 0;
    // Partial cells at the right and bottom edges do not count: a 125 x 20 picture with 12 x 20
    // cells has 10.
    return (atlas_->getPixelsWide() / cellWidth_) * (atlas_->getPixelsHigh() / cellHeight_);
}

int LabelAtlas::cellIndexOf(char32_t character) const {
    // Checked first because the unsigned subtraction would wrap. With '0' as first character, '7'
    // gives 7 and '/' gives -1.
    if (character < first_) return -1;
    char32_t index = character - first_;
    return index < static_cast<char32_t>(cellCount()) ? static_cast<int>(index) : -1;
}

void LabelAtlas::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    // A nonzero count also proves that the atlas exists and that there is at least one column to
    // divide by.
    if (cellCount() == 0) return;
    int columns = atlas_->getPixelsWide() / cellWidth_;
    Color3 color = getColor();
    Color4 tint{color.r, color.g, color.b, opacity};
    Size cell(static_cast<float>(cellWidth_), static_cast<float>(cellHeight_));
    for (size_t i = 0; i < characters_.size(); ++i) {
        int index = cellIndexOf(characters_[i]);
        // The loop index still advances, so the blank keeps its place.
        if (index < 0) continue;
        // With 10 columns of 12 x 20 cells, index 13 is column 3 of row 1, cut at (36, 20).
        Rect source(static_cast<float>(index % columns * cellWidth_), static_cast<float>(index / columns * cellHeight_),
                    cell.width, cell.height);
        renderer.drawTexture(*atlas_, source, world * Affine::translation(cell.width * i, 0), cell, tint);
    }
}

}  // namespace engine
