// Research: the catalog of items and levels and the player's levels. Upgrading joins this family.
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

    ServerServices& services_;
    std::string catalogData_;
};

}  // namespace farmserver
