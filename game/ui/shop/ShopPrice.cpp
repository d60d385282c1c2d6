/*
 * Builds a price in two steps: the record in the catalog of the item's kind gives the unit price
 * and the currency, then the player's data gives the balance in that currency, as it stands at the
 * moment of the call.
 */
#include "game/ui/shop/ShopPrice.h"

#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"

namespace {

// Without player data the balance is 0, so nothing with a positive price can be paid.
int balanceIn(int currency) {
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    if (!player) return 0;
    if (currency == kPriceCoin) return player->coin;
    if (currency == kPriceDiamond) return player->diamond;
    return 0;
}

}  // namespace

std::optional<ShopPrice> ShopPrice::of(int itemKind, int itemId) {
    GameDataManage* store = GameDataManage::getInstance();
    ShopPrice price;
    if (itemKind == kItemSeed) {
        std::shared_ptr<SeedStaticData> seed = store->getSeedStaticData(itemId);
        if (!seed) return std::nullopt;
        price.unit = seed->price;
        price.currency = kPriceCoin;
    } else if (itemKind == kItemConsume) {
        std::shared_ptr<ConsumeStaticData> consumable = store->getConsumeStaticData(itemId);
        if (!consumable) return std::nullopt;
        price.unit = consumable->price;
        // A price type of 7, for example, becomes currency 0, for which balanceIn gives 0.
        price.currency =
            consumable->priceType == kPriceCoin || consumable->priceType == kPriceDiamond ? consumable->priceType : 0;
    } else {
        return std::nullopt;
    }
    price.balance = balanceIn(price.currency);
    return price;
}

std::string ShopPrice::currencyIcon() const {
    if (currency == kPriceCoin) return kCoinIcon;
    if (currency == kPriceDiamond) return kDiamondIcon;
    return {};
}
