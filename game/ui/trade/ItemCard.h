// The card of one item in a shop or warehouse grid: a button whose tag is the item's catalog id, with
// the item's picture, its name and, under the card, a figure (a price or a stock) with an optional
// currency icon beside it.
#pragma once

#include <string>

#include "engine/ui/Button.h"

struct ItemCardFace {
    int itemId = 0;
    std::string picture;
    std::string name;
    std::string figure;
    // Drawn left of the figure; none when empty.
    std::string currencyIcon;
};

class ItemCard {
public:
    static constexpr const char* kCardPicture = "studio/UI/AmeLayer/farm/shop/quan1.png";
    static constexpr const char* kFont = "font/wa_hong.TTF";

    static engine::Ptr<engine::ui::Button> create(const ItemCardFace& face,
                                                  engine::ui::Widget::TouchEventListener onTap);
};
