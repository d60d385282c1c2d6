// The grid of the shop's and the warehouse's cards: rows of four, 120 apart from the top of the grid,
// the grid kept at the top of a view taller than itself.
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"
#include "game/ui/trade/ItemGrid.h"

TEST(ItemGridTest, RowsHeightOffsetAndSlotsFollowTheSlotCount) {
    struct Case {
        int slots;
        float viewHeight;
        int rows;
        float height;
        float offset;
        int slot;
        engine::Vec2 centre;
    } cases[] = {
        {0, 372, 1, 120, 252, 0, {80, 322}},    // no records: still one row
        {1, 372, 1, 120, 252, 0, {80, 322}},
        {4, 372, 1, 120, 252, 3, {560, 322}},
        {5, 372, 2, 240, 132, 4, {80, 202}},    // the fifth card opens row 1 at column 0
        {12, 372, 3, 360, 12, 11, {560, 82}},
        {13, 372, 4, 480, 0, 12, {80, 70}},     // taller than the view: no offset, the view scrolls
        {13, 372, 4, 480, 0, 1, {240, 430}},
    };
    for (const auto& c : cases) {
        const ItemGrid grid(c.slots, {640, c.viewHeight});
        EXPECT_EQ(grid.rows(), c.rows) << c.slots << " slots";
        EXPECT_FLOAT_EQ(grid.height(), c.height) << c.slots << " slots";
        EXPECT_FLOAT_EQ(grid.offset(), c.offset) << c.slots << " slots";
        EXPECT_EQ(grid.slot(c.slot), c.centre) << c.slots << " slots, slot " << c.slot;
    }
}
