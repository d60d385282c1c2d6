// Item kinds as the server numbers its stock categories and the client its item pictures; price and
// reward lines add the currencies.
#pragma once

enum ItemKind : int {
    kItemSeed = 1,
    kItemOutCome = 2,
    kItemFactoryOutCome = 4,
    kItemConsume = 5,
    kPriceCoin = 8,
    kPriceDiamond = 9,
    kPriceEssence = 12,
};
