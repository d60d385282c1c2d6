// Where the item cards of a shop or warehouse tab go: four columns across the scroll view, rows 120
// apart from the top of the grid, the grid at the top of a view taller than it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine::ui {
class ScrollView;
}

class ItemGrid {
public:
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 120;

    // A grid of `slotCount` slots (one row when there are none) in a view of `viewSize`.
    ItemGrid(int slotCount, engine::Size viewSize);

    int rows() const { return rows_; }
    float height() const { return kRowHeight * static_cast<float>(rows_); }
    // How far the grid sits above the bottom of the content: the view's spare height, or 0.
    float offset() const;
    // The centre of the card in slot `index`, on the view's content.
    engine::Vec2 slot(int index) const;
    // Sizes the view's content to the grid (the view's width, the grid's height).
    void sizeContentOf(engine::ui::ScrollView& view) const;

private:
    int rows_;
    engine::Size view_;
};
