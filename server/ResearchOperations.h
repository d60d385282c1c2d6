// Research: the catalog of items and levels, the player's levels, and buying the next level.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class ResearchOperations : public OperationFamily {
public:
    explicit ResearchOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    void playerLevels(Operation& op) const;
    void upgrade(Operation& op) const;

    ServerServices& services_;
    std::string catalogData_;
};

}  // namespace farmserver
