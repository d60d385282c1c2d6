/*
 * Turns a slot count and a view size into the scroll content's height and the card centres,
 * measured from the bottom up.
 */
#include "game/ui/trade/ItemGrid.h"

#include "engine/ui/ScrollView.h"

ItemGrid::ItemGrid(int slotCount, engine::Size viewSize)
    : rows_(slotCount >= 1 ? (slotCount - 1) / kColumns + 1 : 1), view_(viewSize) {}

float ItemGrid::offset() const { return view_.height > height() ? view_.height - height() : 0; }

// With 5 slots and no spare height, two rows make 240: slot 0 lies at y 190, slot 4 at 70.
engine::Vec2 ItemGrid::slot(int index) const {
    const float columnWidth = view_.width * 0.25f;
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {columnWidth * 0.5f + static_cast<float>(column) * columnWidth,
            height() + 70 - static_cast<float>(row + 1) * kRowHeight + offset()};
}

void ItemGrid::sizeContentOf(engine::ui::ScrollView& view) const {
    view.setInnerContainerSize({view_.width, height()});
}
