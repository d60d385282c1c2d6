// What an item of the shop costs and what the player pays it with: a seed always in coins at the
// seed catalog's price; a consumable at its catalog price in the currency of its price type, coins
// (8) or diamonds (9). Any other price type is a currency the client cannot check, so the player's
// balance for it counts as 0.
#pragma once

#include <optional>
#include <string>

struct ShopPrice {
    int unit = 0;
    // kPriceCoin, kPriceDiamond, or 0 for a currency the client cannot check.
    int currency = 0;
    int balance = 0;

    // None for an item the catalog of its kind (1 seed, 5 consumable) does not hold.
    static std::optional<ShopPrice> of(int itemKind, int itemId);

    // The balance covers `count` units.
    bool pays(long long count) const { return balance >= static_cast<long long>(unit) * count; }
    // The icon of the currency; empty for one the client cannot check.
    std::string currencyIcon() const;

    static constexpr const char* kCoinIcon = "studio/UI/GameTask/farm/task/coin.png";
    static constexpr const char* kDiamondIcon = "studio/UI/GameTask/farm/task/diamond.png";
};
