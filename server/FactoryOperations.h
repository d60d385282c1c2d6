// The factory: the recipe catalog, the player's productions, and starting and claiming them on
// the server's clock.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <cstdint>
#include <string>

namespace farmserver {

class FactoryOperations : public OperationFamily {
public:
    explicit FactoryOperations(ServerServices& services);
    void addTo(Router& router) override;

    enum ProductionState : int { kProducing = 2, kFinished = 3 };
    // A claim this early is still taken: the client's countdown runs on its own idea of the
    // server's clock, which may be a second or two ahead.
    static constexpr std::int64_t kClaimSkewSeconds = 2;

private:
    void productionList(Operation& op) const;
    void startProduction(Operation& op) const;
    void claimProduction(Operation& op) const;

    ServerServices& services_;
    std::string recipeData_;
};

}  // namespace farmserver
