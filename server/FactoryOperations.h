// The factory: the recipe catalog and the player's productions. Starting and claiming a
// production join this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class FactoryOperations : public OperationFamily {
public:
    explicit FactoryOperations(ServerServices& services);
    void addTo(Router& router) override;

    enum ProductionState : int { kProducing = 2, kFinished = 3 };

private:
    void productionList(Operation& op) const;

    std::string recipeData_;
};

}  // namespace farmserver
