// The client asks for an amount of coins (its counter or a fixed package); the server charges the
// diamonds that amount costs and answers the whole player record, balances as bare integers.
#include "server/CoinExchangeOperations.h"

#include "server/AccountStore.h"
#include "server/PlayerReplies.h"
#include "server/Router.h"

namespace farmserver {

void CoinExchangeOperations::addTo(Router& router) {
    // The request names the player as "uid" and carries no access key.
    router.addOperation("User/addGold", {false, Access::Player}, [this](Operation& op) { buyCoins(op); });
}

std::int64_t CoinExchangeOperations::diamondsFor(std::int64_t coins, int coinsPerDiamond) {
    return (coins + coinsPerDiamond - 1) / coinsPerDiamond;
}

void CoinExchangeOperations::buyCoins(Operation& op) const {
    const int coins = op.form.positiveInt("glodN");
    AccountStore accounts(op.transaction());
    accounts.pay(op.playerId, kDiamondCurrency, diamondsFor(coins, services_.catalog.rules.coinsPerDiamond));
    accounts.credit(op.playerId, kCoinCurrency, coins);
    op.data.beginObject();
    PlayerReplies::writeProfile(op.data, accounts.load(op.playerId), PlayerReplies::Balances::Integers);
    op.data.endObject();
}

}  // namespace farmserver
