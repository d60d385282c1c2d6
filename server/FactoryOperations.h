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

private:
    void productionList(Operation& op) const;
    void startProduction(Operation& op) const;
    void claimProduction(Operation& op) const;

    ServerServices& services_;
    std::string recipeData_;
};

}  // namespace farmserver
