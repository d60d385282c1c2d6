// Partner companies: their items and which of them are open. The exchange joins this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class PartnerOperations : public OperationFamily {
public:
    explicit PartnerOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    std::string itemData_;
    std::string statusData_;
};

}  // namespace farmserver
