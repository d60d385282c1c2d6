// The coin exchange: diamonds into coins at the data file's rate. Water has no purchase.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <cstdint>

namespace farmserver {

class CoinExchangeOperations : public OperationFamily {
public:
    explicit CoinExchangeOperations(ServerServices& services) : services_(services) {}
    void addTo(Router& router) override;

    // The diamonds `coins` coins cost: rounded up, so that no coin comes without a diamond.
    static std::int64_t diamondsFor(std::int64_t coins, int coinsPerDiamond);

private:
    void buyCoins(Operation& op) const;

    ServerServices& services_;
};

}  // namespace farmserver
