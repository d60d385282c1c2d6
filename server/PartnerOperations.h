// Partner companies: their items, which of them are open, and exchanging an item for a coupon.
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
    void exchange(Operation& op) const;

    ServerServices& services_;
    std::string itemData_;
    std::string statusData_;
};

}  // namespace farmserver
